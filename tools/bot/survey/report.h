#pragma once

#include "tools/bot/survey/loop.h"

namespace gh::bot {

// Writes difficulty.md and its plot, difficulty.svg, into the folder.
void WriteReport(std::span<const Design> designs, std::span<const Record> records,
                 std::span<const LoopSlot> loop, const std::filesystem::path& folder);

}  // namespace gh::bot
