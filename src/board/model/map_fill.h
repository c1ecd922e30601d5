#pragma once

#include "board/model/spawn_weights.h"

namespace gh {

// Draws the colours that a map leaves open, so that no line stands (but for one with ice in it) and a move
// exists. A map that leaves none open is taken as it is. False, with the map unchanged, when it gives up.
bool Fill(MapRecord& map, const SpawnWeights& weights, Random& random);

}  // namespace gh
