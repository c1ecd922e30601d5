#pragma once

namespace gh {

// The promotion scene, which leads back to the main one; or, when that declines, the developer's page.
void ShowMoreGames();

}  // namespace gh
