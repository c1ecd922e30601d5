#pragma once

namespace gh::bake {

class Bake;

// content/art/<atlas>/ to Atlases/<atlas>.atlas and its pages.
void BakeAtlases(Bake& bake);
// content/bundles/<bundle>/<atlas>/ to the pack Bundles/<bundle>.
void BakeBundles(Bake& bake);

}  // namespace gh::bake
