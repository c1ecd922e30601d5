/*
 * Builds the options, lets the command line overwrite them and hands one Game to the window's
 * loop; an exception on the way ends as a logged line and exit code 1.
 */
#include <random>

#include "app/command_line.h"
#include "app/game.h"
#include "engine/base/log.h"
#include "engine/window/window.h"

int main(int argc, char** argv) try {
    gh::GameOptions options{.world = {.isStepped = false, .seed = std::random_device()()},
                            .platform = {.dataFolder = gh::DefaultDataFolder()}};
    CLI::App app("Glimmerholt: match jewels, and make a woodland cottage glow again.");
    gh::AddPlatformOptions(app, options.platform);
    app.add_option("link", options.platform.launchLink, "A link for the game to open");
    // Returns from main by itself on a bad argument, --help or --version, before any Game exists.
    CLI11_PARSE(app, argc, argv);

    gh::Game game(std::move(options));
    return gh::RunInWindow(game.GetWorld(), {.title = "Glimmerholt", .icon = "app/icon"});
} catch (const std::exception& error) {
    gh::LogError("{}", error.what());
    return 1;
}
