/*
 * Opens the weekly ranking and pays the prize for the previous period. ShowRankPopup needs the
 * server clock, then either starts LeaderboardRoutine or asks the player to sign in. The routine
 * waits for the load and ends in one outcome: an error, a due reward, the nickname popup or the
 * board.
 */
#include "core/game/game_manager.h"
#include "core/profile/player_info.h"
#include "core/ui/dialogs/popup_alert.h"
#include "core/ui/screens/ui_manager.h"
#include "core/ui/sound/sound_manager.h"
#include "meta/main_screen/screen_main.h"
#include "services/account/playfab_manager.h"
#include "services/account/social_manager.h"
#include "services/ranking/qel_playfab_manager.h"

namespace gh {
namespace {

void ShowSignInFailure() {
    PopupAlert::Show(PopupAlert::PopupType::LoginFail, -1, true);
}

// `position` counts from 0. A tier for everyone that stands before the player's own pays as well.
std::vector<RewardInfo> WeeklyRewards(int position) {
    constexpr int kEveryone = -1;
    std::vector<RewardInfo> rewards;
    if (position < 0) return rewards;
    // The first tier above the position is taken as the player's own, so the tiers must be listed
    // in ascending order. With ranks -1, 1, 3, 10 and position 2, the tier -1 pays, 1 is skipped,
    // 3 pays and ends the loop.
    for (const GameManager::RankReward& tier : GameManager::Instance().RankRewards()) {
        const bool isOwnTier = tier.Rank > position;
        if (!isOwnTier && tier.Rank != kEveryone) continue;
        for (const RewardInfo& item : PlayerInfo::Instance().GetItemListInBundle(tier.RewardID)) {
            rewards.push_back({item.RewardId, item.RewardValue, RewardSource::Rank});
        }
        if (isOwnTier) break;
    }
    return rewards;
}

}  // namespace

void ScreenMain::ShowRankPopup() {
    SoundManager::PlaySound(_soundButton);
    ResetNudgeTime();
    if (!IsServerClockConnected()) return ShowSignInFailure();

    UIManager::Instance().ShowPopup(UIScreens::POPUP_LOADING);
    if (PlayFabManager::Instance().isSignin) {
        StartRoutine(LeaderboardRoutine());
    } else {
        SocialManager::Instance().SignIn(/*isLinkPlayFab=*/false, /*isSilently=*/false);
    }
}

Routine ScreenMain::LeaderboardRoutine() {
    UIManager& ui = UIManager::Instance();
    QelPlayfabManager& ranking = QelPlayfabManager::Instance();
    // A sign-in or load already under way is waited out, so that the check below sees its result.
    co_await Until([&ranking] { return !SocialManager::Instance().IsSigning && !ranking.IsLoading; });
    if (!PlayFabManager::Instance().isSignin) {
        ui.ClosePopup(UIScreens::POPUP_LOADING);
        co_return ShowSignInFailure();
    }

    ranking.LoadLeaderBoard();
    co_await Until([&ranking] { return !ranking.IsLoading; });

    if (ranking.HasLoadFailed) {
        PopupAlert::Show(PopupAlert::PopupType::NetworkError);
    } else if (PlayerInfo::Instance().IsRankReset()) {
        // Comes before the first-login check, whose flag therefore stays set for a later opening
        // when a reward is due.
        SetRankReward();
    } else if (std::exchange(ranking.IsFirstLogin, false)) {
        ui.ShowPopup(UIScreens::POPUP_NICKNAME);
    } else {
        ui.ShowPopup(UIScreens::POPUP_RANK, true);
    }
}

void ScreenMain::SetRankReward() {
    const std::vector<RewardInfo> rewards =
        WeeklyRewards(GameManager::Instance()._LeaderboardData.PreviousRank);
    if (!rewards.empty()) SetReward(rewards, true);
    // Cleared even without a reward, or each later opening would end here instead of at the board.
    // The save follows, so that it includes the cleared flag.
    PlayerInfo::Instance().SetIsRankReset(false);
    PlayerInfo::Instance().CloudSave({.items = true, .others = true});
}

}  // namespace gh
