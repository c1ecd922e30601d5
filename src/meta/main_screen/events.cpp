/*
 * Brings the events and offers of the main screen up to date and decides which of their buttons
 * show. StartEvents runs from OnShown and follows one pattern: start what is due, then set the
 * button from the state that results, with flags recording what began on this visit. A race is
 * closed by SetFinishRaceEvent, which both a visit and a tap on the race button can reach.
 */
#include "core/game/game_manager.h"
#include "core/profile/player_info.h"
#include "core/ui/screens/ui_manager.h"
#include "core/ui/sound/sound_manager.h"
#include "meta/block_break/block_break_mission_icon.h"
#include "meta/gold_pass/gold_pass_icon.h"
#include "meta/main_screen/screen_main.h"
#include "meta/race/race_event_button.h"
#include "meta/safe_box/safebox_button.h"

namespace gh {
namespace {

constexpr int kLastPrizePlace = 3;
constexpr int kAlertOwnPlace = 3;

bool HasPrizePlace() {
    return PlayerInfo::Instance().GetRaceEventRank(0) <= kLastPrizePlace;
}

}  // namespace

void ScreenMain::StartEvents() {
    GameManager& game = GameManager::Instance();
    PlayerInfo& player = PlayerInfo::Instance();

    // The flag tells a mission started just now from one that was already running; the button
    // shows for both.
    _isBlockbreakStarted = player.IsBlockBreakMissionStartAble();
    if (_isBlockbreakStarted) player.StartBlockBreakMission();
    _btnBlockBreakMission->GetNode().SetActive(player.IsRunningBlockBreakMission());

    _isGoldpassStarted = player.IsGoldPassStartAble();
    if (_isGoldpassStarted) player.StartGoldPass();
    // Read after StartGoldPass, so that a pass begun a moment ago is judged by its own limit.
    _btnGoldPass->GetNode().SetActive(game.UnixTime() < player.GoldPassLimitTime());

    RefreshRace();

    if (player.InGameStageNum() >= game.GameSetting().startSafeboxEventStage &&
        game.UnixTime() >= player.SafeboxStartAbleTime() && !player.IsSafeboxEnabled()) {
        player.SetSafeboxEnable();
    }
    _btnSafebox->GetNode().SetActive(player.IsSafeboxEnabled());

    RefreshPackages();
}

// The two branches exclude each other, so a race that ends here is not followed by a new one in
// the same call. Below the starting stage the button is left as it was.
void ScreenMain::RefreshRace() {
    const GameSettings& settings = GameManager::Instance().GameSetting();
    PlayerInfo& player = PlayerInfo::Instance();
    _isRaceEventStarted = false;
    if (player.InGameStageNum() < settings.startRaceEventStage) return;

    bool isInTheLead = false;
    if (player.IsRaceEventEnabled()) {
        player.RefreshRaceEvent();
        // Must be read before SetFinishRaceEvent, which resets the race that this place belongs
        // to.
        isInTheLead = HasPrizePlace();
        if (SetFinishRaceEvent() && !isInTheLead) _isRaceEventFinish = true;
    } else {
        // Widened to 64 bits so that the sum cannot overflow an int. With a start stage of 40 and
        // a distance of 10, stage 49 is too early and stage 50 is enough.
        const auto nextStart =
            std::int64_t{player.RaceEventStartStage()} + settings.raceEventRestartStageDistance;
        _isRaceEventStarted = nextStart <= player.InGameStageNum() && IsServerClockConnected();
        if (_isRaceEventStarted) player.SetRaceEvent();
    }
    _btnRaceEvent->GetNode().SetActive(player.IsRaceEventEnabled());
    if (isInTheLead && player.IsRaceEventEnabled()) _btnRaceEvent->ShowEventAlert(kAlertOwnPlace);
}

bool ScreenMain::SetFinishRaceEvent() {
    GameManager& game = GameManager::Instance();
    PlayerInfo& player = PlayerInfo::Instance();
    if (game.UnixTime() < player.RaceEventLimitTime() && !player.IsRaceEventFinish()) return false;
    // The prize is looked up by rank, so it has to be paid before the reset.
    if (HasPrizePlace()) SetReward(game.GetRaceEventReward(player.GetRaceEventRank(0)), true);
    player.ResetRaceEvent();
    return true;
}

void ScreenMain::ShowRacePopup() {
    const bool hasPrize = HasPrizePlace();
    if (!SetFinishRaceEvent()) return Open(UIScreens::POPUP_RACE);

    // Open does the sound and the nudge reset for a running race; this path has to do both itself.
    SoundManager::PlaySound(_soundButton);
    if (!hasPrize) UIManager::Instance().ShowPopup(UIScreens::POPUP_RACE_FINISH, true);
    _btnRaceEvent->GetNode().SetActive(PlayerInfo::Instance().IsRaceEventEnabled());
    ResetNudgeTime();
}

void ScreenMain::RefreshPackages() {
    GameManager& game = GameManager::Instance();
    PlayerInfo& player = PlayerInfo::Instance();
    const int stage = player.InGameStageNum();
    _isCheerUpPackageEnabled = false;

    if (player.IsCheerUpPackagePurchased()) {
        if (stage >= game.GameSetting().startTimePackageStage) {
            const int limit = player.TimePackageLimitTime();
            // A package without a limit must not be compared with the clock. Discarding comes
            // before the start check, so one visit can drop a lapsed package and start the next.
            if (limit != PlayerInfo::kNoTimePackage && game.UnixTime() >= limit) player.DiscardTimePackage();
            if (game.UnixTime() >= player.TimePackageStartAbleTime()) player.StartTimePackage();
            // TimePackageButton hides itself while this is false, so it is set before the button
            // is activated below.
            player.IsTimePackageButtonVisible = player.IsTimePackageEnable();
        }
    } else if (stage >= game.GameSetting().startCheerUpPackageStage && !player.IsCheerUpPackageStarted()) {
        player.SetIsCheerUpPackageStarted(true);
        _isCheerUpPackageEnabled = true;
        game.LogEvent("EventPackage", {{"EventPackageActiveStageNo5", std::to_string(stage)}});
    }
    _btnCheerUpPackage->SetActive(player.IsCheerUpPackageEnabled());
    _btnTimePackage->SetActive(player.IsTimePackageEnable());
}

}  // namespace gh
