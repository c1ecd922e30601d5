/*
 * Starts one driven game from the command line's options and answers the commands on standard
 * input, a line of JSON for each line that is not blank, until the input ends or the game quits. A
 * command that throws is reported in its answer, and the next is still served. The exit code is 0
 * only if all commands were ok; an exception from outside a command is logged and gives 1.
 */
#include <iostream>
#include <nlohmann/json.hpp>

#include "app/command_line.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/resources/resources.h"
#include "engine/window/event_translator.h"
#include "tools/driver/driver.h"

namespace gh {
namespace {

using Json = nlohmann::ordered_json;

Vec2 ParseSize(const std::string& text) {
    const std::vector<std::string_view> sides = Split(text, 'x');
    // A side that is no number becomes 0 and fails the check below. The sides are counted too,
    // because "720" alone would pass as 720 by 720, and "1x2x3" as 1 by 3.
    const Vec2 size(ParseInt(sides.front()).value_or(0), ParseInt(sides.back()).value_or(0));
    if (sides.size() != 2 || size.x < 1 || size.y < 1) throw CLI::ValidationError("--size", "expected WxH");
    return size;
}

// What the game draws in a window of that size: a window wider than the game can fill shows it in its middle.
Vec2 ScreenOfWindow(Vec2 window) {
    return WindowGeometry{.points = window, .pixels = window}.ScreenSize();
}

// Answers each line of standard input. Gives whether every command was ok.
bool Serve(Driver& driver) {
    bool isAllOk = true;
    for (std::string line; !driver.GetWorld().IsQuitting() && std::getline(std::cin, line);) {
        if (Trim(line).empty()) continue;
        // Windows line ends leave this character behind, where it would become part of the last
        // argument.
        if (line.ends_with('\r')) line.pop_back();
        Json answer{{"ok", true}};
        try {
            // What the command gives is merged in beside "ok"; the "{}" of most commands adds
            // nothing.
            answer.update(Json::parse(driver.Run(line)));
        } catch (const std::exception& error) {
            answer = {{"ok", false}, {"error", error.what()}};
            isAllOk = false;
        }
        // Set after failed commands as well, since the loop ends here and no further line is
        // answered.
        if (driver.GetWorld().IsQuitting()) answer["quit"] = true;
        // Text that is not valid UTF-8 is replaced instead of making dump throw, and endl flushes,
        // so that a program waiting on a pipe gets its answer at once.
        std::cout << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    }
    return isAllOk;
}

}  // namespace
}  // namespace gh

int main(int argc, char** argv) try {
    gh::GameOptions options{.platform = {.dataFolder = gh::DefaultDataFolder(), .grantsRequests = true}};
    CLI::App app("Plays Glimmerholt by commands on standard input, one to a line. See docs/driver.md.");
    gh::Vec2 window = options.world.screenSize;
    gh::AddPlatformOptions(app, options.platform);
    app.add_flag("--offline", options.platform.isOffline, "Every connection fails, asset packs aside");
    app.add_flag("!--ask", options.platform.grantsRequests, "Show the permission and consent sheets");
    app.add_option("--overlay", options.world.resourceFolders, "Look for resources here first");
    app.add_option("--seed", options.world.seed, "Seeds every random generator")->capture_default_str();
    app.add_option("--clock", options.world.clock, "Unix time at the start")->capture_default_str();
    app.add_option("--locale", options.platform.locale, "The device's locale [en_US]");
    app.add_option_function<std::string>(
        "--size",
        [&](const std::string& text) {
            window = gh::ParseSize(text);
            options.world.screenSize = gh::ScreenOfWindow(window);
        },
        "The window [720x1280]");
    CLI11_PARSE(app, argc, argv);
    // Added after parsing, so that it stands behind the folders from --overlay, which are to be
    // searched first.
    options.world.resourceFolders.push_back(gh::Resources::DefaultFolder());

    gh::Driver driver(std::move(options));
    driver.SetWindow(window);
    return gh::Serve(driver) ? 0 : 1;
} catch (const std::exception& error) {
    gh::LogError("{}", error.what());
    return 1;
}
