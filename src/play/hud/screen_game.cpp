/*
 * Drives the screen of a running stage: loading cover, move counter, goals, the fox's animations,
 * lesson overlays and popups. InitUI ties it to a stage manager and may run again on the same
 * screen, so it first clears what the previous stage left. The difficulty set there selects the
 * fox that all later animations play on. Goal calls work on the layout that SetMissionInfoActive
 * last chose. Dimming rests on sibling order: one background node is switched on, and a bar is
 * moved to either side of it.
 */
#include "play/hud/screen_game.h"

#include "board/board_sounds.h"
#include "core/game/design_data.h"
#include "core/game/game_manager.h"
#include "core/profile/player_info.h"
#include "core/ui/screens/ui_manager.h"
#include "core/ui/sound/sound_manager.h"
#include "core/ui/widgets/show_only.h"
#include "engine/animation/frames/sprite_animation.h"
#include "engine/animation/keyframes/animator.h"
#include "engine/draw/drawables/image.h"
#include "engine/effects/particle_system.h"
#include "engine/template/declaration.h"
#include "engine/text/text.h"
#include "play/hud/level_skins.h"
#include "play/hud/widgets.h"
#include "play/popups/popup_retry.h"
#include "play/qel_stage_manager.h"
#include "services/admob_manager.h"
#include "turn/qel_stage.h"

