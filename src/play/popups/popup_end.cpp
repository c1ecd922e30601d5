/*
 * Shows the result of a won stage and leads on to the next stage or home. On opening it fills in
 * the stage, the stars, the streak and three event notices, and may ask for a review a frame
 * later. Each notice is reduced to one text id, which decides its emblem, its text and whether the
 * shared news mark is lit. Both ways out pass through BeginLeaving and, outside a level test's
 * exit, through ShowInterstitial before the scene or popup changes.
 */
#include "play/popups/popup_end.h"

#include "core/game/game_manager.h"
#include "core/profile/player_info.h"
#include "core/texts/xml_localization.h"
#include "core/ui/screens/ui_manager.h"
#include "core/ui/sound/sound_manager.h"
#include "engine/draw/drawables/image.h"
#include "engine/template/declaration.h"
#include "engine/text/text.h"
#include "play/hud/level_skins.h"
#include "play/popups/popup_retry.h"
#include "play/popups/rules/stage_rewards.h"
#include "play/qel_stage_manager.h"
#include "services/admob_manager.h"

namespace gh {
namespace {

// These three ids double as states: kNoNews is what Notice::Show compares with, so any other id
// counts as news.
constexpr TEXT_TYPE kRewardReady = TEXT_TYPE::INGAME_END_ITEM_GET;
constexpr TEXT_TYPE kNewEvent = TEXT_TYPE::INGAME_END_NEW_START;
constexpr TEXT_TYPE kNoNews = TEXT_TYPE::INGAME_END_ITEM_NONE;

// The stage after which to ask for a review, by how often that has been done.
constexpr std::array kReviewStages{10, 15};
constexpr float kLeavingSeconds = 0.4f;

// A reward that can be collected goes before a new event that can be started.
TEXT_TYPE BlockBreakNews(const PlayerInfo& player) {
    if (player.IsBlockBreakRewardAble()) return kRewardReady;
    return player.IsBlockBreakMissionStartAble() ? kNewEvent : kNoNews;
}

TEXT_TYPE RaceNews(PlayerInfo& player) {
    const int outcome = player.IsRaceEventRewardAble();
    // A result of 0 or more means that a race has ended: 1 has a reward to collect, any other just
    // says that it is finished. Below 0 the question is whether a new race can start.
    if (outcome >= 0) return outcome == 1 ? kRewardReady : TEXT_TYPE::RACE_FINISH;

    const GameSettings& settings = GameManager::Instance().GameSetting();
    // Widened before adding, so a large start stage cannot overflow. With a last start at 30, a
    // distance of 10 and a first event stage of 20, the next race is due from stage 40.
    const std::int64_t restart =
        std::int64_t{player.RaceEventStartStage()} + settings.raceEventRestartStageDistance;
    const bool isDue =
        player.InGameStageNum() >= std::max<std::int64_t>(settings.startRaceEventStage, restart);
    return isDue && !player.IsRaceEventEnabled() && IsServerClockConnected() ? kNewEvent : kNoNews;
}

}  // namespace

void PopupEnd::Notice::Declare(Declaration<Notice>& d) {
    d.Field("image", &Notice::image);
    d.Field("active", &Notice::active);
    d.Field("inactive", &Notice::inactive);
    d.Field("text", &Notice::text);
    d.Field("alert", &Notice::alert);
}

// The text is set without news too, so the panel has something to say when it is opened.
bool PopupEnd::Notice::Show(TEXT_TYPE state) const {
    image->sprite = state == kNoNews ? inactive : active;
    text->SetText(XmlLocalization::GetValue(state));
    return state != kNoNews;
}

void PopupEnd::Declare(Declaration<PopupEnd>& d) {
    d.Base<StreakPopup>();
    d.Field("_medal", &PopupEnd::_medal);
    d.Field("_blockBreak", &PopupEnd::_blockBreak);
    d.Field("_goldPass", &PopupEnd::_goldPass);
    d.Field("_goNotice", &PopupEnd::_goNotice);
    d.Field("_stars", &PopupEnd::_stars);
    d.Field("_acStar", &PopupEnd::_acStar);
    d.Handler("OnClickNextButton", &PopupEnd::OnClickMainButton);
    d.Handler("OnClickExitButton", &PopupEnd::OnClickExitButton);
    d.Handler("ShowMedalDesc", &PopupEnd::ShowMedalDesc);
    d.Handler("ShowBlockBreakDesc", &PopupEnd::ShowBlockBreakDesc);
    d.Handler("ShowGoldPassDesc", &PopupEnd::ShowGoldPassDesc);
    d.Handler("HideAllSubContentDesc", &PopupEnd::HideAllSubContentDesc);
}
GH_COMPONENT(PopupEnd);

void PopupEnd::OnShown() {
    StreakPopup::OnShown();
    SoundManager::PlaySound(_acStar);
    const PlayerInfo& player = PlayerInfo::Instance();
    const int level = StageLevel(GameManager::Instance().LoopPreviouseStageNum());
    ShowStage(player.InGameStageNum(), level);
    ShowOnly(_stars, level);

    const int streak = player.InGameWinStreakNum();
    // Streaks count from 1 but the display from 0, so a streak of 3 shows entry 2. A streak of 0,
    // or one beyond the longest shown, leaves the choice to ShownStreak().
    ShowStreak(streak > 0 && streak <= kLongestShownStreak ? streak - 1 : ShownStreak());
    ShowNotices();

    const int asked = player.ReviewVisibleCount();
    // The range is checked before the array is read. A player not yet asked is asked at 10, one
    // asked once at 15, and after two times no entry is left.
    if (asked >= 0 && asked < std::ssize(kReviewStages) && player.InGameStageNum() == kReviewStages[asked]) {
        StartRoutine(ShowReview());
    }
}

void PopupEnd::ShowNotices() {
    PlayerInfo& player = PlayerInfo::Instance();
    // Each result is stored before they are combined. Calling Show inside the || would stop at the
    // first news and leave the later notices undrawn.
    const bool isPassNews = _goldPass.Show(player.IsGoldpassRewardAble() ? kRewardReady : kNoNews);
    const bool isBlockBreakNews = _blockBreak.Show(BlockBreakNews(player));
    const bool isRaceNews = _medal.Show(RaceNews(player));
    _goNotice->SetActive(isPassNews || isBlockBreakNews || isRaceNews);
}

Routine PopupEnd::ShowReview() {
    // The wait lets the opening of this popup finish before another is shown.
    co_await NextFrame{};
    UIManager::Instance().ShowPopup(UIScreens::POPUP_REVIEW, false, 1);
}

void PopupEnd::OnClickMainButton() {
    if (BeginLeaving()) StartRoutine(GoToNextStage());
}

void PopupEnd::OnClickExitButton() {
    if (!BeginLeaving()) return;
    // A level test goes straight to its next stage, without the ad and the delay.
    if (IsLevelTest()) {
        Close();
        LoadNextTestStage();
    } else {
        StartRoutine(GoHome());
    }
}

Routine PopupEnd::ShowInterstitial() {
    PlayClick();
    HideBanner();
    const PlayerInfo& player = PlayerInfo::Instance();
    const std::int64_t wonStage = std::int64_t{player.InGameStageNum()} - 1;
    const int cycle = Design().ADCycle();
    // The cycle is tested before the remainder, since dividing by 0 is undefined. With a stage
    // number of 21, a start stage of 10 and a cycle of 5, 20 is past the start and divides evenly,
    // so the ad is shown; at 22 it is not.
    if (!player.IsPurchased() && wonStage >= Design().ADStartStage() && cycle > 0 && wonStage % cycle == 0) {
        AdmobManager::Instance().ShowInterstitial();
    }
    // Applies with or without an ad, so both ways out take at least this long.
    co_await Seconds(kLeavingSeconds);
}

Routine PopupEnd::GoToNextStage() {
    co_await ShowInterstitial();
    // Done after the wait, so the old stage lasts until the player really leaves. Find may give
    // nothing, and then there is nothing to dispose of.
    if (QelStageManager* manager = QelStageManager::Find()) manager->Dispose();
    UIManager::Instance().ShowPopup(UIScreens::POPUP_RETRY, true, PopupRetry::kStart,
                                    PopupRetry::kFromResult);
}

Routine PopupEnd::GoHome() {
    co_await ShowInterstitial();
    GoToMainScene();
}

void PopupEnd::HideAllSubContentDesc() {
    for (const Notice* notice : {&_medal, &_blockBreak, &_goldPass}) notice->alert->SetActive(false);
}

bool PopupEnd::Backkey() {
    // The key is reported as handled even when it does nothing, so a press during leaving goes no
    // further.
    if (!IsWaitingForAnswer()) return true;
    // An open panel takes the first press; the next one then leaves.
    if (_medal.alert->IsActive() || _blockBreak.alert->IsActive() || _goldPass.alert->IsActive()) {
        HideAllSubContentDesc();
    } else {
        OnClickExitButton();
    }
    return true;
}

}  // namespace gh
