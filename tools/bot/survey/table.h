#pragma once

#include <cstdint>
#include <memory>

#include "engine/scene/world.h"
#include "tools/stage_harness/stage_harness.h"

namespace gh::bot {

// How one game went.
struct Game {
    bool isWon = false;
    bool isStuck = false;  // the board had no move, even after shuffling
    int movesMade = 0;
    int shuffles = 0;
};

// A world with nothing in it but a stage, at which the bot plays. There is one world at a time.
class Table {
public:
    explicit Table(WorldOptions options = {});
    ~Table();

    // The opening board that this seed gives.
    StageHarness& Deal(StageFile file, std::uint64_t seed);
    // With no boosters, items or continues. Throws std::runtime_error when a turn goes wrong.
    Game Play(StageFile file, std::uint64_t seed, int moves);

private:
    std::filesystem::path _dataFolder;
    std::unique_ptr<World> _world;
    std::unique_ptr<StageHarness> _harness;
};

}  // namespace gh::bot
