#pragma once

#include "tools/bake/run/bake.h"

namespace gh::bake {

// Reports a design table that names an unknown item, icon, sprite or text, or that the game's rules cannot
// work with.
void CheckTables(Bake& bake);

}  // namespace gh::bake
