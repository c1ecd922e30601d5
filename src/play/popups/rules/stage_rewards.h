#pragma once

#include <optional>
#include <vector>

#include "core/tables/reward_info.h"

// What the stage being played pays, and so what giving it up costs.
namespace gh {

// Also the index of DesignData::ContinueInfoSprite.
enum class ContinueType { WinningStreak, BlockBreak, Rank, GoldPass, Gold };

struct ContinueInfo {
    ContinueType Type;
    int Num;

    bool operator==(const ContinueInfo&) const = default;
};

// A prize of a live event that winning this stage would earn.
struct RewardInReach {
    ContinueType event;
    RewardInfo reward;
};

inline constexpr int kLongestShownStreak = 5;

// The filled slots of the stage's row, in order. A stage beyond the table has none.
std::vector<RewardInfo> StageRewards();
// A medal slot's worth: on a pass through the loop, the loop table decides instead.
int StageMedals(int slotAmount);

// Both take the red jewels destroyed so far. The list has three entries at most.
std::vector<ContinueInfo> LossList(int redBlocks);
std::optional<RewardInReach> RewardWithinReach(int redBlocks);

// Credits the stage's rewards, moves the player on to the next stage and extends the streak.
void GrantStageClear(int redBlocks);
// Likewise, with these rewards. Keys and mission points are paid only by a clock that is trusted.
void GrantClear(const std::vector<RewardInfo>& rewards, int redBlocks, bool isClockTrusted,
                int safeboxMultiple);

// Whether the player has come far enough for the winning streak to count.
bool IsStreakCounted();

}  // namespace gh
