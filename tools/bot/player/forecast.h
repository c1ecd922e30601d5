#pragma once

#include <optional>

#include "tools/bot/player/sight.h"

namespace gh::bot {

// What a swap is worth, as a player reckons it: the match, the blasts that it sets off and the specials that
// it leaves, but nothing of what falls afterwards. None for a swap that would only go back.
std::optional<float> WorthOfSwap(const Sight& sight, CellIndex from, CellIndex to);

}  // namespace gh::bot
