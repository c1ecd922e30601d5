#pragma once

#include <string>
#include <vector>

#include "core/tables/reward_info.h"

namespace gh {

// A row of "Data/Reserve".
struct SafeboxData {
    int Id = 0;
    int Score = 0;  // the lowest safe-box score that the row is for
    int BuyScore = 0;
    int DiscardScore = 0;
    int LimitTime = 0;  // seconds; -1 for no limit
    int Cooldown = 0;
    int MaxGold = 0;
    std::string Pid;
    int Title = 0;
};

// A row of "Data/Sale", or the cheer-up package.
struct TimePackage {
    int Id = 0;
    std::string Pid;
    int TitleKey = 0;
    int Score = 0;  // offered while the package score is this
    int Buy = 0;
    int Discard = 0;
    int Discount = 0;  // percent
    int Time = 0;
    int Cooldown = 0;
    int Gold = 0;
    int Resource = 0;  // icon id
    std::vector<RewardInfo> Rewards;
};

// Both skip a row that does not parse.
std::vector<SafeboxData> ReadSafeboxTable();
std::vector<TimePackage> ReadTimePackageTable();

}  // namespace gh
