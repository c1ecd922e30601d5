#pragma once

namespace gh {

class World;

// Provides what core asks of this folder: ServerClock, CloudStorage, BundleSprites and PromotionPages.
void InstallServices(World& world);

}  // namespace gh
