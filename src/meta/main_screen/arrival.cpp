/*
 * Plays what the player has gained since it was last shown on the main screen, then opens the
 * popups that are due. Effect runs the steps one after another: stars, gold, event points, the
 * reward panel, the announcements, then the save. A gain is the real value less the display value
 * in the profile. _goTouchBlock stays on and IsMainLoadFinish false while these steps run.
 * CountInEventPoints also decides whether OpenAnnouncements opens the gold pass.
 */
#include <algorithm>

#include "core/game/game_manager.h"
#include "core/profile/player_info.h"
#include "core/ui/screens/ui_manager.h"
#include "core/ui/sound/sound_manager.h"
#include "engine/animation/motions/pirv_move.h"
#include "engine/text/text.h"
#include "meta/attendance/calendar.h"
#include "meta/block_break/block_break_mission_icon.h"
#include "meta/currency/currency_effect.h"
#include "meta/events/popup_content_alert.h"
#include "meta/gold_pass/gold_pass_icon.h"
#include "meta/main_screen/screen_main.h"
#include "meta/race/race_event_button.h"
#include "meta/rewards/reward_panel.h"
#include "meta/safe_box/safebox_button.h"

namespace gh {
namespace {

constexpr float kFlightWait = 1.5f;
constexpr int kGoldPerCoin = 15;
constexpr int kMostCoins = 10;
constexpr float kCoinInterval = 0.1f;

// A day already recorded is not due again, and without the server clock none is.
bool IsAttendanceDue() {
    GameManager& game = GameManager::Instance();
    const PlayerInfo& player = PlayerInfo::Instance();
    return IsServerClockConnected() && player.InGameStageNum() >= game.GameSetting().attendanceStartStage &&
           Today() > player.AttendanceDay();
}

int Gain(int earned, int displayed) {
    // Subtracting in 64 bits keeps two far-apart ints from overflowing before Saturate brings the
    // result back to int.
    return Saturate(std::int64_t{earned} - displayed);
}

}  // namespace

Routine ScreenMain::Effect() {
    GameManager& game = GameManager::Instance();
    PlayerInfo& player = PlayerInfo::Instance();
    _goTouchBlock->SetActive(true);
    game.IsMainLoadFinish = false;

    if (player.Star() > player.DisplayStar()) {
        _eftStar->SetEffect(Gain(player.Star(), player.DisplayStar()));
        co_await Seconds(kFlightWait);
    }
    if (game.IsInappRestored) {
        // Restored gold is shown at once, with no coins flying. The flag stays set here, as
        // OpenAnnouncements still needs it and clears it.
        player.SetDisplayGold(player.Gold());
    } else if (player.Gold() > player.DisplayGold()) {
        co_await GetGold();
        co_await Seconds(kFlightWait);
    }
    co_await CountInEventPoints();

    co_await Until([this] { return !_rewardPanel->GetNode().IsActive(); });
    _rewardPanel->RewardCoroutine = StartRoutine(_rewardPanel->SetRewards());
    co_await Until([this] { return !_rewardPanel->RewardCoroutine.IsRunning(); });

    OpenAnnouncements();
    co_await Until([this] { return !_eftStar->IsEffectPlaying; });

    game.IsMainLoadFinish = true;
    player.CloudSave({.items = true, .housing = true, .others = true});
    if (!std::exchange(game.IsTwkPortalShow, true))
        UIManager::Instance().ShowPopup(UIScreens::POPUP_TWK, true);
    _goTouchBlock->SetActive(false);
}

Routine ScreenMain::GetGold() {
    const int gained = Gain(PlayerInfo::Instance().Gold(), PlayerInfo::Instance().DisplayGold());
    Node& number = _txtGoldNum->GetNode();
    number.SetActive(true);
    _txtGoldNum->SetText(std::to_string(gained));
    const Vec2 from = number.WorldPosition();
    PirvMove::StartMove(number, from, from + Vec2(0, 100), 1, [&number] { number.SetActive(false); });

    // A gain of 100 makes 6 coins of 16, the last with the remaining 4 added; 7 makes one coin,
    // and 1000 makes the most, 10. _eftGold needs kMostCoins entries, as at() throws beyond its
    // end.
    const int coins = std::clamp(gained / kGoldPerCoin, 1, kMostCoins);
    for (int i = 0; i < coins; ++i) {
        const int remainder = i == coins - 1 ? gained % coins : 0;
        _eftGold.at(i)->SetEffect(gained / coins + remainder);
        co_await Seconds(kCoinInterval);
    }
}

Routine ScreenMain::CountInEventPoints() {
    GameManager& game = GameManager::Instance();
    PlayerInfo& player = PlayerInfo::Instance();
    float delay = 0;
    bool isContentIconCreated = false;
    const auto countIn = [&](EventButton& button, int earned, int displayed) {
        if (earned <= displayed) return false;
        // The buttons' effects run side by side, so the longest delay covers them all.
        delay = std::max(delay, button.SetIconEffect(Gain(earned, displayed)));
        isContentIconCreated = true;
        return true;
    };

    if (player.IsRunningBlockBreakMission() && player.BlockBreakIndex() < game.GetBlockBreakMissionCount()) {
        countIn(*_btnBlockBreakMission, player.BlockBreakMissionCount(),
                player.BlockBreakMissionDisplayCount());
    }
    if (game.UnixTime() < player.GoldPassLimitTime() &&
        countIn(*_btnGoldPass, player.GoldPassKeyCount(), player.GoldPassGageDisplayKeyCount())) {
        // This only tells whether the keys held pay for the next tier; the popup does the
        // spending. With 7 keys and a Value of 5 the flag is set.
        const int nextTier = Saturate(std::int64_t{player.GoldpassDisplayIndex()} + 1);
        _isGoldPassRankUp = player.GoldPassKeyCount() >= game.GetGoldPassData(nextTier).Value;
    }
    if (player.IsRaceEventEnabled()) {
        // An enabled race has to have at least one entry in the list, as front() needs one.
        const int points = player.RaceEventInfoList.front().Point;
        if (countIn(*_btnRaceEvent, points, player.RaceEventDisplayPoint))
            player.RaceEventDisplayPoint = points;
    }
    if (player.IsSafeboxEnabled()) countIn(*_btnSafebox, player.SafeboxGold(), player.SafeboxDisplayGold);

    if (isContentIconCreated) SoundManager::PlaySound(_soundContentIconCreate);
    co_await Seconds(delay);
    SoundManager::PlaySound(_soundContentIconIn);
    // FillGage writes the gauge's tier and keys when it ends. Were the gold pass popup at work by
    // then, this would overwrite what AdvanceGoldPassTier had stored.
    co_await Until(
        [this] { return !_btnBlockBreakMission->IsGageIncrease() && !_btnGoldPass->IsGageIncrease(); });
    co_await NextFrame();
}

// Each hides the one before until it is closed, so the player meets them from the last to the first.
void ScreenMain::OpenAnnouncements() {
    const auto open = [](std::string_view popup, int extra1 = 0) {
        UIManager::Instance().ShowPopup(popup, true, extra1);
    };
    if (std::exchange(GameManager::Instance().IsInappRestored, false))
        open(UIScreens::POPUP_PURCHASE_SUCCESS, 1);

    using enum PopupContentAlert::PopupType;
    // At most one start is announced, the gold pass before the race before the block break. All
    // three flags are then cleared, so the others are not made up for later.
    if (_isGoldpassStarted) {
        open(UIScreens::POPUP_CONTENT_ALERT, ToInt(Goldpass));
    } else if (_isRaceEventStarted) {
        open(UIScreens::POPUP_CONTENT_ALERT, ToInt(Race));
    } else if (_isBlockbreakStarted) {
        open(UIScreens::POPUP_CONTENT_ALERT, ToInt(BlockBreak));
    }
    _isGoldpassStarted = _isRaceEventStarted = _isBlockbreakStarted = false;

    if (_isCheerUpPackageEnabled) open(UIScreens::POPUP_CHEERUP_PACKAGE);
    if (IsAttendanceDue()) open(UIScreens::POPUP_ATTENDANCE);
    if (std::exchange(_isGoldPassRankUp, false)) open(UIScreens::POPUP_GOLDPASS);
    if (std::exchange(_isRaceEventFinish, false)) open(UIScreens::POPUP_RACE_FINISH);
}

}  // namespace gh
