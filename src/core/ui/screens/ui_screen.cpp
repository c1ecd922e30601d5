/*
 * Gives views their shared way of closing: Close plays the click sound and goes on to
 * CloseWithoutSound, which closes the top of the stack that IsPopup selects, and Backkey takes the
 * same path. These calls are virtual, so a subclass that overrides one step also changes the
 * routes that lead through it.
 */
#include "core/ui/screens/ui_screen.h"

#include "core/ui/screens/ui_manager.h"
#include "core/ui/sound/sound_manager.h"
#include "engine/template/declaration.h"

namespace gh {

void UIScreen::Declare(Declaration<UIScreen>& d) {
    d.Field("IsPopup", &UIScreen::IsPopup);
    d.Optional("_soundButton", &UIScreen::_soundButton);
    d.Optional("_soundPopup", &UIScreen::_soundPopup);
    d.Handler("Close", &UIScreen::Close);
    d.Handler("CloseWithoutSound", &UIScreen::CloseWithoutSound);
    d.Handler("BackkeyVoid", &UIScreen::BackkeyVoid);
}
GH_COMPONENT(UIScreen);

void UIScreen::Close() {
    SoundManager::PlaySound(_soundButton);
    CloseWithoutSound();
}

void UIScreen::CloseWithoutSound() {
    if (IsPopup) {
        UIManager::Instance().ClosePopup();
    } else {
        UIManager::Instance().CloseSreen();
    }
}

bool UIScreen::Backkey() {
    Close();
    return true;
}

bool UIScreen::IsOnTop() const {
    const std::vector<std::string> popups = UIManager::Instance().PopupNames();
    // PopupNames ends with the topmost popup, and the match is by node name; with no popup open
    // the answer is false.
    return !popups.empty() && popups.back() == GetNode().Name();
}

void UIScreen::OnDestroyed() {
    UIManager::Instance().UnRegistScreen(GetNode().Name());
}

}  // namespace gh
