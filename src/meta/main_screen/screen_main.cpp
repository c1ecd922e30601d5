/*
 * Runs the main screen: its buttons, the idle nudges and the switch between the normal view and
 * house editing. OnShown refreshes everything a visit can have changed, while OnStep drains work
 * that is left in GameManager as a reward queue or a flag. Entering and leaving the edit mode both
 * pass through SetEditMode, and the in-app popup permission is withdrawn and given back around it.
 * The touch block and the reward panel together count as presenting, which holds back the back key
 * and the nudges.
 */
#include "meta/main_screen/screen_main.h"

#include <limits>

#include "core/game/design_data.h"
#include "core/game/game_manager.h"
#include "core/profile/player_info.h"
#include "core/ui/screens/ui_manager.h"
#include "core/ui/sound/sound_manager.h"
#include "engine/animation/keyframes/animator.h"
#include "engine/draw/drawables/image.h"
#include "engine/template/declaration.h"
#include "engine/text/text.h"
#include "home/house/housing_manager.h"
#include "meta/block_break/block_break_mission_icon.h"
#include "meta/currency/currency_effect.h"
#include "meta/gold_pass/gold_pass_icon.h"
#include "meta/help/popup_help.h"
#include "meta/race/race_event_button.h"
#include "meta/rewards/reward_panel.h"
#include "meta/safe_box/safebox_button.h"

