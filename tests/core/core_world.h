#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "core/game/game_manager.h"
#include "core/game/neighbours.h"
#include "core/profile/player_info.h"
#include "engine/resources/resources.h"
#include "engine/template/template.h"
#include "platform/platform.h"
#include "tests/support/folders.h"

namespace gh {

// A run with the platform and core set up, a data folder of its own and the game's baked content.
// A test fixture derives from it beside testing::Test.
class CoreWorld {
public:
    explicit CoreWorld(WorldOptions options = {}) : _options(std::move(options)) {
        _options.resourceFolders.insert(_options.resourceFolders.begin(), _overrides.Path());
        _options.resourceFolders.push_back(Resources::DefaultFolder());
        Restart();
    }

    // Ends the run and begins another over the same data folder. The profile is not loaded.
    void Restart() {
        _world.reset();
        _world = std::make_unique<World>(_options);
        InstallPlatform(*_world, {.dataFolder = _data.Path(), .locale = "en_US", .grantsRequests = true});
        Template::Find("Core/RunWide").Instantiate();
    }

    World& GetWorld() { return *_world; }
    const std::filesystem::path& DataFolder() const { return _data.Path(); }
    static GameManager& Game() { return GameManager::Instance(); }
    static PlayerInfo& Player() { return PlayerInfo::Instance(); }

    // These three hide a baked resource. Call them before it is first used.
    void SetResource(const std::string& path, std::string_view bytes) const { _overrides.Write(path, bytes); }
    // Puts two header rows in front.
    void SetTable(const std::string& name, const std::string& rows) const {
        SetResource("Data/" + name + ".csv", "header\nheader\n" + rows);
    }
    // PatchTuning("GameSettings", R"({"startGoldPassStage": 3})")
    void PatchTuning(const std::string& name, std::string_view patch) const {
        const std::string path = "Data/" + name + ".json";
        auto asset = nlohmann::json::parse(Resources::Instance().Read(path).value());
        asset.merge_patch(nlohmann::json::parse(patch));
        SetResource(path, asset.dump());
    }

    // Stands in for the time service. The game clock goes on from the device's time.
    void SetServerClockConnected(bool isConnected) {
        struct Clock final : ServerClock {
            explicit Clock(bool connected) : answer(connected) {}
            bool IsConnected() const override { return answer; }
            bool answer;
        };
        _world->Provide<ServerClock>(std::make_unique<Clock>(isConnected));
    }

private:
    TemporaryFolder _data;
    TemporaryFolder _overrides;
    WorldOptions _options;
    std::unique_ptr<World> _world;
};

}  // namespace gh
