#pragma once

#include <optional>
#include <span>
#include <vector>

#include "tools/bot/survey/design.h"
#include "tools/bot/survey/table.h"

namespace gh::bot {

// The games of one stage. The bot plays alike however many moves it has, so games played with moves to spare
// also tell how it would have done with any fewer.
struct Record {
    std::vector<Game> games;

    double WinRate(int moves) const;
    // On average, in the games won.
    double MovesLeft(int moves) const;
    // The fewest moves that come nearest to that win rate; none when it is out of reach.
    std::optional<int> MovesFor(double rate) const;
};

struct BatchOptions {
    int seeds = 100;
    int firstSeed = 1;
    int processes = 1;
    // Each game may go on for so many moves, if the stage's own are fewer.
    int spareUpTo = 0;
};

// A record for each design, with a progress bar on a terminal. Call it while there is no world: each process
// makes its own.
std::vector<Record> PlayBatch(std::span<const Design> designs, const BatchOptions& options);

}  // namespace gh::bot
