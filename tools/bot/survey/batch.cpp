/*
 * Plays `seeds` games of each design across forked processes and gathers the results into one
 * Record per design. The parent sets up a shared array of games and a shared counter before it
 * forks; each child draws job numbers from the counter and writes to the slot of that number, so
 * no two write the same one. The parent waits for all children, then cuts the array into runs of
 * `seeds` games. Record answers for different numbers of moves from those same games.
 */
#include "tools/bot/survey/batch.h"

#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "engine/base/log.h"

namespace gh::bot {
namespace {

// Zeroed memory that forked processes share.
template <class T>
auto Shared(std::size_t count) {
    const std::size_t bytes = count * sizeof(T);
    void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::runtime_error("there is no memory for so many games");
    return std::shared_ptr<T[]>(static_cast<T*>(memory), [bytes](T* values) { munmap(values, bytes); });
}

// Gives the process's exit status.
int PlayShare(std::span<const Design> designs, const BatchOptions& options, std::span<Game> games,
              std::atomic<std::size_t>& taken) {
    const Design* design = &designs.front();
    try {
        Table table;
        for (std::size_t job; (job = taken++) < games.size();) {
            // With 100 seeds, job 250 is the third design's game with seed firstSeed + 50.
            design = &designs[job / options.seeds];
            games[job] = table.Play(design->file, options.firstSeed + job % options.seeds,
                                    std::max(design->Moves(), options.spareUpTo));
        }
        return 0;
    } catch (const std::exception& error) {
        LogError("Stage {}: {}", design->number, error.what());
        // Pushes the counter past the last job, so the other processes stop after the game in
        // hand.
        taken = games.size();
        return 1;
    }
}

void ShowProgress(std::size_t done, std::size_t total) {
    constexpr std::size_t kWidth = 40;
    if (!isatty(STDERR_FILENO)) return;
    fmt::print(stderr, "\r[{:{}}] {} of {} games", std::string(done * kWidth / total, '='), kWidth, done,
               total);
    if (done == total) fmt::print(stderr, "\r\033[K");
}

}  // namespace

double Record::WinRate(int moves) const {
    const auto wins =
        std::ranges::count_if(games, [&](const Game& game) { return game.isWon && game.movesMade <= moves; });
    return static_cast<double>(wins) / static_cast<double>(games.size());
}

double Record::MovesLeft(int moves) const {
    int wins = 0;
    int left = 0;
    for (const Game& game : games) {
        if (!game.isWon || game.movesMade > moves) continue;
        ++wins;
        left += moves - game.movesMade;
    }
    return wins == 0 ? 0 : static_cast<double>(left) / wins;
}

std::optional<int> Record::MovesFor(double rate) const {
    const int longest = std::ranges::max(games, {}, &Game::movesMade).movesMade;
    for (int moves = 1; moves <= longest; ++moves) {
        if (WinRate(moves) < rate) continue;
        // Steps back one move if that is strictly closer: for 0.5, rates of 0.49 at 20 moves and
        // 0.58 at 21 give 20. A number of moves that wins nothing is not chosen.
        const double below = WinRate(moves - 1);
        return below > 0 && rate - below < WinRate(moves) - rate ? moves - 1 : moves;
    }
    return std::nullopt;
}

std::vector<Record> PlayBatch(std::span<const Design> designs, const BatchOptions& options) {
    const std::size_t total = designs.size() * options.seeds;
    const auto memory = Shared<Game>(total);
    const auto taken = Shared<std::atomic<std::size_t>>(1);
    const std::span<Game> games(memory.get(), total);

    // Output still buffered would be copied into each child by fork.
    std::fflush(nullptr);
    for (int i = 0; i < options.processes; ++i) {
        const pid_t child = fork();
        if (child < 0) throw std::runtime_error("cannot start a process");
        if (child == 0) _exit(PlayShare(designs, options, games, taken[0]));
    }
    bool isAllWell = true;
    // waitpid gives 0 while children still run and -1 once none is left, which ends the loop;
    // status means something only for a child that has ended.
    for (int status = 0, child; (child = waitpid(-1, &status, WNOHANG)) >= 0;) {
        isAllWell &= child == 0 || status == 0;
        // The counter overshoots, since each process draws a number past the end before it stops.
        ShowProgress(std::min(taken[0].load(), total), total);
        if (child == 0) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (!isAllWell) throw std::runtime_error("some games could not be played");

    std::vector<Record> records;
    for (auto first = games.begin(); first != games.end(); first += options.seeds) {
        records.push_back({{first, first + options.seeds}});
    }
    return records;
}

}  // namespace gh::bot
