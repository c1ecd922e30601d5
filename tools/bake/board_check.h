#pragma once

#include "tools/bake/run/bake.h"

namespace gh::bake {

// The board puts names together as it plays, and shows nothing for one that is missing. These report any that
// it could ask for in vain.
void CheckBoardSprites(Bake& bake);
void CheckBoardEffects(Bake& bake);
void CheckBoardSounds(Bake& bake);

}  // namespace gh::bake
