#pragma once

#include <functional>

#include "core/objects/manager.h"
#include "engine/input/input.h"

namespace gh {

// Broadcasts each frame's key presses, and then passes Escape on as the back key. It is made at the
// first use of Instance, unless a scene holds one; the back key works only from then on.
class InputManager final : public Manager<InputManager> {
public:
    // keyEvent.Add(this, ...) when shown and keyEvent.Remove(this) when hidden.
    Signal<Key> keyEvent;

    // Space and Return call `confirm`, as a click on the popup's main button would. It joins keyEvent, so
    // keyEvent.Remove(listener) ends it.
    void AddConfirmKeys(const Object* listener, std::function<void()> confirm);

private:
    void OnCreated() override;
    void OnStep() override;
};

}  // namespace gh
