/*
 * Times loading a compiled stage of three maps, and playing hinted moves one after another. Both
 * use the same map text behind a header of their own, and both make a CoreWorld before the
 * harness.
 */
#include <benchmark/benchmark.h>

#include "tests/core/core_world.h"
#include "tools/stage_compiler/stage_compiler.h"
#include "tools/stage_harness/stage_harness.h"

namespace gh {
namespace {

constexpr char kMap[] = R"(
map
  . . . . . . . . .
  . . . . . . . . .
  . . . . . . . . .
  . . . . . . . . .
  . . . .+i .+i .+i . . .
  . . . . . . . . .
  . . . . . . . . .
  . . . . . . . . .
  B8 . . . S4 . . . B8
under g8
)";

void LoadThreeMaps(benchmark::State& state) {
    CoreWorld world;
    StageHarness harness;
    // kMap opens with a line break, which ends the goals line.
    const auto bytes =
        bake::CompileStage(std::string("title three maps\nmoves 30\ngoals grass") + kMap + kMap + kMap);
    // Each iteration begins by unloading, so a stage has to be there already.
    harness.Load(ReadStageFile(bytes, "bench"));
    for (auto _ : state) {
        state.PauseTiming();
        harness.Unload();
        world.GetWorld().Step();
        state.ResumeTiming();
        harness.Load(ReadStageFile(bytes, "bench"));
    }
}
BENCHMARK(LoadThreeMaps)->Unit(benchmark::kMillisecond);

void WholeTurns(benchmark::State& state) {
    CoreWorld world;
    StageHarness harness;
    const StageFile stage = StageFromSource(std::string("title turns\nmoves 30\ngoals red 999") + kMap);
    // Anything but Ready makes the first iteration load the stage.
    Outcome outcome = Outcome::OutOfMoves;
    for (auto _ : state) {
        // A reload counts towards the turn that needs it.
        if (outcome != Outcome::Ready) harness.Load(stage);
        outcome = harness.Play(harness.HintedMove().value());
    }
    const double played = world.GetWorld().Time();
    // World time over measured time: 60 seconds played in 2 gives 30.
    state.counters["times_real_time"] = benchmark::Counter(played, benchmark::Counter::kIsRate);
    state.counters["seconds_a_turn"] = benchmark::Counter(played, benchmark::Counter::kAvgIterations);
}
BENCHMARK(WholeTurns)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace
}  // namespace gh
