/*
 * Reads the loop table and rewrites it with a new minimum of moves for each slot whose stage is
 * among the designs; other rows keep their values. The designs and records must run in step, since
 * a design's position picks its record.
 */
#include "tools/bot/survey/loop.h"

#include <fmt/core.h>

namespace gh::bot {
namespace {

constexpr std::string_view kTable = "tables/LoopStage.csv";
constexpr double kLeastRate = 0.12;

}  // namespace

std::vector<LoopSlot> ReadLoop(const std::filesystem::path& content) {
    std::vector<LoopSlot> slots;
    for (const std::vector<int>& row : ReadNumberTable(content / kTable)) {
        slots.push_back({row.at(0), row.at(1), row.at(2), row.at(3), row.at(4)});
    }
    return slots;
}

void TuneLoop(const std::filesystem::path& content, std::span<const Design> designs,
              std::span<const Record> records) {
    std::string text = ReadText(content / kTable);
    text.erase(text.find('\n', text.find('\n') + 1) + 1);  // all but the two header rows
    for (LoopSlot slot : ReadLoop(content)) {
        if (const auto design = std::ranges::find(designs, slot.stage, &Design::number);
            design != designs.end()) {
            // A very hard stage aims at 0.18, whose half, 0.09, is raised to 0.12.
            const double rate = std::max(design->band.aim / 2, kLeastRate);
            // If no number of moves reaches the rate, the stage's own number stands.
            slot.minimumMove = records[design - designs.begin()].MovesFor(rate).value_or(design->Moves());
        }
        text +=
            fmt::format("{},{},{},{},{}\n", slot.id, slot.stage, slot.level, slot.medal, slot.minimumMove);
    }
    WriteText(content / kTable, text);
}

}  // namespace gh::bot
