#pragma once

#include <bitset>
#include <deque>
#include <optional>
#include <string>

#include "engine/base/geometry.h"
#include "engine/base/signal.h"

namespace gh {

// Escape is also the device's back key.
enum class Key { Escape, Space, Return, Backspace, Delete, Left, Right, Home, End, Count };

struct InputEvent {
    enum class Kind {
        PointerDown,
        PointerMove,
        PointerUp,
        Wheel,
        KeyDown,  // again for each repeat of a held key
        KeyUp,
        Text,         // typed or pasted
        Composition,  // what an input method has so far; each replaces the last
        FocusGained,
        FocusLost,
    };

    Kind kind;
    Vec2 point{};     // in screen pixels, y up
    float wheel = 0;  // in notches, away from the player
    Key key = Key::Escape;
    std::string text;
};

// The pointer (the mouse's left button, or the first finger) and the keys, as this frame sees them.
class Input : public Object {
public:
    Input();
    static Input& Instance();

    // Queues an event for the next frame. A frame takes at most one press or release of the pointer, so
    // even the quickest tap is seen as a press and then a release.
    void Post(InputEvent event) { _queue.push_back(std::move(event)); }

    Vec2 PointerPosition() const { return _pointer; }
    bool IsPointerHeld() const { return _isPointerHeld; }
    bool WasPointerPressed() const { return _wasPointerPressed; }
    bool WasPointerReleased() const { return _wasPointerReleased; }
    bool WasKeyPressed(Key key) const { return _pressedKeys.test(static_cast<std::size_t>(key)); }
    // For a dialog above the whole game: the rest of this frame sees no key as pressed.
    void SwallowKeyPresses() { _pressedKeys.reset(); }

    // Each event, as the frame takes it.
    Signal<const InputEvent&> OnEvent;
    // While a field is being edited, where it is on the screen; the window then asks for text input.
    std::optional<Rect> textArea;

private:
    using Keys = std::bitset<static_cast<std::size_t>(Key::Count)>;

    void BeginFrame();
    void Apply(const InputEvent& event);

    std::deque<InputEvent> _queue;
    Vec2 _pointer{};
    bool _isPointerHeld = false;
    bool _wasPointerPressed = false;
    bool _wasPointerReleased = false;
    Keys _heldKeys;
    Keys _pressedKeys;
};

}  // namespace gh
