/*
 * Times the server on temporary folders: a ranking request among 100,000 players, a start on an
 * empty folder, and a start with a login and the shutdown. All are measured in wall time, so work
 * done off the calling thread counts too.
 */
#include <benchmark/benchmark.h>

#include <optional>

#include "server/host.h"
#include "server/operations/ranking.h"
#include "server/storage/database.h"
#include "tests/server/wire_client.h"
#include "tests/support/folders.h"

namespace gh {
namespace {

// The target is 20 ms. The asker is last in both weeks, so every other player has to be counted twice.
void LoadLeaderBoardAmong100000(benchmark::State& state) {
    const TemporaryFolder data;
    const std::int64_t now = std::time(nullptr);
    // The clock stands still at `now`, so the week cannot turn between filling the scores and
    // asking for them.
    const server::Host host({.dataFolder = data.Path(), .clock = [now] { return now; }});
    WireClient last(host.Url(), "last");
    last.Login();

    server::Database database(data.Path());
    database.Run(
        "WITH RECURSIVE n(i) AS (SELECT 2 UNION ALL SELECT i + 1 FROM n WHERE i < 100000)"
        " INSERT INTO players (id, public_id, name) SELECT i, i, 'player' || i FROM n");
    for (const std::int64_t week : {server::WeekAt(now) - 1, server::WeekAt(now)}) {
        // Id 1, left to the login, scores 0 * 7919 = 0 and id 2 scores 7919. No other id here
        // gives 0, which puts the asker last.
        database.Run("INSERT INTO scores SELECT id, ?, (id - 1) * 7919 % 1000003 FROM players", {week});
    }
    // Positions count from zero, so 99,999 players are ahead.
    if (last.Ranking()["myRank"]["position"] != 99'999) state.SkipWithError("the ranking is wrong");

    for (auto _ : state) benchmark::DoNotOptimize(last.Ranking());
}
BENCHMARK(LoadLeaderBoardAmong100000)->UseRealTime()->Unit(benchmark::kMillisecond);

// The target for each is 50 ms.
void FirstStart(benchmark::State& state) {
    std::optional<server::Host> host;
    for (auto _ : state) {
        const TemporaryFolder data;
        host.emplace(server::HostOptions{.dataFolder = data.Path()});
        state.PauseTiming();
        // The host has to go before `data` does at the end of the iteration.
        host.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(FirstStart)->UseRealTime()->Unit(benchmark::kMillisecond);

void LaterStartLoginAndQuit(benchmark::State& state) {
    const TemporaryFolder data;
    for (auto _ : state) {
        const server::Host host({.dataFolder = data.Path()});
        WireClient(host.Url(), "player").Login();
    }
}
BENCHMARK(LaterStartLoginAndQuit)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gh
