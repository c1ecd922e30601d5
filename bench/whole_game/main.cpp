// Measures the whole game beside bare_sdl, and prints the figures of docs/performance.md. It needs a display:
//   SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 1600x1500x24' build/release/bin/game_bench [home|stage]
#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <span>

#include "bench/whole_game/peak_memory.h"
#include "bench/whole_game/scenes.h"
#include "engine/window/window.h"

namespace gh {
namespace {

namespace fs = std::filesystem;
using Numbers = std::vector<double>;

// An odd number, so the median is one of the runs: 0.5 * 6 picks index 3 of the sorted seven.
constexpr int kStarts = 7;

// Sorts its own copy and rounds the index down, with no blending of neighbours. Of 300 numbers,
// 0.99 gives 296.01 and so index 296, and a share of 1 gives the largest. There must be at least
// one number.
double Percentile(Numbers numbers, double share) {
    std::ranges::sort(numbers);
    return numbers.at(static_cast<std::size_t>(share * static_cast<double>(numbers.size() - 1)));
}

// Picks one member out of every frame; counts such as `quads` become doubles on the way.
template <class T>
double Percentile(const FrameTimes& times, T FrameTime::*member, double share) {
    Numbers numbers;
    for (const FrameTime& time : times) numbers.push_back(time.*member);
    return Percentile(numbers, share);
}

// The time runs from just before the launch until the first number has been read, so it includes
// starting the process.
struct Output {
    Numbers numbers;
    double millisecondsToFirst = 0;
};

// Runs a program of this folder that prints numbers.
Output RunBeside(std::string_view program, const std::string& arguments = {}) {
    // The link leads to this program's own file, so its neighbours are found from any working
    // directory.
    const fs::path file = fs::read_symlink("/proc/self/exe").replace_filename(program);
    const auto start = std::chrono::steady_clock::now();
    // With exec the program takes the shell's place, so the status that pclose gives is the
    // program's own.
    std::unique_ptr<FILE, decltype(&pclose)> pipe(
        popen(fmt::format("exec '{}' {}", file.string(), arguments).c_str(), "r"), pclose);
    if (!pipe) throw std::runtime_error("cannot run " + file.string());
    Output output;
    // Each read blocks until a whole number has come through the pipe. A program whose start is
    // timed must therefore flush right after printing it.
    for (double number = 0; std::fscanf(pipe.get(), "%lf", &number) == 1;) {
        const std::chrono::duration<double, std::milli> since = std::chrono::steady_clock::now() - start;
        if (output.numbers.empty()) output.millisecondsToFirst = since.count();
        output.numbers.push_back(number);
    }
    // A run cut short would give numbers that look like any others.
    const int status = pclose(pipe.release());
    // The pipe was closed by hand to get the status, and released first so that its deleter does
    // not close it a second time.
    if (status != 0 || output.numbers.empty()) throw std::runtime_error(file.string() + " failed");
    return output;
}

// The game's own start, up to the end of the first frame that has a scene in it.
int ShowFirstFrame(const fs::path& dataFolder) {
    // Runs in a process of its own, which MeasureStart launches with the argument "start".
    Game game({.world = {.isStepped = false}, .platform = {.dataFolder = dataFolder}});
    World& world = game.GetWorld();
    world.OnInput.Add(&world, [&] {
        if (world.Frame() < 3) return;
        // This is the number that RunBeside waits for. Output to a pipe is buffered, so without
        // the flush it would arrive only when the process ends, and the shutdown would be timed as
        // well.
        std::puts("0");
        std::fflush(stdout);
        world.Quit();
    });
    return RunInWindow(world, {.title = "Glimmerholt", .icon = "app/icon"});
}

// The two programs take turns, so a change in the machine's load during the runs touches both. The
// medians keep one slow start from deciding the result.
void MeasureStart(const fs::path& dataFolder) {
    Numbers game;
    Numbers bare;
    for (int i = 0; i < kStarts; ++i) {
        game.push_back(
            RunBeside("game_bench", fmt::format("start '{}'", dataFolder.string())).millisecondsToFirst);
        bare.push_back(RunBeside("bare_sdl").millisecondsToFirst);
    }
    const double own = Percentile(game, 0.5), yardstick = Percentile(bare, 0.5);
    fmt::print("first frame: {:.0f} ms, bare {:.0f} ms, {:.2f} times\n", own, yardstick, own / yardstick);
}

// Where the frames of the slowest own work went, since a few decide the 99th percentile.
void PrintSlowest(FrameTimes times) {
    // The frames come in by value, so the caller's keep their order.
    std::ranges::sort(times, std::ranges::greater{}, &FrameTime::own);
    // 300 frames give the slowest 3, and fewer than 200 give just one.
    const auto slowest = std::span(times).first(std::max<std::size_t>(times.size() / 100, 1));
    const auto mean = [&](double FrameTime::*member) {
        double sum = 0;
        for (const FrameTime& time : slowest) sum += time.*member;
        return sum / static_cast<double>(slowest.size());
    };
    // Percentile takes a vector, not a span; its share of 1 below gives the longest wait.
    const FrameTimes slowestOwn(slowest.begin(), slowest.end());
    fmt::print(
        "  the slowest 1 % in own work, at the mean: {:.2f} ms; the step {:.2f}, making the quads {:.2f}, "
        "choosing {:.2f}; waiting for helpers {:.2f} (at most {:.2f})\n",
        mean(&FrameTime::own), mean(&FrameTime::stepping), mean(&FrameTime::preparing),
        mean(&FrameTime::choosing), mean(&FrameTime::waiting),
        Percentile(slowestOwn, &FrameTime::waiting, 1));
}

// Has bare_sdl draw the same frames straight after the game. Gives its peak memory.
double Compare(std::string_view name, LiveRun& run, const std::function<FrameTimes()>& play) {
    // Has to last until bare_sdl has read the file.
    const TemporaryFolder folder;
    const fs::path file = folder.Path() / "quads";
    std::ofstream recording(file, std::ios::binary);
    run.recording = &recording;
    const FrameTimes times = play();
    // The run outlives this stream, so it must not keep the pointer.
    run.recording = nullptr;
    // Closing writes out what is still buffered; bare_sdl would otherwise find the last frames
    // missing.
    recording.close();

    Numbers bare = RunBeside("bare_sdl", fmt::format("'{}'", file.string())).numbers;
    // The last number that bare_sdl prints is its peak memory. It is taken off, so that only frame
    // times are left for the percentiles.
    const double kilobytes = bare.back();
    bare.pop_back();
    fmt::print("{}: {} frames, up to {} quads and {} draw calls\n", name, times.size(),
               Percentile(times, &FrameTime::quads, 1), Percentile(times, &FrameTime::drawCalls, 1));
    for (const double share : {0.5, 0.99}) {
        // Each column is sorted by itself, so the figures in one printed row may belong to
        // different frames.
        const double whole = Percentile(times, &FrameTime::whole, share), yardstick = Percentile(bare, share);
        fmt::print("  percentile {:.0f}: own {:.2f} ms, whole {:.1f} ms, bare {:.1f} ms, {:.2f} times\n",
                   share * 100, Percentile(times, &FrameTime::own, share), whole, yardstick,
                   whole / yardstick);
    }
    PrintSlowest(times);
    return kilobytes;
}

// A share of 1 is the maximum, so every event needs at least one frame.
void PrintLongest(const NamedTimes& events) {
    for (const auto& [name, times] : events) {
        fmt::print("{:22} longest frame {:5.1f} ms, longest own work {:5.1f} ms, median frame {:5.1f} ms\n",
                   name, Percentile(times, &FrameTime::whole, 1), Percentile(times, &FrameTime::own, 1),
                   Percentile(times, &FrameTime::whole, 0.5));
    }
}

// "home" or "stage" leaves out the other half, and any other word runs both. One half at least is
// always played, so `bare` has been set by the time it divides.
void MeasurePlay(const GameOptions& options, std::string_view only) {
    LiveRun run(options);
    // The stage half needs this too, since the game has to arrive before a stage can be entered.
    // Only the home half prints it.
    const NamedTimes arrival = ComeHome(run);
    double bare = 0;
    if (only != "stage") {
        bare = Compare("main screen", run, [&] { return run.Play(300); });
        PrintLongest({{"a save", Save(run)}, {"a request", Request(run)}});
        PrintLongest(arrival);
        PrintLongest(OpenHomePopups(run));
    }
    if (only != "home") {
        // The directions fit the pieces around cell {4, 4} of kBusyStage: r* on the right, r-
        // above, and another @ on the left.
        const std::pair<const char*, CellIndex> combinations[] = {{"rainbow and bomb", CellIndex::Right},
                                                                  {"rainbow and line", CellIndex::Up},
                                                                  {"two rainbows", CellIndex::Left}};
        for (const auto& [name, direction] : combinations) {
            // Entered anew for each combination, because the one before has used up the pieces.
            PrintLongest({{"entering the stage", EnterStage(run)}});
            // Each comparison starts a new bare_sdl, so the largest of their peaks is kept.
            bare = std::max(bare, Compare(name, run, [&] { return PlayCombination(run, direction); }));
        }
        PrintLongest(OpenStagePopups(run));
    }

    // A peak never falls, so reading it last covers the whole run.
    const auto peak = static_cast<double>(PeakKilobytes());
    fmt::print("peak memory: {:.0f} MB, bare {:.0f} MB, {:.2f} times\n", peak / 1024, bare / 1024,
               peak / bare);
}

}  // namespace
}  // namespace gh

// The handler covers the whole body, so a failed child or a stuck scene ends with a message and
// status 1.
int main(int argc, char** argv) try {
    const std::string_view only = argc > 1 ? argv[1] : "";
    if (only == "start" && argc > 2) return gh::ShowFirstFrame(argv[2]);
    if (only == "turns") {
        fmt::print("whole stages with no window: {:.0f} times real time\n", gh::TimesRealTime());
        return 0;
    }

    // One prepared player serves the timed starts and the play after them. Its folders must last
    // until both are done.
    const gh::SeasonedPlayer player;
    if (only.empty()) gh::MeasureStart(player.Options().platform.dataFolder);
    gh::MeasurePlay(player.Options(), only);
    if (only.empty())
        fmt::print("whole stages with no window: {:.0f} times real time\n", gh::TimesRealTime());
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
