/*
 * Runs the settings menu of a running stage: buttons that travel out from the gear while the
 * background darkens, then switches for music and effects, an exit and a cheat entry.
 * SetExtraValue resets the menu and starts ShowAnimation, which sets _buttonMoveFinish at its end.
 * The click handlers do nothing until then, so a press cannot close or cover the menu while its
 * buttons are moving.
 */
#include "play/popups/popup_in_game_setting.h"

#include "core/game/developer_access.h"
#include "core/profile/player_info.h"
#include "core/tables/tuning.h"
#include "core/ui/screens/ui_manager.h"
#include "engine/draw/drawables/image.h"
#include "engine/scene/world.h"
#include "engine/template/declaration.h"
#include "play/hud/screen_game.h"
#include "play/qel_stage_manager.h"

namespace gh {
namespace {

constexpr Vec2 kGearPosition{270, 4};
// The legs of each button's path. ButtonPosition needs a list for every button with at least this
// many points, or at() throws in MoveButtons.
constexpr std::size_t kSteps = 4;
// Of 255.
constexpr int kDarkness = 190;
constexpr int kDarknessPerFrame = 10;

}  // namespace

void PopupInGameSetting::Declare(Declaration<PopupInGameSetting>& d) {
    d.Base<UIScreen>();
    d.Field("ButtonPosition", &PopupInGameSetting::ButtonPosition);
    d.Field("_buttonArray", &PopupInGameSetting::_buttonArray);
    d.Field("_goBGM", &PopupInGameSetting::_goBGM);
    d.Field("_goEffect", &PopupInGameSetting::_goEffect);
    d.Field("_backGroundImage", &PopupInGameSetting::_backGroundImage);
    d.Field("_cheatButton", &PopupInGameSetting::_cheatButton);
    d.Handler("OnClickSettingButon", &PopupInGameSetting::OnClickSettingButon);
    d.Handler("OnClickExitButton", &PopupInGameSetting::OnClickExitButton);
    d.Handler("OnClickBGMButton", &PopupInGameSetting::OnClickBGMButton);
    d.Handler("OnClickEffectButton", &PopupInGameSetting::OnClickEffectButton);
    d.Handler("Cheat", &PopupInGameSetting::Cheat);
}
GH_COMPONENT(PopupInGameSetting);

void PopupInGameSetting::SetExtraValue(int, int) {
    _buttonMoveFinish = false;
    _cheatButton->SetActive(DeveloperAccess::Instance().isOffered);
    ShowSwitches();
    for (const Ref<Node>& button : _buttonArray) button->SetAnchoredPosition(kGearPosition);
    // Ends an opening that is still running, which would otherwise move the same buttons alongside
    // the new one.
    StopAllRoutines();
    StartRoutine(ShowAnimation());
}

Routine PopupInGameSetting::ShowAnimation() {
    std::size_t step = 0;
    // Two animations share the loop, and it ends when the slower is done. The darkness goes up by
    // 10 a frame and reaches 190 after 19 frames, about 0.75 opaque; the buttons may need more or
    // fewer.
    for (int alpha = 0; step < kSteps || alpha < kDarkness;) {
        // The next leg begins once every button has finished this one. Testing the step first
        // keeps a finished path from being read past its end.
        if (step < kSteps && MoveButtons(step)) ++step;
        alpha = std::min(alpha + kDarknessPerFrame, kDarkness);
        _backGroundImage->color = kBlack.WithAlpha(static_cast<float>(alpha) / 255);
        co_await NextFrame{};
    }
    _buttonMoveFinish = true;
}

bool PopupInGameSetting::MoveButtons(std::size_t step) {
    // Scaled by the frame's time, so the buttons' speed does not depend on the frame rate, while
    // the darkening goes by frames.
    const float reach = Design().SettingButtonMoveSpeed() * DeltaTime();
    bool haveArrived = true;
    for (std::size_t i = 0; i < _buttonArray.size(); ++i) {
        Node& button = *_buttonArray[i];
        const Vec2 target = ButtonPosition.at(i).at(step);
        button.SetAnchoredPosition(MoveTowards(button.AnchoredPosition(), target, reach));
        // The exact comparison works because MoveTowards lands on the target once it is within
        // reach. The move stands above it as its own statement, so a button that lags does not
        // stop the others from moving.
        haveArrived = haveArrived && button.AnchoredPosition() == target;
    }
    return haveArrived;
}

void PopupInGameSetting::ShowSwitches() {
    const PlayerInfo& player = PlayerInfo::Instance();
    // Entry 0 is the picture for on and entry 1 the one for off.
    ShowOnly(_goBGM, player.IsBgm() ? 0 : 1);
    ShowOnly(_goEffect, player.IsEft() ? 0 : 1);
}

void PopupInGameSetting::OnClickSettingButon() {
    if (!_buttonMoveFinish) return;
    Close();
    // Brings back the item glow, if one was hidden and not reset. Find is used because there may
    // be no stage manager to ask.
    if (const QelStageManager* manager = QelStageManager::Find())
        manager->_ScreenGame().ContinueRecommendItem();
}

void PopupInGameSetting::OnClickExitButton() {
    if (!_buttonMoveFinish) return;
    UIManager::Instance().ShowPopup(UIScreens::POPUP_IN_GAME_EXIT, true);
    PlayClick();
}

void PopupInGameSetting::OnClickBGMButton() {
    if (!_buttonMoveFinish) return;
    PlayerInfo& player = PlayerInfo::Instance();
    player.SetIsBgm(!player.IsBgm());
    // The switches are drawn from the stored settings, so this has to follow the change.
    ShowSwitches();
    PlayClick();
}

void PopupInGameSetting::OnClickEffectButton() {
    if (!_buttonMoveFinish) return;
    PlayerInfo& player = PlayerInfo::Instance();
    player.SetIsEft(!player.IsEft());
    ShowSwitches();
    PlayClick();
}

void PopupInGameSetting::Cheat() {
    if (!_buttonMoveFinish) return;
    Close();
    UIManager::Instance().ShowPopup(UIScreens::POPUP_CHEAT, true);
}

}  // namespace gh