namespace gh {
namespace {

// Where the booster pictures begin in _loadingHintSprite: a LoadingHintImageIndex of 2 shows
// picture 8, and a negative one shows a random picture from the whole list.
constexpr int kFirstBoosterHint = 6;

// The list must not be empty, since no index would then be valid.
template <class T>
int AnyIndexOf(const std::vector<T>& list) {
    return RandomRange(0, static_cast<int>(list.size()));
}

}  // namespace

void ScreenGame::TutoTextStruct::Declare(Declaration<TutoTextStruct>& d) {
    d.Field("Texts", &TutoTextStruct::Texts);
}

void ScreenGame::TutoUIStruct::Declare(Declaration<TutoUIStruct>& d) {
    d.Field("Type", &TutoUIStruct::Type);
    d.Field("GOS", &TutoUIStruct::GOS);
}

void ScreenGame::Declare(Declaration<ScreenGame>& d) {
    d.Base<UIScreen>();
    d.Optional("_cameraParent", &ScreenGame::_cameraParent);
    d.Optional("_renderCamera", &ScreenGame::_renderCamera);
    d.Optional("_tutoCamera", &ScreenGame::_tutoCamera);
    d.Field("_topUI", &ScreenGame::_topUI);
    d.Field("_goBottom", &ScreenGame::_goBottom);
    d.Field("_background", &ScreenGame::_background);
    d.Field("_bottomProp", &ScreenGame::_bottomProp);
    d.Field("_LevelUI", &ScreenGame::_LevelUI);
    d.Field("_spriteAnimation", &ScreenGame::_spriteAnimation);
    d.Field("_IGTMissionChildList", &ScreenGame::_IGTMissionChildList);
    d.Field("_missionMoveText", &ScreenGame::_missionMoveText);
    d.Field("_moveAnimator", &ScreenGame::_moveAnimator);
    d.Field("_itemUI", &ScreenGame::_itemUI);
    d.Field("_recommendItem", &ScreenGame::_recommendItem);
    d.Field("_itemBackground", &ScreenGame::_itemBackground);
    d.Field("_itemTuto", &ScreenGame::_itemTuto);
    d.Field("_itemImage", &ScreenGame::_itemImage);
    d.Field("_itemName", &ScreenGame::_itemName);
    d.Field("_itemExp", &ScreenGame::_itemExp);
    d.Field("_loadingPopup", &ScreenGame::_loadingPopup);
    d.Field("_loadingBackground", &ScreenGame::_loadingBackground);
    d.Field("_loadingSprite", &ScreenGame::_loadingSprite);
    d.Field("_loadingHintSprite", &ScreenGame::_loadingHintSprite);
    d.Field("_tutoText", &ScreenGame::_tutoText);
    d.Field("_tutoUIList", &ScreenGame::_tutoUIList);
    d.Field("_fiveMoveParticle", &ScreenGame::_fiveMoveParticle);
    d.Field("_fiveMoveDesc", &ScreenGame::_fiveMoveDesc);
    d.Field("_fiveMoveBG", &ScreenGame::_fiveMoveBG);
    d.Handler("OnClickItem", &ScreenGame::OnClickItem);
    d.Handler("OnClickCancelItem", &ScreenGame::OnClickCancelItem);
    d.Handler("ShowRetryPopup", &ScreenGame::ShowRetryPopup);
    d.Handler("ShowEndPopup", &ScreenGame::ShowEndPopup);
    d.Handler("ShowInGameSettingPopup", &ScreenGame::ShowInGameSettingPopup);
}
GH_COMPONENT(ScreenGame);

void ScreenGame::OnCreated() {
    UIManager::Instance().RegistScreen("ScreenGame", *this);
    const std::vector<AudioClip>& tunes = DesignData::Instance().BGM;
    SoundManager::PlayBGM(tunes.at(AnyIndexOf(tunes)));

    GameManager& game = GameManager::Instance();
    PlayerInfo& player = PlayerInfo::Instance();
    const int stage = player.InGameStageNum();
    game.LogEvent("StageEnter", {{"StageNo", std::to_string(stage)}});
    // Logged only for a stage beyond the highest recorded one: with 7 on record, entering 5 or 7
    // logs StageEnter alone, while entering 8 logs both events and records 8.
    if (player.StageActivityNumber() < stage) {
        player.SetStageActivityNumber(stage);
        game.LogEvent("StageActivityEnter", {{"StageActivityNo", std::to_string(stage)}});
    }
}

// No other scene leaves room for the banner, however this one is left.
void ScreenGame::OnDestroyed() {
    UIScreen::OnDestroyed();
    // Find may give no manager, and then there is no banner to take down.
    if (AdmobManager* ads = AdmobManager::Find()) ads->BannerView(false);
}

// The manager must be stored before the clean-up, because CloseItemView writes ItemType through
// it.
void ScreenGame::InitUI(QelStageManager& manager) {
    _manager = &manager;
    // A stage loaded in place finds whatever the last one left.
    StopAllRoutines();
    HideFiveMoveDesc();
    CloseItemView();
    // True also forgets the index, so that a later cancel cannot light the last stage's
    // recommendation.
    EndRecommendItem(true);
    SetActiveItemBackground(false);
    ChangeTopUISiblingIndex(0);
    _isUneasy = false;

    GameManager& game = GameManager::Instance();
    SetLevel(StageLevel(game.LoopStageNum()));
    ItemRefresh();
    // GameManager may hold this callback longer than the screen exists, hence the WhileAlive guard
    // around the captured pointer.
    game.ItemRefresh = WhileAlive(this, [this] { ItemRefresh(); });
    // The cover goes up before the start routine begins, so the stage is set up behind it.
    ShowLoadingCover();
    StartRoutine(StageStartRoutine(manager.Stage()));
}

// The level indexes the level nodes, the bottom sprites and the foxes, so each list needs an entry
// for it; InitUI passes 0 to 2. It is stored first because SetIdleSpine picks the fox by it.
void ScreenGame::SetLevel(int level) {
    _level = level;
    ShowOnly(_LevelUI, level);
    _bottomProp->sprite = DesignData::Instance().InGameBottomUISprite.at(level);
    SetIdleSpine();
}

void ScreenGame::ShowLoadingCover() {
    const int booster = GameManager::Instance().LoadingHintImageIndex;
    _loadingBackground->sprite = _loadingSprite.at(AnyIndexOf(_loadingSprite));
    ShowOnly(_loadingHintSprite, booster >= 0 ? kFirstBoosterHint + booster : AnyIndexOf(_loadingHintSprite));
    SetLoadingState(true);
}

void ScreenGame::SetLoadingState(bool isLoading) {
    _loadingPopup->SetActive(isLoading);
    // The banner appears when the cover comes off. Raising the cover does not hide a banner that
    // is already up.
    if (!isLoading) AdmobManager::Instance().BannerView(true);
}

void ScreenGame::SetMove(int movesLeft) {
    // Zero still has the default colour; only a count below it changes.
    _missionMoveText->color = movesLeft < 0 ? Color{0, 0, 0, 1} : Color{};
    _missionMoveText->SetText(std::to_string(movesLeft));
    _moveAnimator->Play("Change");
}

// Takes the number of goals, not an index: 3 shows the layout at index 2. With 0 no layout is
// kept, and the other goal methods must not be called until a positive number is set.
void ScreenGame::SetMissionInfoActive(int missionNum) {
    ShowOnly(_IGTMissionChildList, missionNum - 1);
    _missionLayout = missionNum > 0 ? _IGTMissionChildList.at(missionNum - 1) : Ref<Node>();
}

// The index counts from 0 among the children of the current layout, so those children must stand
// in goal order and each carry a MissionUI.
MissionUI& ScreenGame::Mission(int missionIndex) const {
    return *_missionLayout->Child(missionIndex).Get<MissionUI>();
}

void ScreenGame::SetMissionSprite(int missionIndex, Sprite sprite) {
    Mission(missionIndex).SetSprite(std::move(sprite));
}

void ScreenGame::SetMissionValue(int missionIndex, int missionValue) {
    Mission(missionIndex).SetValue(missionValue);
}

int ScreenGame::GetMissionValue(int missionIndex) const {
    return Mission(missionIndex).Value();
}

Vec2 ScreenGame::GetMissionGoalPosition(int missionIndex) const {
    return Mission(missionIndex).IconPosition();
}

void ScreenGame::StartMissionParticle(int missionIndex) {
    Mission(missionIndex).Celebrate();
    PlayBoardSound(SoundType::MissionGoal);
}

// Only the change from calm to uneasy starts the animation, so repeating true does not restart it.
// False does not cut it short either: the callback in PlayUneasy reads the flag at the end and
// then returns to idling.
void ScreenGame::SetIsUneasy(bool isUneasy) {
    const bool wasUneasy = std::exchange(_isUneasy, isUneasy);
    if (isUneasy && !wasUneasy) PlayUneasy();
}

// Idling is a loop made of callbacks: the first idle animation ends by playing a random other one
// through PlayFox, whose own end comes back here.
void ScreenGame::SetIdleSpine() {
    _spriteAnimation.at(_level)->PlayAnimation(
        "character-idle_01", [this] { PlayFox(fmt::format("character-idle_0{}", RandomRange(2, 5))); });
}

// Once, and then back to idling.
void ScreenGame::PlayFox(std::string animation) {
    _spriteAnimation.at(_level)->PlayAnimation(std::move(animation), [this] { SetIdleSpine(); });
}

void ScreenGame::PlayUneasy() {
    _spriteAnimation.at(_level)->PlayAnimation("character-uneasy", [this] {
        // Read when the animation ends, not when it starts. While the flag is still set, this
        // callback starts nothing new.
        if (!_isUneasy) SetIdleSpine();
    });
}

void ScreenGame::SetActiveItemBackground(bool isActive) {
    _background->SetActive(isActive);
}

void ScreenGame::ChangeTopUISiblingIndex(int index) {
    _topUI->SetSiblingIndex(index);
}

void ScreenGame::ChangBottomUISiblingIndex(int index) {
    _goBottom->SetSiblingIndex(index);
}

// Puts the bar just above the background, or at the bottom of the order. The two must be siblings.
void ScreenGame::LiftAboveBackground(Node& bar, bool isLifted) {
    // Going to 0 first makes the next step land on the right side. With the background at 3 and
    // the bar at 5, this moves the background to 4; the bar then takes 4 and the background slips
    // back to 3, below it. Moving the bar straight from 5 to 3 would push the background to 4,
    // above it.
    bar.SetSiblingIndex(0);
    if (isLifted) bar.SetSiblingIndex(_background->SiblingIndex());
}

// The index picks the lesson and the level one text within it. With isSetBackGround false the
// dimming stays as it is, so texts can be switched while the background remains on.
void ScreenGame::SetTutoDefault(bool isActive, int index, int level, bool isSetBackGround) {
    if (isSetBackGround) SetActiveItemBackground(isActive);
    // A lesson that the template has no words for is still shown, and can still be followed.
    if (index < 0 || index >= std::ssize(_tutoText)) return;
    const std::vector<Ref<Node>>& texts = _tutoText[index].Texts;
    if (level >= 0 && level < std::ssize(texts)) texts[level]->SetActive(isActive);
}

// Goal concerns the top bar and every other type the bottom one. A type without an entry in the
// list changes nothing, not even the order of the bars. Ending a lesson sends its bar back to
// index 0.
void ScreenGame::SetTutoUI(TutorialType type, bool isActive) {
    const auto found = std::ranges::find(_tutoUIList, type, &TutoUIStruct::Type);
    if (found == _tutoUIList.end()) return;
    LiftAboveBackground(type == TutorialType::Goal ? *_topUI : *_goBottom, isActive);
    for (const Ref<Node>& node : found->GOS) node->SetActive(isActive);
}

Node& ScreenGame::TutoCamera() const {
    return *_tutoCamera;
}

void ScreenGame::DimAllButTopBar() {
    SetActiveItemBackground(true);
    LiftAboveBackground(*_topUI, true);
}

// The glow is hidden but its index is kept, so ContinueRecommendItem can light it again.
void ScreenGame::ShowPopup(std::string_view name, int extra) {
    EndRecommendItem(false);
    UIManager::Instance().ShowPopup(name, true, extra);
}

void ScreenGame::ShowClearPopup() {
    // Cleared directly, so that the next SetIsUneasy(true) counts as a change and plays the
    // animation.
    _isUneasy = false;
    PlayFox("character-happy");
    DimAllButTopBar();
    ShowPopup("PopupClear");
}

void ScreenGame::ShowMoveEndPopup(MoveEndReason reason) {
    // A Shuffle leaves the fox and the dimming alone and only opens the popup, which gets the
    // reason as its number.
    if (reason != MoveEndReason::Shuffle) {
        PlayFox("character-game_over");
        DimAllButTopBar();
    }
    ShowPopup("PopupMoveEnd", ToInt(reason));
}

void ScreenGame::ShowRetryPopup() {
    ShowPopup(UIScreens::POPUP_RETRY, PopupRetry::kRetry);
}

void ScreenGame::ShowEndPopup() {
    ShowPopup("PopupEnd");
}

void ScreenGame::ShowInGameSettingPopup() {
    if (!_manager->IsWaitingForMove() || _manager->IsTuto() || _fiveMoveParticle->IsShown()) return;
    SoundManager::PlaySound(_soundButton);
    ShowPopup("PopupInGameSetting");
}

// Reports the key as handled on every path, even before InitUI has set a manager. With an item
// selected, the first press only cancels it, and the next one opens the exit popup.
bool ScreenGame::Backkey() {
    if (!_manager || !_manager->IsWaitingForMove() || _manager->IsTuto()) return true;
    if (_manager->ItemType == ITEM_TYPE::ITEM_NONE) {
        UIManager::Instance().ShowPopup("PopupInGameExit", true);
    } else {
        CancelItem();
    }
    return true;
}

}  // namespace gh
