#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <optional>

#include "core/game/game_manager.h"
#include "core/profile/player_info.h"
#include "core/ui/screens/ui_manager.h"
#include "engine/resources/files/read_file.h"
#include "engine/resources/resources.h"
#include "tests/support/folders.h"
#include "tools/driver/driver.h"

namespace gh {

// The whole game on a data folder of its own. A run that logs an error fails the test.
class Journey : public testing::Test {
protected:
    Journey() { options.world.resourceFolders = {overlay.Path(), Resources::DefaultFolder()}; }
    ~Journey() override { Quit(); }

    // Starts the game with `options`. A run that is still going quits first, and the clock goes on from it.
    void Start() {
        Quit();
        game.emplace(options);
    }

    void Quit() {
        if (!game) return;
        if (!allowsErrors) EXPECT_EQ(game->Errors(), 0);
        options.world.clock = static_cast<std::int64_t>(game->GetWorld().DeviceTime()) + 1;
        game.reset();
    }

    // Waits for the button, and presses it.
    void Press(std::string_view button) {
        game->StepUntil([&] { return game->CanClick(button); }, button);
        game->Click(button);
    }

    static PlayerInfo& Player() { return PlayerInfo::Instance(); }
    static std::vector<std::string> Popups() { return UIManager::Instance().PopupNames(); }
    static bool IsOpen(std::string_view popup) { return std::ranges::count(Popups(), popup) > 0; }

    // How often the text occurs in what was reported to analytics and attribution.
    int TimesReported(std::string_view text) const {
        const std::string log = ReadWholeFile(options.platform.dataFolder / "events.jsonl").value_or("");
        int count = 0;
        for (auto at = log.find(text); at != log.npos; at = log.find(text, at + 1)) ++count;
        return count;
    }

    TemporaryFolder data;
    // Hides the baked resources of the same paths.
    TemporaryFolder overlay;
    GameOptions options{.platform = {.dataFolder = data.Path(), .grantsRequests = true}};
    bool allowsErrors = false;
    std::optional<Driver> game;
};

}  // namespace gh
