#pragma once

#include <filesystem>
#include <string>

namespace gh {

class World;

struct PlatformOptions {
    std::filesystem::path dataFolder;
    // Where the services host listens. Empty: the settings file's host, and failing that, none answers.
    std::string servicesUrl;
    // The local games-service account.
    std::string account = "player";
    // Empty: the environment's.
    std::string locale;
    // A deep link given on the command line.
    std::string launchLink;
    // Every connection fails, asset packs aside.
    bool isOffline = false;
    // Permission and consent requests are granted at once, without their sheets.
    bool grantsRequests = false;
};

// Provides the desktop form of every interface in device/ and outside/. In a stepped run nothing
// reaches the desktop: no browser opens and no notification shows.
void InstallPlatform(World& world, const PlatformOptions& options);

// $XDG_DATA_HOME/glimmerholt.
std::filesystem::path DefaultDataFolder();

}  // namespace gh
