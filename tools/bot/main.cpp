/*
 * Runs one command on the chosen stages. `sheet` draws the boards and stops there; the others play
 * the games with PlayBatch and print a table. Designs and records go side by side, with record i
 * belonging to design i. `tune` sets the moves before the table is printed, so the table shows the
 * new moves, judged by the games already played.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <thread>

#include "engine/base/log.h"
#include "tools/bot/survey/contact_sheet.h"
#include "tools/bot/survey/report.h"

namespace gh::bot {
namespace {

constexpr int kMostMoves = 50;
// Far from the seeds of a report, so that it measures games which the tuning never saw.
constexpr int kFirstTuningSeed = 100'001;

std::string MovesText(std::optional<int> moves) {
    return moves ? std::to_string(*moves) : "-";
}

// What a designer should look into.
std::string Remarks(const Design& design, const Record& record) {
    std::string remarks;
    const double rate = record.WinRate(design.Moves());
    if (rate < design.band.least) remarks += " too hard;";
    if (rate > design.band.most) remarks += " too easy;";
    if (const auto stuck = std::ranges::count_if(record.games, &Game::isStuck))
        remarks += fmt::format(" {} stuck;", stuck);
    int shuffles = 0;
    for (const Game& game : record.games) shuffles += game.shuffles;
    // The cast keeps the fraction: 10 shuffles in 20 games are 0.5 and are told, 9 are 0.45 and
    // are not.
    if (const double each = shuffles / static_cast<double>(record.games.size()); each >= 0.5)
        remarks += fmt::format(" {:.1f} shuffles a game;", each);
    return remarks;
}

// Needs a record for each design, in the same order. Rates are fractions and are printed as
// percentages.
void Print(std::span<const Design> designs, std::span<const Record> records) {
    fmt::print("stage level moves  won  aim left | moves for 20% 50% 80% aim\n");
    for (std::size_t i = 0; i < designs.size(); ++i) {
        const Design& design = designs[i];
        const Record& record = records[i];
        fmt::print("{:5} {:5} {:5} {:3.0f}% {:3.0f}% {:4.1f} | {:>13} {:>3} {:>3} {:>3}{}\n", design.number,
                   design.level, design.Moves(), 100 * record.WinRate(design.Moves()), 100 * design.band.aim,
                   record.MovesLeft(design.Moves()), MovesText(record.MovesFor(0.2)),
                   MovesText(record.MovesFor(0.5)), MovesText(record.MovesFor(0.8)),
                   MovesText(record.MovesFor(design.band.aim)), Remarks(design, record));
    }
}

// The gentle stages at the start keep the generous moves that they were given.
void Tune(std::span<Design> designs, std::span<const Record> records) {
    for (std::size_t i = 0; i < designs.size(); ++i) {
        const std::optional<int> moves = records[i].MovesFor(designs[i].band.aim);
        // An aim of 1 marks the stages to leave alone. A stage for which MovesFor finds no number
        // keeps its moves as well.
        if (moves && designs[i].band.aim < 1) designs[i].SetMoves(*moves);
    }
}

int Main(int argc, char** argv) {
    std::filesystem::path content = "content";
    std::filesystem::path png = "stages.png";
    std::filesystem::path docs = "docs";
    std::string choice;
    // hardware_concurrency may give 0 when the number is not known, and at least one process is
    // needed.
    BatchOptions batch{.processes = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1u))};
    int columns = 5;
    int side = 370;

    CLI::App app("Plays and draws the stages from their sources. See docs/stages.md.");
    // Exactly one command must be given. Falling through lets the app's own options follow it, as
    // in "play --seeds 50". Subcommands take this setting from the app when they are added, so it
    // has to come first.
    app.require_subcommand(1)->fallthrough();
    app.add_option("--content", content, "The content folder")->capture_default_str();
    app.add_option("--seeds", batch.seeds, "Games for each stage")
        ->capture_default_str()
        ->check(CLI::PositiveNumber);
    app.add_option("-j,--processes", batch.processes)->capture_default_str()->check(CLI::PositiveNumber);
    CLI::App* play = app.add_subcommand("play", "Print win rates and moves left");
    CLI::App* tune = app.add_subcommand("tune", "Likewise, and set each stage's moves to meet its aim");
    CLI::App* sheet = app.add_subcommand("sheet", "Draw the opening boards");
    CLI::App* report = app.add_subcommand("report", "Play every stage, and write the table and the plot");
    report->add_option("-o,--output", docs, "A folder")->capture_default_str();
    // `report` has no such argument, so `choice` stays empty for it, as it does when the others
    // are given no stages.
    for (CLI::App* command : {play, tune, sheet})
        command->add_option("stages", choice, "Such as 1-10,15 [all]");
    sheet->add_option("-o,--output", png)->capture_default_str();
    sheet->add_option("--columns", columns)->capture_default_str()->check(CLI::PositiveNumber);
    sheet->add_option("--side", side, "Of one board, in pixels")
        ->capture_default_str()
        ->check(CLI::PositiveNumber);
    // Returns from Main with CLI11's exit code when the arguments are wrong or only help was asked
    // for.
    CLI11_PARSE(app, argc, argv);

    std::vector<Design> designs = ReadDesigns(content, choice);
    if (*sheet) {
        DrawContactSheet(designs, columns, side, png);
        return 0;
    }
    // A report keeps the default of BatchOptions; `play` and `tune` set their own limit.
    if (!*report) batch.spareUpTo = kMostMoves;
    if (*tune) batch.firstSeed = kFirstTuningSeed;
    const std::vector<Record> records = PlayBatch(designs, batch);
    if (*tune) {
        Tune(designs, records);
        // Comes after Tune, so that it gets the designs with their new moves.
        TuneLoop(content, designs, records);
    }
    if (*report) WriteReport(designs, records, ReadLoop(content), docs);
    Print(designs, records);
    return 0;
}

}  // namespace
}  // namespace gh::bot

int main(int argc, char** argv) try {
    return gh::bot::Main(argc, argv);
} catch (const std::exception& error) {
    gh::LogError("{}", error.what());
    return 1;
}
