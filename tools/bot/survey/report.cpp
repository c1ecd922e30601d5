/*
 * Writes a Markdown page with one table row per stage, and an SVG chart of the win rates beside
 * it. Both take the win rate at the stage's own number of moves, so wins that needed spare moves
 * do not count. Designs and records are matched by position. The designs must not be empty and
 * must come in rising order of number, since the last one sets the width of the chart.
 */
#include "tools/bot/survey/report.h"

#include <fmt/core.h>

namespace gh::bot {
namespace {

struct Level {
    std::string_view name;
    std::string_view colour;
};
// Indexed by Design::level; a level above 2 makes at() throw.
constexpr std::array<Level, 3> kLevels{
    {{"normal", "#2f9e5b"}, {"hard", "#e08a00"}, {"very hard", "#8e3fc0"}}};

constexpr double kStageWidth = 7;
constexpr double kPlotHeight = 300;
constexpr double kMargin = 50;

double X(double stage) {
    return kMargin + kStageWidth * stage;
}

// SVG counts y downwards, so a rate of 1 lies at 50, 0.5 at 200 and 0 at 350.
double Y(double rate) {
    return kMargin + kPlotHeight * (1 - rate);
}

std::string Label(double x, double y, std::string_view anchor, std::string_view text,
                  std::string_view colour = "#555") {
    return fmt::format(R"(<text x="{:.0f}" y="{:.0f}" text-anchor="{}" fill="{}">{}</text>)", x, y, anchor,
                       colour, text) +
           '\n';
}

std::string Axes(int lastStage) {
    std::string svg = Label(X(0), Y(1) - 20, "start",
                            "Games won by the bot, stage by stage. Shaded: the band meant for each.");
    for (int percent = 0; percent <= 100; percent += 25) {
        const double y = Y(percent / 100.0);
        svg += fmt::format("<path d=\"M{} {}H{}\" stroke=\"#ddd\"/>\n", X(0), y, X(lastStage + 1));
        svg += Label(X(0) - 6, y + 4, "end", fmt::format("{}%", percent));
    }
    for (int stage = 10; stage <= lastStage; stage += 10)
        svg += Label(X(stage), Y(0) + 20, "middle", std::to_string(stage));
    for (std::size_t i = 0; i < kLevels.size(); ++i) {
        // With a last stage of 100, X gives 750 and the three entries start at 550, 625 and 700.
        svg += Label(X(lastStage) - 200 + 75.0 * i, Y(1) - 20, "start", fmt::format("● {}", kLevels[i].name),
                     kLevels[i].colour);
    }
    return svg;
}

std::string Plot(std::span<const Design> designs, std::span<const Record> records) {
    // Gathered apart because SVG paints in order: the bands go underneath, then the line, then the
    // dots.
    std::string bands, line, dots;
    for (std::size_t i = 0; i < designs.size(); ++i) {
        const Design& design = designs[i];
        const std::string_view colour = kLevels.at(design.level).colour;
        const double y = Y(records[i].WinRate(design.Moves()));
        // The stroke is as wide as the step between stages, so the bands of neighbouring stages
        // meet without a gap.
        bands += fmt::format("<path d=\"M{} {:.0f}V{:.0f}\" stroke=\"{}\"/>\n", X(design.number),
                             Y(design.band.least), Y(design.band.most), colour);
        line += fmt::format(" {},{:.0f}", X(design.number), y);
        dots += fmt::format("<circle cx=\"{}\" cy=\"{:.0f}\" r=\"3\" fill=\"{}\"/>\n", X(design.number), y,
                            colour);
    }
    const int lastStage = designs.back().number;
    return fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" font-family="sans-serif" font-size="13">
<rect width="100%" height="100%" fill="#fff"/>
{}<g stroke-width="{}" opacity="0.14">
{}</g>
<polyline fill="none" stroke="#999" points="{}"/>
{}</svg>
)",
        X(lastStage) + kMargin / 2, Y(0) + kMargin, Axes(lastStage), kStageWidth, bands, line, dots);
}

std::string Row(const Design& design, const Record& record, std::span<const LoopSlot> loop) {
    // If several slots replay the stage, the first row in the table is the one shown.
    const auto slot = std::ranges::find(loop, design.number, &LoopSlot::stage);
    const std::string looped =
        slot == loop.end()
            ? ""
            : fmt::format("{:.0f}% in {}", 100 * record.WinRate(slot->minimumMove), slot->minimumMove);
    return fmt::format("| {} | {} | {} | {} | {:.0f}% | {:.1f} | {} |\n", design.number, design.Title(),
                       design.level > 0 ? kLevels.at(design.level).name : "", design.Moves(),
                       100 * record.WinRate(design.Moves()), record.MovesLeft(design.Moves()), looped);
}

}  // namespace

void WriteReport(std::span<const Design> designs, std::span<const Record> records,
                 std::span<const LoopSlot> loop, const std::filesystem::path& folder) {
    // The first record's number of games stands for all, as PlayBatch plays the same seeds for
    // each design.
    std::string page = fmt::format(R"(# How hard the stages are

Written by `glimmerholt-bot report` (see [stages.md](stages.md)), from {} games of each stage with no boosters,
items or continues. *Left* is the moves left after a win, on average. *In the loop* is how a stage that is
replayed after the last goes once it is down to its fewest moves.

![The bot's win rate by stage](difficulty.svg)

| stage | idea | level | moves | won | left | in the loop |
|--:|---|---|--:|--:|--:|--:|
)",
                                   records.front().games.size());
    for (std::size_t i = 0; i < designs.size(); ++i) page += Row(designs[i], records[i], loop);
    WriteText(folder / "difficulty.md", page);
    // The page names the picture without a folder, so both files must lie together.
    WriteText(folder / "difficulty.svg", Plot(designs, records));
}

}  // namespace gh::bot