namespace gh {
namespace {

// So far back that no idleness reaches a second nudge.
constexpr float kNudgePlayed = std::numeric_limits<int>::min();
// The value of HousingOpenScenarioIndex until OpenRoomRoutine stores the first room's index.
constexpr int kHouseNeverOpened = -1;

}  // namespace

// The strings are not checked against the members by the compiler, so a renamed member or handler
// needs its string looked at by hand.
void ScreenMain::Declare(Declaration<ScreenMain>& d) {
    d.Base<UIScreen>();
    d.Field("_mainUI", &ScreenMain::_mainUI);
    d.Field("_housingUI", &ScreenMain::_housingUI);
    d.Field("_goTouchBlock", &ScreenMain::_goTouchBlock);
    d.Field("_stageNumText", &ScreenMain::_stageNumText);
    d.Field("_btnPlay", &ScreenMain::_btnPlay);
    d.Field("_txtPlay", &ScreenMain::_txtPlay);
    d.Field("_playOutlines", &ScreenMain::_playOutlines);
    d.Field("_animator", &ScreenMain::_animator);
    d.Field("_rewardPanel", &ScreenMain::_rewardPanel);
    d.Field("_housing", &ScreenMain::_housing);
    d.Field("_eftStar", &ScreenMain::_eftStar);
    d.Field("_eftGold", &ScreenMain::_eftGold);
    d.Field("_txtGoldNum", &ScreenMain::_txtGoldNum);
    d.Field("_btnBlockBreakMission", &ScreenMain::_btnBlockBreakMission);
    d.Field("_btnGoldPass", &ScreenMain::_btnGoldPass);
    d.Field("_btnRaceEvent", &ScreenMain::_btnRaceEvent);
    d.Field("_btnSafebox", &ScreenMain::_btnSafebox);
    d.Field("_btnCheerUpPackage", &ScreenMain::_btnCheerUpPackage);
    d.Field("_btnTimePackage", &ScreenMain::_btnTimePackage);
    d.Field("_goTwkPortal", &ScreenMain::_goTwkPortal);
    d.Field("_btnStarShop", &ScreenMain::_btnStarShop);
    d.Field("_goNudgeStart", &ScreenMain::_goNudgeStart);
    d.Field("_goNudgeHousing", &ScreenMain::_goNudgeHousing);
    d.Field("_soundContentIconCreate", &ScreenMain::_soundContentIconCreate);
    d.Field("_soundContentIconIn", &ScreenMain::_soundContentIconIn);
    d.Field("_soundEditChange", &ScreenMain::_soundEditChange);

    d.Handler("StartGame", &ScreenMain::StartGame);
    d.Handler("ShowSetting", &ScreenMain::ShowSetting);
    d.Handler("ShowShop", &ScreenMain::ShowShop);
    d.Handler("ShowStarShop", &ScreenMain::ShowStarShop);
    d.Handler("ShowStarHelp", &ScreenMain::ShowStarHelp);
    d.Handler("ShowCareerPopup", &ScreenMain::ShowCareerPopup);
    d.Handler("ShowBlockBreakPopup", &ScreenMain::ShowBlockBreakPopup);
    d.Handler("ShowGoldPassPopup", &ScreenMain::ShowGoldPassPopup);
    d.Handler("ShowCheerUpPackage", &ScreenMain::ShowCheerUpPackage);
    d.Handler("ShowTimePackage", &ScreenMain::ShowTimePackage);
    d.Handler("ShowSafebox", &ScreenMain::ShowSafebox);
    d.Handler("ShowRacePopup", &ScreenMain::ShowRacePopup);
    d.Handler("ShowRankPopup", &ScreenMain::ShowRankPopup);
    d.Handler("BtnShowHousingEdit", &ScreenMain::BtnShowHousingEdit);
    d.Handler("ShowTarnwick", &ScreenMain::ShowTarnwick);
}
GH_COMPONENT(ScreenMain);

void ScreenMain::OnShown() {
    PlayerInfo& player = PlayerInfo::Instance();
    SoundManager::PlayBGM(DesignData::Instance().MainBGM);
    _goTwkPortal->SetActive(true);
    // With a room chosen, each showing returns to the main view, so an edit mode left open earlier
    // does not carry over.
    if (player.HousingRoomIndex() >= 0) {
        _mainUI->SetActive(true);
        HousingManager::Instance().IsHousingEditAble = false;
    }
    ResetNudgeTime();
    player.ApplyPendingBoostTime();
    RefreshPlayButton();
    StartEvents();
    RefreshStarShopBtn();
}

void ScreenMain::OnStarted() {
    GameManager::Instance().IsTitleLoadFinish = true;
    UIManager::Instance().RegistScreen(UIScreens::SCREEN_MAIN, *this);
    // The arrival lifts the touch block, so it must start even if the room cannot be drawn.
    CallGuarded([this] { _housing->SetRoom(PlayerInfo::Instance().HousingRoomIndex()); });
    StartRoutine(Effect());
}

void ScreenMain::OnStep() {
    GameManager& game = GameManager::Instance();
    // Polled, so rewards pushed straight into the queue are presented too and not just those that
    // came through SetReward.
    if (!game.Rewards.empty()) _rewardPanel->StartRewardCoroutine();
    // The flag is cleared as it is read, so one request starts one routine even though this runs
    // on each step.
    if (std::exchange(game.IsRoomFirstOpen, false)) StartRoutine(OpenRoomRoutine());
    StepNudges();
}

void ScreenMain::OnDestroyed() {
    UIScreen::OnDestroyed();
    // The star help starts a stage straight from the edit mode, in which purchases are not presented.
    GameManager::Instance().IsInappPopupAble = true;
}

void ScreenMain::SetReward(const std::vector<RewardInfo>& rewards, bool isAddReward) {
    // Credited before the presentation, so the payment does not depend on the panel finishing.
    // With false the rewards are only shown, and crediting them is up to the caller.
    if (isAddReward) PlayerInfo::Instance().AddReward(rewards);
    GameManager::Instance().Rewards.push(rewards);
    _rewardPanel->StartRewardCoroutine();
}

void ScreenMain::SetReward(const RewardInfo& reward, bool isAddReward) {
    SetReward(std::vector{reward}, isAddReward);
}

bool ScreenMain::IsBlockTouch() const {
    return _goTouchBlock->IsActive();
}

void ScreenMain::SetBlockTouch(bool isBlocked) {
    _goTouchBlock->SetActive(isBlocked);
}

bool ScreenMain::IsPresenting() const {
    return IsBlockTouch() || _rewardPanel->GetNode().IsActive();
}

// Returns true on each path, even where the key does nothing. Leaving the edit mode this way also
// saves, through HideHousingEdit.
bool ScreenMain::Backkey() {
    if (GameManager::Instance().IsTutorial || IsPresenting()) return true;
    if (_housingUI->IsActiveInTree()) {
        HideHousingEdit(true);
    } else {
        UIManager::Instance().ShowPopup(UIScreens::POPUP_QUIT_APPLICATION, true);
    }
    return true;
}

// --- Buttons

void ScreenMain::Open(std::string_view popupName, int extra1) {
    SoundManager::PlaySound(_soundButton);
    UIManager::Instance().ShowPopup(popupName, true, extra1);
    // A tap counts as activity, so the idle clock starts over and a nudge on display is taken
    // away.
    ResetNudgeTime();
}

void ScreenMain::ShowStarHelp() {
    Open(UIScreens::POPUP_HELP, static_cast<int>(HelpType::Star));
}

// Does not go through Open, so the idle clock and a nudge on display stay as they are.
void ScreenMain::ShowTarnwick() {
    SoundManager::PlaySound(_soundButton);
    UIManager::Instance().ShowPopup(UIScreens::POPUP_TWK, true);
}

void ScreenMain::RefreshStarShopBtn() {
    HousingManager& house = HousingManager::Instance();
    house.LoadData();
    // Shows once the open room index has passed the last room. With 5 rooms, an index of 4 keeps
    // the button hidden and 5 shows it.
    _btnStarShop->SetActive(PlayerInfo::Instance().HousingOpenRoomIndex() >= house.RoomCount());
}

void ScreenMain::RefreshPlayButton() {
    GameManager& game = GameManager::Instance();
    const auto& stages = game.StageInfos();
    // A negative number turns into a huge one in the cast and fails the size check below, so one
    // comparison covers both ends. An unlisted stage falls back to level 0.
    const auto stage = static_cast<std::size_t>(game.LoopStageNum());
    const bool isListed = game.LevelDesignSettings().IsUseMainScene() && stage < stages.size();
    const auto level = static_cast<std::size_t>(isListed ? stages[stage].Level : 0);

    const std::vector<Sprite>& faces = DesignData::Instance().BtnPlaySprite;
    // The face and the outline change together or not at all: a level missing from either list
    // leaves the button as it looks now.
    if (level < faces.size() && level < _playOutlines.size()) {
        _btnPlay->sprite = faces[level];
        _txtPlay->outlineColor = _playOutlines[level];
    }
    // Stages count from 0 and are shown from 1. The sum is made in 64 bits, so the largest int
    // does not overflow.
    _stageNumText->SetText(std::to_string(std::int64_t{PlayerInfo::Instance().InGameStageNum()} + 1));
}

void ScreenMain::StepNudges() {
    const GameSettings& settings = GameManager::Instance().GameSetting();
    // The limit stage itself still gets nudges.
    if (PlayerInfo::Instance().InGameStageNum() > settings.nudgeLimitStageNum) return;
    // Pauses the idle clock without resetting it: 3 seconds gathered before a popup still count
    // after it, unless something calls ResetNudgeTime.
    if (IsPresenting() || UIManager::Instance().IsEnabledPopup()) return;

    _nudgeTime += DeltaTime();
    const auto nudgeAfter = [this](int idleSeconds, Node& effect) {
        if (_nudgeTime < static_cast<float>(idleSeconds)) return;
        // A float this far from 0 has steps of 128 or more, so adding a frame's time leaves it
        // unchanged. Only ResetNudgeTime arms the nudges again.
        _nudgeTime = kNudgePlayed;
        effect.SetActive(true);
    };
    // One nudge at most plays per idle spell, because the first to play pushes the clock back for
    // both. With 5 seconds for housing and 10 for start, the house wins when something can be
    // bought; otherwise start plays at 10. On a tie the house goes first.
    if (_housing->IsBuyAble()) nudgeAfter(settings.nudgeHousingBtnTime, *_goNudgeHousing);
    nudgeAfter(settings.nudgeStartBtnTime, *_goNudgeStart);
}

void ScreenMain::ResetNudgeTime() {
    _nudgeTime = 0;
    _goNudgeStart->SetActive(false);
    _goNudgeHousing->SetActive(false);
}

// --- The house

void ScreenMain::BtnShowHousingEdit() {
    PlayerInfo& player = PlayerInfo::Instance();
    // The first opening does not enter the edit mode here. It picks room 0 and raises a flag, and
    // OnStep then starts OpenRoomRoutine, which enters it and begins the story.
    if (player.HousingOpenScenarioIndex() != kHouseNeverOpened) return ShowHousingEdit();
    player.SetHousingRoomIndex(0);
    GameManager::Instance().IsRoomFirstOpen = true;
}

// Keeps the animation and IsHousingEditAble in step, so a change of mode should come through here
// and not set one of them alone.
void ScreenMain::SetEditMode(bool isEditing) {
    SoundManager::PlaySound(_soundButton);
    SoundManager::PlaySound(_soundEditChange);
    _animator->Play(isEditing ? "HousingUI_On" : "MainUI_On");
    HousingManager::Instance().IsHousingEditAble = isEditing;
    ResetNudgeTime();
}

void ScreenMain::ShowHousingEdit() {
    // Stays off until HideHousingEdit sets it again or the screen is destroyed.
    GameManager::Instance().IsInappPopupAble = false;
    _housing->SetIconDisplayType(Housing::IconDisplayType::InstallOnly);
    SetEditMode(true);
}

// The caller decides whether in-app popups may appear again; the back key passes true. The house
// is saved on each exit.
void ScreenMain::HideHousingEdit(bool isInappPopupAble) {
    GameManager::Instance().IsInappPopupAble = isInappPopupAble;
    _housing->SetIconDisplayType(Housing::IconDisplayType::None);
    SetEditMode(false);
    PlayerInfo::Instance().CloudSave({.items = true, .housing = true, .others = true});
}

Routine ScreenMain::OpenRoomRoutine() {
    ShowHousingEdit();
    // Leaving the edit mode before the story begins would start the tutorial without its icons.
    _goTouchBlock->SetActive(true);
    co_await Seconds(0.5);
    _goTouchBlock->SetActive(false);

    GameManager& game = GameManager::Instance();
    PlayerInfo& player = PlayerInfo::Instance();
    // Has to be tested before the index is overwritten below, since that erases the sign of a
    // first opening.
    if (player.HousingOpenScenarioIndex() == kHouseNeverOpened) {
        game.IsTutorial = true;
        game.TutorialStep = 2;
        player.TutorialStep = 1;
    }
    // Stored before the story is shown, so from now on the house button leads straight to the edit
    // mode.
    player.SetHousingOpenScenarioIndex(player.HousingRoomIndex());

    HousingManager& house = HousingManager::Instance();
    // Without data for the room there is no story: the icons stay as they are and the screen
    // remains in the edit mode.
    if (const HousingRoom* room = house.GetRoomData(house.CurrentRoomId())) {
        house.SetFurnitureIcon(false);
        UIManager::Instance().ShowPopup(UIScreens::POPUP_SCENARIO, true, room->StartScenarioId);
    }
}

}  // namespace gh
