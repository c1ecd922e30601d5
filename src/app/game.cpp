#include "app/game.h"

#include <malloc.h>

#include "core/game/developer_access.h"
#include "core/ui/screens/input_manager.h"
#include "engine/resources/resources.h"
#include "engine/template/template.h"
#include "engine/text/fonts.h"
#include "home/house/housing_manager.h"
#include "platform/service_settings.h"
#include "server/host.h"
#include "services/services.h"

namespace gh {
namespace {

// It outlives the platform's connections, so quitting never waits for one of them.
struct EmbeddedHost {
    std::optional<server::Host> host;
};

// Where no host is named, the game is its own. Should that fail, it plays as it does offline.
void StartHostIfNoneIsNamed(World& world, const std::filesystem::path& dataFolder) {
    ServiceSettings& settings = ServiceSettings::Instance();
    if (!settings.Get("host").empty()) return;

    server::HostOptions options{.dataFolder = dataFolder,
                                .resourceFolders = world.Options().resourceFolders,
                                .clock = [&world] { return static_cast<std::int64_t>(world.DeviceTime()); }};
    if (options.resourceFolders.empty()) options.resourceFolders = {Resources::DefaultFolder()};
    try {
        settings.Set("host", world.State<EmbeddedHost>().host.emplace(std::move(options)).Url());
    } catch (const std::exception& failure) {
        LogError("the services host cannot start: {}", failure.what());
    }
}

// Left to itself, glibc learns to keep freed blocks the size of a decoded picture or a bundle, in every
// thread.
void GiveLargeBlocksBack() {
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    mallopt(M_TRIM_THRESHOLD, 4 << 20);
}

}  // namespace

Game::Game(GameOptions options) : _lock(options.platform.dataFolder), _world(std::move(options.world)) {
    GiveLargeBlocksBack();
    _world.State<EmbeddedHost>();
    InstallPlatform(_world, options.platform);
    StartHostIfNoneIsNamed(_world, options.platform.dataFolder);
    InstallServices(_world);
    _world.Provide<Furnishing>(std::make_unique<HouseFurnishing>());
    _fontReading = WorkerTask(&Fonts::ReadFilesAhead);

    DeveloperAccess::Instance().isOffered = options.offersDeveloperTools;
    InputManager::Instance();
    // Without its files the game would open an empty window and stay there. The baked files are the last
    // folder; any before it only lay changes over them.
    if (!Template::Find("Scenes/BootScene")) {
        const std::vector<std::filesystem::path>& folders = _world.Options().resourceFolders;
        throw std::runtime_error("the game's files are not in " +
                                 (folders.empty() ? Resources::DefaultFolder() : folders.back()).string());
    }
    _world.LoadScene("BootScene");
}

Game::~Game() = default;

}  // namespace gh
