#pragma once

#include <span>

#include "tools/bot/survey/batch.h"

namespace gh::bot {

// A row of the table of stages that are replayed after the last.
struct LoopSlot {
    int id;
    int stage;
    int level;
    int medal;
    int minimumMove;
};

std::vector<LoopSlot> ReadLoop(const std::filesystem::path& content);
// Sets the minimum of each slot that replays one of these stages, so that at its tightest the stage is won
// half as often as it was the first time.
void TuneLoop(const std::filesystem::path& content, std::span<const Design> designs,
              std::span<const Record> records);

}  // namespace gh::bot
