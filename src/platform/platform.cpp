/*
 * Prepares the data folder, layers the service settings and then gives the world one
 * implementation for each platform interface. The settings are complete before the first service
 * is provided. DefaultDataFolder stands apart: it only works out a path from the environment and
 * creates nothing.
 */
#include "platform/platform.h"

#include <cstdlib>

#include "engine/base/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"
#include "platform/desktop/forms.h"
#include "platform/desktop/system/desktop.h"
#include "platform/device/device.h"
#include "platform/device/files.h"
#include "platform/device/preferences.h"
#include "platform/net/http.h"
#include "platform/outside/ad_network.h"
#include "platform/outside/asset_packs.h"
#include "platform/outside/backend.h"
#include "platform/outside/consent.h"
#include "platform/outside/games_service.h"
#include "platform/outside/notifications.h"
#include "platform/outside/store.h"
#include "platform/service_settings.h"

namespace gh {

namespace fs = std::filesystem;

void InstallPlatform(World& world, const PlatformOptions& options) {
    // create_directories returns true only when it has made a folder, so access is narrowed to the
    // owner on that run and an existing folder keeps its permissions. A failure in either call
    // throws.
    if (fs::create_directories(options.dataFolder)) fs::permissions(options.dataFolder, fs::perms::owner_all);

    ServiceSettings& settings = ServiceSettings::Instance();
    settings.Merge(Resources::Instance().Read("Data/Services.json").value_or("{}"));
    const fs::path ownSettings = options.dataFolder / "services.json";
    // With nothing to read, "{}" merges cleanly and nothing is logged; the error is for contents
    // that are there but are no JSON object.
    if (!settings.Merge(ReadWholeFile(ownSettings).value_or("{}"))) {
        LogError("{} is not a JSON object, and is ignored", ownSettings.string());
    }
    // Set after both merges, so it wins over a "host" from either file.
    if (!options.servicesUrl.empty()) settings.Set("host", options.servicesUrl);
    Faults::Instance().SetOffline(options.isOffline);

    world.Provide<Desktop>(world.IsStepped() ? std::make_unique<RecordingDesktop>() : MakeSystemDesktop());
    world.Provide<Preferences>(std::make_unique<Preferences>(options.dataFolder / "preferences.json"));
    world.Provide<Device>(MakeDesktopDevice(options));
    world.Provide<Http>(std::make_unique<Http>(world));
    world.Provide<GamesService>(MakeLocalGamesService(options.account));
    world.Provide<Backend>(MakeHttpBackend());
    world.Provide<AssetPacks>(MakeHttpAssetPacks(options.dataFolder / "packs"));
    world.Provide<Store>(MakeSandboxStore());
    world.Provide<Consent>(MakeConsentForm(options.grantsRequests));
    world.Provide<AdNetwork>(MakeHouseAds());
    world.Provide<Notifications>(MakeDesktopNotifications(options.grantsRequests));
    world.Provide<PushMessaging>(MakeLocalPushMessaging());
    ProvideEventLog(world, options.dataFolder / "events.jsonl");
}

fs::path DefaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative or empty value is passed over: "data" falls through to HOME.
    if (dataHome && *dataHome == '/') return fs::path(dataHome) / "glimmerholt";
    const char* home = std::getenv("HOME");
    // Without HOME the folder is relative to the working directory.
    return fs::path(home ? home : ".") / ".local/share/glimmerholt";
}

}  // namespace gh
