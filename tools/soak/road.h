#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace gh::soak {

struct RoadOptions {
    // An empty one.
    std::filesystem::path folder;
    std::uint64_t seed = 1;
    int stages = 160;
    // Otherwise one run of the game lasts all the way, which is what shows a leak.
    bool restarts = true;
};

// How things stood on the evening of one day. The counts are of that day alone.
struct RoadDay {
    int stagesWon = 0;  // in all
    int losses = 0;
    int homePopups = 0;  // those that opened unasked on the main screen
    int adverts = 0;
    int gold = 0;
    int stars = 0;
    int items = 0;
    int boosters = 0;
    int nodes = 0;
    std::size_t heapBytes = 0;
};

struct RoadDiary {
    std::vector<RoadDay> days;
    std::vector<int> roomsDoneAtStage;
    // How often each popup came to the top.
    std::map<std::string, int> popups;

    std::string Table() const;
};

// A new player wins ten stages a day, going home after each, and furnishes whatever the stars pay for. The
// player takes every gift, spends no gold, item or money, and tries a lost stage again.
// Throws std::runtime_error when an error is logged or there is no way on.
RoadDiary TravelRoad(const RoadOptions& options);

}  // namespace gh::soak
