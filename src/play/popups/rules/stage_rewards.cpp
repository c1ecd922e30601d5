/*
 * Turns a stage's row of the design table into the rewards for clearing it, the list of what
 * giving up would lose, and the next reward within reach. StageRewards reads the row, and small
 * helpers raise the amounts for a long streak or a gold pass. Granting pays the rewards first and
 * then moves the stage number and the streak on.
 */
#include "play/popups/rules/stage_rewards.h"

#include <algorithm>

#include "core/constants/constant_data.h"
#include "core/game/game_manager.h"
#include "core/profile/player_info.h"
#include "services/account/playfab_manager.h"
#include "services/ranking/qel_playfab_manager.h"

namespace gh {
namespace {

constexpr int kDoubleKeysStreak = 4;
constexpr int kDoublePointsStreak = 5;
constexpr int kMostMedals = 10;
constexpr int kFewestListedPoints = 2;
constexpr std::size_t kLongestLossList = 3;

// The 64-bit parameters widen int arguments before they are added, so two large counts are
// saturated instead of overflowing.
int Sum(std::int64_t a, std::int64_t b) {
    return Saturate(a + b);
}

int Streak() {
    return GameManager::Instance().StageWinningStreakNum;
}

int Keys(int amount) {
    // With a streak of 4, 3 keys become 6; with a streak of 3 they stay 3.
    return Streak() >= kDoubleKeysStreak ? Sum(amount, amount) : amount;
}

int Points(int amount) {
    return Streak() >= kDoublePointsStreak ? Sum(amount, amount) : amount;
}

int RankScore(int medals) {
    return PlayerInfo::Instance().IsGoldPassEnabled() ? Sum(medals, medals) : medals;
}

bool IsGoldPassRunning() {
    return GameManager::Instance().UnixTime() < PlayerInfo::Instance().GoldPassLimitTime();
}

const DesignTables::StageInfo* StageRow() {
    GameManager& game = GameManager::Instance();
    const int row = game.LoopStageNum();
    // Null for a stage without a row, and StageRewards then gives an empty list.
    return row >= 0 && row < std::ssize(game.StageInfos()) ? &game.StageInfos()[row] : nullptr;
}

std::optional<int> AmountOf(int rewardId) {
    const std::vector<RewardInfo> rewards = StageRewards();
    const auto slot = std::ranges::find(rewards, rewardId, &RewardInfo::RewardId);
    // An empty result tells a stage that lacks this reward from one that lists it with zero. If
    // several slots name it, the first one counts.
    return slot == rewards.end() ? std::nullopt : std::optional(slot->RewardValue);
}

// The week's total is only known once the ranking has loaded.
Routine SubmitLeaderboard(int score) {
    QelPlayfabManager& ranking = QelPlayfabManager::Instance();
    while (ranking.IsLoading) co_await NextFrame{};
    // The sign-in and the week's total are read after the wait, so they are the values of that
    // moment.
    if (PlayFabManager::Instance().isSignin) {
        ranking.SubmitLeaderboard(Sum(score, PlayerInfo::Instance().WeeklyRankScore()), false);
    }
}

void GrantMedals(int amount) {
    if (!IsServerClockConnected()) return;
    // The score is fixed before the wait, because the loop and the gold pass it depends on may
    // have changed by its end.
    const int score = RankScore(StageMedals(amount));
    // The ranking owns the wait, which may outlast the popup and the scene.
    QelPlayfabManager::Instance().StartRoutine(SubmitLeaderboard(score));
    PlayerInfo& player = PlayerInfo::Instance();
    if (player.IsRaceEventEnabled()) player.SetMyRaceEventScore(score);
}

void GrantPoints(int amount) {
    PlayerInfo& player = PlayerInfo::Instance();
    if (!player.IsRunningBlockBreakMission()) return;
    player.SetBlockBreakMissionCount(Sum(player.BlockBreakMissionCount(), Points(amount)));
}

void GrantKeys(int amount) {
    PlayerInfo& player = PlayerInfo::Instance();
    if (!IsGoldPassRunning()) return;
    player.SetGoldPassKeyCount(Sum(player.GoldPassKeyCount(), Keys(amount)));
}

// The multiple is 64 bits wide so that the product below cannot overflow int before Sum saturates
// it. The safebox gains on top of the purse: 50 gold at a multiple of 2 adds 50 to the one and 100
// to the other.
void GrantGold(int amount, std::int64_t safeboxMultiple) {
    PlayerInfo& player = PlayerInfo::Instance();
    player.SetGold(Sum(player.Gold(), amount));
    if (!player.IsSafeboxEnabled()) return;
    player.SetSafeboxGold(Sum(player.SafeboxGold(), amount * safeboxMultiple));
}

// An id without a case here grants nothing.
void Grant(const RewardInfo& reward, int safeboxMultiple) {
    switch (reward.RewardId) {
        case InGameTable::Gold: return GrantGold(reward.RewardValue, safeboxMultiple);
        case InGameTable::GoldPassKey: return GrantKeys(reward.RewardValue);
        case InGameTable::BlockBreakPoint: return GrantPoints(reward.RewardValue);
        case InGameTable::Medal: return GrantMedals(reward.RewardValue);
        case InGameTable::Star:
        case InGameTable::Missile:
        case InGameTable::Bomb:
        case InGameTable::Plasma:
        case InGameTable::Hammer:
        case InGameTable::Brush:
        case InGameTable::Glove:
        case InGameTable::Rainbow: return PlayerInfo::Instance().AddReward(reward);
    }
}

}  // namespace

std::vector<RewardInfo> StageRewards() {
    std::vector<RewardInfo> rewards;
    const DesignTables::StageInfo* row = StageRow();
    for (std::size_t slot = 0; row && slot < row->Reward.size(); ++slot) {
        // A count of -1 marks an unused slot, while a zero is kept. Reward and Count are read by
        // the same index, so they must be equally long.
        if (row->Count[slot] != -1) rewards.push_back({row->Reward[slot], row->Count[slot]});
    }
    return rewards;
}

// Before the first loop the slot's amount stands. From then on the loop table's medals grow by one
// with each loop, up to 10: a table value of 6 gives 6 in loop 1, 8 in loop 3 and 10 from loop 5.
int StageMedals(int slotAmount) {
    GameManager& game = GameManager::Instance();
    if (game.LoopNum() < 1) return slotAmount;
    return std::min(Sum(game.LoopStageInfos().at(game.LoopIndex()).Medal, game.LoopNum() - 1), kMostMedals);
}

std::vector<ContinueInfo> LossList(int redBlocks) {
    using enum ContinueType;
    std::vector<ContinueInfo> losses;
    if (Streak() > 0) losses.push_back({WinningStreak, std::min(Streak(), kLongestShownStreak)});

    const int points = Sum(Points(redBlocks), AmountOf(InGameTable::BlockBreakPoint).value_or(0));
    if (PlayerInfo::Instance().IsRunningBlockBreakMission() && points >= kFewestListedPoints) {
        losses.push_back({BlockBreak, points});
    }
    if (const auto medals = AmountOf(InGameTable::Medal)) losses.push_back({Rank, RankScore(*medals)});
    if (const auto keys = AmountOf(InGameTable::GoldPassKey); keys && IsGoldPassRunning()) {
        losses.push_back({GoldPass, Keys(*keys)});
    }
    if (const auto gold = AmountOf(InGameTable::Gold)) losses.push_back({Gold, *gold});

    // The order of adding decides what is cut: gold comes last, so it stays only if at most two
    // losses precede it.
    losses.resize(std::min(losses.size(), kLongestLossList));
    return losses;
}

std::optional<RewardInReach> RewardWithinReach(int redBlocks) {
    GameManager& game = GameManager::Instance();
    const PlayerInfo& player = PlayerInfo::Instance();
    // The block-break mission is tried first, and the gold pass is looked at only when that gives
    // nothing.
    if (player.IsRunningBlockBreakMission() && redBlocks > 0) {
        const auto mission = game.GetBlockBreakMissionData(player.BlockBreakIndex());
        if (mission.count < Sum(player.BlockBreakMissionCount(), redBlocks)) {
            return RewardInReach{ContinueType::BlockBreak, mission.Reward};
        }
    }

    if (!IsGoldPassRunning() || !StageRow()) return std::nullopt;
    // The tier looked up is the one after the displayed index, and the keys of this stage count as
    // if already won.
    const auto tier = game.GetGoldPassData(Sum(player.GoldpassDisplayIndex(), 1));
    const int keys = Keys(AmountOf(InGameTable::GoldPassKey).value_or(0));
    if (Sum(player.GoldPassKeyCount(), keys) < tier.Value) return std::nullopt;
    return RewardInReach{ContinueType::GoldPass,
                         player.IsGoldPassEnabled() ? tier.SpecReward : tier.FreeReward};
}

void GrantStageClear(int redBlocks) {
    GrantClear(StageRewards(), redBlocks, IsServerClockConnected(),
               GameManager::Instance().LevelDesignSettings().SafeBoxMulti());
}

void GrantClear(const std::vector<RewardInfo>& rewards, int redBlocks, bool isClockTrusted,
                int safeboxMultiple) {
    for (const RewardInfo& reward : rewards) {
        // Without the server's clock, keys and block-break points are held back. Medals pass this
        // test, but GrantMedals makes its own check of the clock.
        const bool needsClock =
            reward.RewardId == InGameTable::GoldPassKey || reward.RewardId == InGameTable::BlockBreakPoint;
        if (isClockTrusted || !needsClock) Grant(reward, safeboxMultiple);
    }
    // The blocks broken in play count on top of the points that a reward slot may give.
    if (isClockTrusted) GrantPoints(redBlocks);

    GameManager& game = GameManager::Instance();
    PlayerInfo& player = PlayerInfo::Instance();
    // Clearing a stage other than the player's current one pays its rewards but does not move
    // progress on.
    if (game.InGameStageNum == player.InGameStageNum()) player.SetInGameStageNum(Sum(game.InGameStageNum, 1));
    // This reads the stage number just raised: if counting starts above 10, clearing stage 10
    // makes it 11 and already counts.
    if (!IsStreakCounted()) return;
    // A run of losses is kept as a streak below zero.
    player.SetInGameWinStreakNum(Sum(std::max(Streak(), 0), 1));
    // Updated after the rewards, since Keys and Points above must still see the streak from before
    // this win.
    game.StageWinningStreakNum = player.InGameWinStreakNum();
}

bool IsStreakCounted() {
    return PlayerInfo::Instance().InGameStageNum() >
           GameManager::Instance().LevelDesignSettings().WinningStreakStartTime();
}

}  // namespace gh
