/*
 * Polls a fixed set of keys on each step and sends every press to the listeners of keyEvent, then
 * hands Escape to UIManager. Only the instance that Find returns does this; a second one removes
 * itself when it is created.
 */
#include "core/ui/screens/input_manager.h"

#include "core/ui/screens/ui_manager.h"
#include "engine/template/declaration.h"

namespace gh {
namespace {

constexpr Key kKeysByCode[] = {Key::Backspace, Key::Return, Key::Escape, Key::Space, Key::Delete,
                               Key::Right,     Key::Left,   Key::Home,   Key::End};

}  // namespace

GH_COMPONENT(InputManager);

void InputManager::OnCreated() {
    if (Find() != this) return Remove();
    KeepAsOnlyInstance();
}

void InputManager::AddConfirmKeys(const Object* listener, std::function<void()> confirm) {
    keyEvent.Add(listener, [confirm = std::move(confirm)](Key key) {
        if (key == Key::Space || key == Key::Return) confirm();
    });
}

void InputManager::OnStep() {
    if (Find() != this) return;
    const Input& input = Input::Instance();
    for (const Key key : kKeysByCode) {
        if (input.WasKeyPressed(key)) keyEvent(key);
    }
    // Comes after the loop, so listeners of keyEvent have seen Escape before the back key closes a
    // view.
    if (input.WasKeyPressed(Key::Escape)) UIManager::Instance().OnBackKey();
}

}  // namespace gh
