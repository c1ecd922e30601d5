#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace gh::soak {

struct MonkeyOptions {
    // An empty one.
    std::filesystem::path folder;
    // Picks the starting point too: any kStartingPoints seeds in a row cover them all.
    std::uint64_t seed = 1;
    int actions = 2000;
    // Draws a frame now and then, which is slow and changes nothing in the game.
    bool draws = false;
    // Logs each action, and where the game stood before it.
    bool traces = false;
};

inline constexpr int kStartingPoints = 10;

struct MonkeyTally {
    std::int64_t frames = 0;
    // The actions made with each popup on top, or in each scene with none.
    std::map<std::string, int> places;
};

// Does at random whatever a player, a device or a network can do. Throws std::runtime_error on a logged
// error, a negative balance, progress lost in a restart, or a state from which the Pilot reaches neither the
// main screen nor a stage.
MonkeyTally RunMonkey(const MonkeyOptions& options);

}  // namespace gh::soak
