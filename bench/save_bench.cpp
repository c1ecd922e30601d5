#include <benchmark/benchmark.h>

#include "tests/core/core_world.h"

namespace gh {
namespace {

// What a setter costs the main thread late in a live game: a race runs and five rooms are furnished.
void SaveOnMainThread(benchmark::State& state) {
    CoreWorld run({.isStepped = false});
    PlayerInfo& player = run.Player();
    std::string furniture;
    for (int piece = 0; piece < 100; ++piece) furniture += R"({"I":1194,"T":2,"S":true},)";
    player.SetHousingData(furniture);
    player.SetRaceEvent();

    for (auto _ : state) player.SetGold(player.Gold() + 1);
}
BENCHMARK(SaveOnMainThread)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
}  // namespace gh
