/*
 * Reads the command line, then either travels one road and prints its diary, or makes a row of
 * monkey runs and prints their sum. Both take a fresh folder for the seed and delete it only after
 * success. A failed monkey run is counted and the next one goes on, while a failed road ends the
 * program through the handler in main. The exit code is 0 only when nothing failed.
 */
#include <fmt/core.h>
#include <unistd.h>

#include <CLI/CLI.hpp>

#include "tools/soak/monkey.h"
#include "tools/soak/road.h"

namespace gh::soak {
namespace {

// It is emptied for each run, and stays behind after a failure.
std::filesystem::path FreshFolder(std::uint64_t seed) {
    // The process id keeps two soaks with the same seed out of each other's folders.
    auto folder =
        std::filesystem::temp_directory_path() / fmt::format("glimmerholt-soak-{}-{}", getpid(), seed);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

int Road(RoadOptions options) {
    options.folder = FreshFolder(options.seed);
    fmt::print("playing in {}\n", options.folder.string());
    fmt::print("{}\n", TravelRoad(options).Table());
    std::filesystem::remove_all(options.folder);
    return 0;
}

int Monkeys(MonkeyOptions options, int runs) {
    MonkeyTally total;
    int failures = 0;
    // Seeds go up by one, so the default of ten runs meets each starting point once.
    for (int run = 0; run < runs; ++run, ++options.seed) {
        options.folder = FreshFolder(options.seed);
        try {
            const MonkeyTally tally = RunMonkey(options);
            // Reached only when the run did not throw, so the sums leave failed runs out.
            total.frames += tally.frames;
            for (const auto& [place, actions] : tally.places) total.places[place] += actions;
            std::filesystem::remove_all(options.folder);
            fmt::print("seed {}: ok\n", options.seed);
        } catch (const std::exception& failure) {
            fmt::print("{} (see {})\n", failure.what(), options.folder.string());
            ++failures;
        }
        // Shows each result at once, even when the output goes to a file or a pipe.
        std::fflush(stdout);
    }
    for (const auto& [place, actions] : total.places) fmt::print("{} {}; ", place, actions);
    fmt::print("\n{} of {} runs failed; the others made {} actions in {} frames\n", failures, runs,
               std::int64_t{runs - failures} * options.actions, total.frames);
    return failures == 0 ? 0 : 1;
}

int Main(int argc, char** argv) {
    CLI::App app("Plays Glimmerholt for a long time. See docs/testing.md.");
    app.require_subcommand(1);
    app.option_defaults()->always_capture_default();

    RoadOptions road;
    CLI::App& roadCommand = *app.add_subcommand("road", "A new player plays the game through");
    roadCommand.add_option("--seed", road.seed);
    roadCommand.add_option("--stages", road.stages);
    // The leading exclamation mark makes the flag store false in restarts.
    roadCommand.add_flag("!--one-run", road.restarts, "Never restart, so that a leak shows");

    MonkeyOptions monkey;
    int runs = kStartingPoints;
    CLI::App& monkeyCommand = *app.add_subcommand("monkey", "Random input, clocks and connections");
    monkeyCommand.add_option("--seed", monkey.seed, "Of the first run");
    monkeyCommand.add_option("--runs", runs);
    monkeyCommand.add_option("--actions", monkey.actions, "Of each run");
    monkeyCommand.add_flag("--draw", monkey.draws, "Also draw a frame now and then");
    monkeyCommand.add_flag("--trace", monkey.traces, "Print each action");

    CLI11_PARSE(app, argc, argv);
    // A subcommand converts to true when it was parsed. One of the two is required, so false here
    // means the monkey.
    return roadCommand ? Road(road) : Monkeys(monkey, runs);
}

}  // namespace
}  // namespace gh::soak

int main(int argc, char** argv) try {
    return gh::soak::Main(argc, argv);
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
