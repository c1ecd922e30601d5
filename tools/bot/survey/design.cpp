/*
 * Loads stages from their text sources, compiles them in memory and gives each the band of win
 * rates it should fall in. ReadDesigns walks the rows of the stage table, works out the band from
 * the row's number, its level and the level before, and skips rows that are not chosen or have no
 * source. A change of moves goes to the source text, the compiled copy and the file on disk
 * together, so that the three agree.
 */
#include "tools/bot/survey/design.h"

#include <fmt/core.h>

#include <fstream>

#include "engine/base/numbers.h"
#include "engine/resources/files/read_file.h"
#include "tools/stage_compiler/stage_compiler.h"
#include "tools/stage_harness/stage_harness.h"

namespace gh::bot {
namespace {

constexpr int kGentleStages = 10;

// Each ten opens gently, where the new things are taught, and tightens towards its end; the whole wave sinks
// as the game goes on. A hard stage is followed by a rest.
Band BandOf(int number, int level, int levelBefore) {
    if (number <= kGentleStages) return {0.9, 1, 1};
    if (level == 2) return {0.12, 0.18, 0.25};
    // Stage 100 aims at 0.37; the aim would meet the lower bound of 0.25 only past stage 271.
    if (level == 1) return {0.25, 0.44 - 0.0007 * number, 0.5};
    constexpr double kWave[] = {0, -0.02, -0.06, -0.10, -0.14, -0.16, -0.04, -0.09, -0.14, -0.18};
    // Stage 47 after a normal one has a wave of -0.09 * 1.113, about -0.1, which brings its aim
    // from 0.88 down to 0.78; after a hard stage the aim stays at 0.88.
    const double wave = levelBefore > 0 ? 0 : kWave[number % 10] * (0.8 + number / 150.0);
    return {0.5, std::max(0.9 - 0.0004 * number + wave, 0.58), 0.95};
}

bool IsChosen(int number, std::string_view choice) {
    return choice.empty() || std::ranges::any_of(Split(choice, ','), [&](std::string_view range) {
               const std::vector<std::string_view> ends = Split(range, '-');
               const std::optional<int> first = ParseInt(ends.front()), last = ParseInt(ends.back());
               if (!first || !last) throw std::runtime_error("choose stages like this: 1-10,15");
               return *first <= number && number <= *last;
           });
}

// What follows a heading of the source, to the end of its line.
std::string_view Heading(std::string_view source, std::string_view heading) {
    for (const std::string_view line : Split(source, '\n')) {
        if (line.starts_with(heading)) return line.substr(heading.size());
    }
    throw std::runtime_error(fmt::format("a stage has no '{}'", heading));
}

}  // namespace

std::string Design::Title() const {
    return std::string(Heading(source, "title "));
}

void Design::SetMoves(int moves) {
    const std::string_view old = Heading(source, "moves ");
    // Heading returns a view into source, so the difference of the pointers is the offset to
    // replace at; after this line old must not be used.
    source.replace(old.data() - source.data(), old.size(), std::to_string(moves));
    file.information.MoveNum = moves;
    WriteText(path, source);
}

std::vector<Design> ReadDesigns(const std::filesystem::path& content, std::string_view choice) {
    std::vector<Design> designs;
    int levelBefore = 0;
    for (const std::vector<int>& row : ReadNumberTable(content / "tables/Stage.csv")) {
        Design design{.number = row.at(0), .level = row.at(1)};
        // The level is passed on before the row can be skipped, so a stage's band is the same
        // whatever the choice.
        design.band = BandOf(design.number, design.level, std::exchange(levelBefore, design.level));
        design.path = content / "stages" / fmt::format("{}.stage", design.number);
        if (!IsChosen(design.number, choice) || !exists(design.path)) continue;
        design.source = ReadText(design.path);
        try {
            design.file = ReadStageFile(bake::CompileStage(design.source), design.path.string());
        } catch (const bake::StageSourceError& error) {
            throw std::runtime_error(
                fmt::format("{}:{}: {}", design.path.string(), error.line, error.problem));
        }
        designs.push_back(std::move(design));
    }
    // PlayShare and Plot take the first or last design without a check, so the list must not be
    // empty.
    if (designs.empty()) throw std::runtime_error("there is no such stage");
    return designs;
}

std::string ReadText(const std::filesystem::path& file) {
    std::optional<std::string> text = ReadWholeFile(file);
    if (!text) throw std::runtime_error("cannot read " + file.string());
    return std::move(*text);
}

void WriteText(const std::filesystem::path& file, std::string_view text) {
    // Flushed inside the test, so that a failed write is noticed and not lost when the stream
    // closes.
    if (!(std::ofstream(file, std::ios::binary) << text << std::flush))
        throw std::runtime_error("cannot write " + file.string());
}

std::vector<std::vector<int>> ReadNumberTable(const std::filesystem::path& file) {
    const std::string text = ReadText(file);
    std::vector<std::vector<int>> rows;
    for (const std::string_view line : Split(text, '\n')) {
        const std::vector<std::string_view> cells = Split(line, ',');
        // Headings are told from data by a first cell that is no number.
        if (!ParseInt(cells.front())) continue;
        std::vector<int>& row = rows.emplace_back();
        for (const std::string_view cell : cells) row.push_back(ParseInt(cell).value());
    }
    return rows;
}

}  // namespace gh::bot
