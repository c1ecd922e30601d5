#pragma once

#include "core/objects/manager.h"
#include "engine/input/input.h"

namespace gh {

// Broadcasts each frame's key presses, and then passes Escape on as the back key. It is made at the
// first use of Instance, unless a scene holds one; the back key works only from then on.
class InputManager final : public Manager<InputManager> {
public:
    // keyEvent.Add(this, ...) when shown and keyEvent.Remove(this) when hidden.
    Signal<Key> keyEvent;

private:
    void OnCreated() override;
    void OnStep() override;
};

}  // namespace gh
