#pragma once

#include <span>

#include "tools/bot/survey/design.h"

namespace gh::bot {

// The opening board of every map of these stages, as the game draws it, each `side` pixels wide.
void DrawContactSheet(std::span<const Design> designs, int columns, int side,
                      const std::filesystem::path& png);

}  // namespace gh::bot
