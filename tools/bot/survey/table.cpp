/*
 * Deals seeded boards in an offline world with a data folder of its own and lets the stage bot
 * play them out. The constructor sets up the platform, then the run-wide template, then the
 * harness, and the destructor takes them down from the harness on. Play begins with Deal, and both
 * use the same world and harness for game after game.
 */
#include "tools/bot/survey/table.h"

#include <fmt/core.h>
#include <unistd.h>

#include "engine/template/template.h"
#include "platform/platform.h"
#include "tools/bot/player/stage_bot.h"
#include "tools/stage_harness/board_picture.h"

namespace gh::bot {

Table::Table(WorldOptions options)
    : _dataFolder(std::filesystem::temp_directory_path() / fmt::format("glimmerholt-bot-{}", getpid())),
      _world(std::make_unique<World>(std::move(options))) {
    InstallPlatform(*_world, {.dataFolder = _dataFolder, .locale = "en_US", .isOffline = true});
    Template::Find("Core/RunWide").Instantiate();
    _harness = std::make_unique<StageHarness>();
}

Table::~Table() {
    // The harness goes before the world it was built in, and the folder last. A failed removal is
    // ignored, so that the destructor does not throw.
    _harness.reset();
    _world.reset();
    std::error_code ignored;
    std::filesystem::remove_all(_dataFolder, ignored);
}

StageHarness& Table::Deal(StageFile file, std::uint64_t seed) {
    // Seeded before Load, so that what Load draws for the opening board does not depend on the
    // games before it.
    _world->Rng() = Random(seed);
    _harness->Load(std::move(file));
    return *_harness;
}

Game Table::Play(StageFile file, std::uint64_t seed, int moves) {
    // As on the slowest machine that the game allows for: the same turns in a sixth of the frames.
    _world->timeScale = World::kLongestFrame / World::kSteppedFrame;
    file.information.MoveNum = moves;
    QelStage& stage = Deal(std::move(file), seed).Stage();

    Outcome outcome = Outcome::Ready;
    while (outcome == Outcome::Ready) {
        const std::optional<StageMove> move = ChooseMove(stage);
        // When the bot finds no move the game counts as Unsettled, and so ends in the throw below
        // rather than as a stuck game.
        outcome = move ? _harness->Play(*move) : Outcome::Unsettled;
    }
    if (outcome == Outcome::SwappedBack || outcome == Outcome::Unsettled) {
        throw std::runtime_error(
            fmt::format("seed {}: the turn went wrong on\n{}", seed, PictureOf(stage.NowMap())));
    }
    return {.isWon = outcome == Outcome::Cleared,
            .isStuck = outcome == Outcome::NoMoveLeft,
            .movesMade = moves - stage.MoveRetain(),
            .shuffles = _harness->shown.shuffles};
}

}  // namespace gh::bot
