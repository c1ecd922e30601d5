#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace gh {

// Positions count from 0; -1 is unranked.
struct RankData {
    std::string name;
    int score = 0;
    int position = -1;
};

struct MyRankData {
    int score = 0;
    int position = -1;
};

// The weekly leaderboard, as the backend's script reports it.
struct LeaderboardData {
    bool error = false;
    int errorCode = 0;
    std::string errorMessage;
    std::vector<RankData> rankList{RankData{}};
    MyRankData myRank;
    bool myRankError = false;
    bool isReset = false;
    int Version = -100;
    std::optional<std::int64_t> NextReset;  // Unix seconds
    int PreviousRank = -1;
};

}  // namespace gh
