/*
 * Prepares the popup that stands before an attempt, for a fresh start or for a retry after a loss.
 * SetExtraValue settles the mode and shows what both modes share, then InitStart or InitRetry
 * fills in goals and streak, and the booster buttons come last because they need the
 * recommendation found on the way. Setting it up for a retry also writes to the player's profile,
 * so it is more than display. The main and exit buttons both have to pass BeginLeaving before they
 * load, close or change scene.
 */
#include "play/popups/popup_retry.h"

#include "core/constants/constant_data.h"
#include "core/game/design_data.h"
#include "core/game/game_manager.h"
#include "core/profile/player_info.h"
#include "core/texts/xml_localization.h"
#include "core/ui/rewards/reward_group.h"
#include "core/ui/screens/ui_manager.h"
#include "core/ui/sound/sound_manager.h"
#include "engine/draw/drawables/image.h"
#include "engine/template/declaration.h"
#include "engine/text/text.h"
#include "play/hud/level_skins.h"
#include "play/popups/rules/stage_goals.h"
#include "play/popups/rules/stage_rewards.h"
#include "play/popups/widgets/boost_item_button.h"
#include "play/qel_stage_manager.h"
#include "turn/qel_stage.h"

namespace gh {
namespace {

constexpr int kBoosterTutorialStage = 5;
// The first stage starts straight from the title, so the second is the first that this popup starts.
constexpr int kFirstStartedStage = 1;
constexpr int kStreakHelpPage = 6;
constexpr Color kHardInk{194 / 255.0f, 85 / 255.0f, 26 / 255.0f, 1};

struct RewardPreview {
    int icon;
    std::string text;
};

std::string PlusText(int amount) {
    return "+" + std::to_string(amount);
}

// The icon is a place in _rewardIcon. Medals go through StageMedals, which may replace the slot's
// amount, while keys and stars show the level's multiplier instead of their own amount. Gold falls
// to the default, since ShowRewards gives it a text of its own.
std::optional<RewardPreview> PreviewOf(const RewardInfo& reward, int multiplier) {
    switch (reward.RewardId) {
        case InGameTable::Medal: return RewardPreview{0, TimesText(StageMedals(reward.RewardValue))};
        case InGameTable::BlockBreakPoint: return RewardPreview{1, PlusText(reward.RewardValue)};
        case InGameTable::GoldPassKey: return RewardPreview{2, TimesText(multiplier)};
        case InGameTable::Star: return RewardPreview{3, TimesText(multiplier)};
        default: return std::nullopt;
    }
}

}  // namespace

void PopupRetry::MissionUI::Declare(Declaration<MissionUI>& d) {
    d.Field("slot", &MissionUI::slot);
    d.Field("missionImage", &MissionUI::missionImage);
    d.Field("missionNumText", &MissionUI::missionNumText);
    d.Field("missionCheckImage", &MissionUI::missionCheckImage);
    d.Field("missionFailImage", &MissionUI::missionFailImage);
}

void PopupRetry::Declare(Declaration<PopupRetry>& d) {
    d.Base<StreakPopup>();
    d.Field("_missionUI", &PopupRetry::_missionUI);
    d.Field("_boostUI", &PopupRetry::_boostUI);
    d.Field("_mainText", &PopupRetry::_mainText);
    d.Field("_buttonText", &PopupRetry::_buttonText);
    d.Field("_missionBackground", &PopupRetry::_missionBackground);
    d.Field("_helpButton", &PopupRetry::_helpButton);
    d.Field("_mascot", &PopupRetry::_mascot);
    d.Field("_goTutorial", &PopupRetry::_goTutorial);
    d.Field("_goBoost", &PopupRetry::_goBoost);
    d.Field("_tLevelFail", &PopupRetry::_tLevelFail);
    d.Field("_soundFail", &PopupRetry::_soundFail);
    d.Field("_rewardGroup", &PopupRetry::_rewardGroup);
    d.Field("_rewardInfoBackground", &PopupRetry::_rewardInfoBackground);
    d.Field("_rewardTagImage", &PopupRetry::_rewardTagImage);
    d.Field("_rewardTagSprite", &PopupRetry::_rewardTagSprite);
    d.Field("_rewardText", &PopupRetry::_rewardText);
    d.Field("_rewardMulNumText", &PopupRetry::_rewardMulNumText);
    d.Field("_rewardGoldNumText", &PopupRetry::_rewardGoldNumText);
    d.Field("_rewardButton", &PopupRetry::_rewardButton);
    d.Field("_rewardIcon", &PopupRetry::_rewardIcon);
    d.Handler("OnClickRetryButton", &PopupRetry::OnClickMainButton);
    d.Handler("OnClickExitButton", &PopupRetry::OnClickExitButton);
    d.Handler("OnClickHelpButton", &PopupRetry::OnClickHelpButton);
    d.Handler("OnClickBackgroundImage", &PopupRetry::OnClickBackgroundImage);
}
GH_COMPONENT(PopupRetry);

void PopupRetry::SetExtraValue(int extra1, int extra2) {
    // Every value but 0 counts as a start, which keeps the mode usable as an index into the lists
    // by mode.
    _extraValue = extra1 == kRetry ? kRetry : kStart;
    _extra2Value = extra2;
    const bool isStart = _extraValue == kStart;
    const int level = StageLevel(GameManager::Instance().LoopStageNum());

    for (const auto* byMode : {&_mainText, &_buttonText, &_missionBackground}) ShowOnly(*byMode, _extraValue);
    _helpButton->SetActive(isStart);
    _rewardGroup->SetActive(isStart && level > 0);
    _mascot->SetActive(isStart && level == 0);
    // Ends a tutorial that still shows from an earlier set-up, before InitStart may begin one;
    // with none showing it does nothing.
    OnClickBackgroundImage();
    // The stage number is kept from zero and shown from one, so 5 appears as 6.
    ShowStage(Saturate(std::int64_t{PlayerInfo::Instance().InGameStageNum()} + 1), level);

    // No button has index -1, so a retry marks no booster as recommended.
    int recommended = -1;
    if (isStart) {
        recommended = InitStart(level);
    } else {
        InitRetry();
    }
    for (int i = 0; i < std::ssize(_boostUI); ++i)
        _boostUI[i]->InitBoostButton(*this, i, _extraValue, i == recommended);
}

int PopupRetry::InitStart(int level) {
    PlayerInfo& player = PlayerInfo::Instance();
    // This happens once: the last tutorial is raised to 4 below, and the next time 4 < 4 fails.
    if (player.InGameStageNum() == kBoosterTutorialStage &&
        player.LastTutorial() < kBoosterTutorialStage - 1) {
        // One short of this stage, whose own tutorial is still to come.
        player.SetLastTutorial(kBoosterTutorialStage - 1);
        StartTutorial();
    }

    GameManager& game = GameManager::Instance();
    // A stage file that is refused gives an empty list, and ShowMissions then hides all its slots.
    const std::vector<MissionInfo> missions = LoadMissionData(game.LoopStageNum());
    ShowMissions(missions);
    ShowStreak(ShownStreak());
    // Indexed by level, so StageLevel has to stay within 0 to 2; at() throws beyond that.
    constexpr std::array kHeadings{TEXT_TYPE::MISSION_GOAL, TEXT_TYPE::HARD, TEXT_TYPE::VERY_HARD};
    _mainText.at(kStart)->Get<Text>()->SetText(XmlLocalization::GetValue(kHeadings.at(level)));

    game.LoadingHintImageIndex = level > 0 ? GetShowItemRecommendIndex(missions) : -1;
    // A normal level recommends the first booster without looking at the nudges. Its rewards are
    // not filled in, as their group is hidden at level 0.
    if (level == 0) return 0;
    ShowRewards(level);
    return RecommendedBooster(missions);
}

void PopupRetry::InitRetry() {
    SoundManager::PlaySound(_soundFail);
    if (const QelStage* stage = FindStage()) {
        ShowMissions(stage->StageInformation().Missions, stage->IsMissionClear());
    }
    // A level test shows the streak but counts no loss.
    ShowStreak(IsLevelTest() ? ShownStreak() : CountLoss());
}

// Reads the game's copy of the streak and writes the profile's, leaving the copy as it is. A
// streak of 3 stores 0 and returns 3, for the gauge to run down from; a streak of -2 stores -3 and
// returns 0.
int PopupRetry::CountLoss() {
    const int streak = GameManager::Instance().StageWinningStreakNum;
    PlayerInfo& player = PlayerInfo::Instance();
    // Losses in a row count down below zero.
    if (IsStreakCounted()) player.SetInGameWinStreakNum(streak > 0 ? 0 : Saturate(std::int64_t{streak} - 1));
    player.CloudSave({.items = true, .others = true});
    return std::max(streak, 0);
}

void PopupRetry::ShowMissions(std::span<const MissionInfo> missions, const std::vector<bool>& isMet) {
    // An empty isMet means that the attempt is still ahead, and isOver then keeps at() below from
    // being reached. Otherwise isMet needs an entry for each mission shown.
    const bool isOver = !isMet.empty();
    for (std::size_t i = 0; i < _missionUI.size(); ++i) {
        const MissionUI& ui = _missionUI[i];
        ui.slot->SetActive(i < missions.size());
        if (i >= missions.size()) continue;
        const MissionInfo& mission = missions[i];
        ui.missionImage->sprite =
            DesignData::Instance().GetMissionSprite(mission.MissionType, ToInt(mission.TargetJewelry));
        ui.missionNumText->SetText(std::to_string(mission.GoalValue));
        ui.missionNumText->GetNode().SetActive(!isOver);
        ui.missionCheckImage->SetActive(isOver && isMet.at(i));
        ui.missionFailImage->SetActive(isOver && !isMet.at(i));
    }
}

void PopupRetry::ShowRewards(int level) {
    // Needs a level of 1 or more, because the tag sprite is found at level - 1. Level 1 gives a
    // multiplier of 2 and the first tag, level 2 gives 3 and the second.
    const int multiplier = level + 1;
    _rewardTagImage->sprite = _rewardTagSprite.at(level - 1);
    _rewardText->color = _rewardMulNumText->color = level == 1 ? kHardInk : kWhite;
    _rewardMulNumText->SetText(TimesText(multiplier));
    // Gold reads +0 unless one of the rewards below replaces it.
    _rewardGoldNumText->SetText(PlusText(0));

    std::size_t shown = 0;
    for (const RewardInfo& reward : StageRewards()) {
        if (reward.RewardId == InGameTable::Gold) _rewardGoldNumText->SetText(PlusText(reward.RewardValue));
        const std::optional<RewardPreview> preview = PreviewOf(reward, multiplier);
        // Rewards without a preview take no button, so the filled ones stay next to each other.
        // When the buttons run out the loop still goes on, since gold may come in a later slot.
        if (!preview || shown == _rewardButton.size()) continue;
        _rewardButton[shown++]->SetReward(_rewardIcon.at(preview->icon), preview->text);
    }
    for (std::size_t i = 0; i < _rewardButton.size(); ++i) _rewardButton[i]->GetNode().SetActive(i < shown);
    // The width is 60 plus 140 for each reward shown: three make 480.
    _rewardInfoBackground->SetSize({static_cast<float>(shown) * 140 + 60, 157});
}

void PopupRetry::SetBoostNum(int index, int num, bool isCick) {
    _boostUI.at(index)->SetBoostNum(num, isCick);
}

bool PopupRetry::IsHint() const {
    return _goTutorial->IsActive();
}

void PopupRetry::StartTutorial() {
    _goTutorial->SetActive(true);
    // The boosters hang under the tutorial node while it shows; OnClickBackgroundImage moves them
    // back.
    _goBoost->SetParent(_goTutorial.Get());
}

void PopupRetry::OnClickBackgroundImage() {
    if (!IsHint()) return;
    // Moved back before the tutorial is switched off, so that the boosters are not left under an
    // inactive node.
    _goBoost->SetParent(_tLevelFail.Get());
    _goTutorial->SetActive(false);
}

void PopupRetry::OnClickMainButton() {
    GameManager& game = GameManager::Instance();
    PlayerInfo& player = PlayerInfo::Instance();
    // The flag is set along with the log, so further presses do not log the start again.
    if (!player.StartStage1() && player.InGameStageNum() == kFirstStartedStage) {
        player.SetStartStage1(true);
        game.LogEvent("StartStage", {{"StartStage", "1"}});
    }
    if (!BeginLeaving()) return;

    // A retry can reload in place only while the scene still has a stage; without one the play
    // scene is loaded anew, as for a start.
    if (_extraValue == kStart || !FindStage()) {
        PlayClick();
        return UIManager::Instance().ChangeScene(ConstantData::SCENE_PLAY);
    }
    Close();
    QelStageManager::Instance().LoadStage(IsLevelTest() ? game.StageNum : game.LoopStageNum());
}

void PopupRetry::OnClickExitButton() {
    if (!BeginLeaving()) return;
    // Opened from the result popup there is no stage to go back to, so leaving means the main
    // scene; from elsewhere closing is enough.
    if (_extraValue == kStart) return _extra2Value == kFromResult ? GoToMainScene() : Close();

    if (QelStageManager* manager = QelStageManager::Find()) manager->IsClickExitBtn = true;
    if (IsLevelTest()) {
        Close();
        return LoadNextTestStage();
    }
    PlayClick();
    HideBanner();
    // CountLoss may have lowered the streak in the profile, while the game's copy still held the
    // earlier value. Giving up brings the two together.
    GameManager::Instance().StageWinningStreakNum = PlayerInfo::Instance().InGameWinStreakNum();
    GoToMainScene();
}

void PopupRetry::OnClickHelpButton() {
    PlayClick();
    UIManager::Instance().ShowPopup(UIScreens::POPUP_HELP, false, kStreakHelpPage);
}

bool PopupRetry::Backkey() {
    if (IsEndEffect() && !IsLevelTest()) HideBanner();
    OnClickExitButton();
    return true;
}

}  // namespace gh
