#pragma once

#include "tools/bake/run/bake.h"

namespace gh::bake {

// Reports any sprite, text, scenario, character, room, piece or reward that the house's tables name in vain.
void CheckHouse(Bake& bake);

}  // namespace gh::bake
