/*
 * Turns queued window events into the pointer and key state of one frame. Post fills the queue,
 * and BeginFrame, run by the world's input signal, clears the last frame's presses and applies
 * events until the pointer is pressed or released. The rest waits.
 */
#include "engine/input/input.h"

#include "engine/scene/world.h"

namespace gh {

Input::Input() {
    World::Current().OnInput.Add(this, [this] { BeginFrame(); });
}

Input& Input::Instance() {
    return World::Current().State<Input>();
}

void Input::BeginFrame() {
    _wasPointerPressed = _wasPointerReleased = false;
    _pressedKeys.reset();
    // A queued down, up and down thus take three frames; moves and keys ahead of a press share its
    // frame.
    while (!_queue.empty() && !_wasPointerPressed && !_wasPointerReleased) {
        const InputEvent event = std::move(_queue.front());
        _queue.pop_front();
        // Applied first, so that listeners already see the new state.
        Apply(event);
        CallGuarded([&] { OnEvent(event); });
    }
}

void Input::Apply(const InputEvent& event) {
    using enum InputEvent::Kind;
    const auto key = static_cast<std::size_t>(event.key);
    switch (event.kind) {
        case PointerDown:
            _pointer = event.point;
            _wasPointerPressed = _isPointerHeld = true;
            break;
        case PointerMove: _pointer = event.point; break;
        case PointerUp:
            _pointer = event.point;
            // An up counts as a release only if the pointer was held, so one that arrives after
            // the focus was lost is ignored.
            _wasPointerReleased = std::exchange(_isPointerHeld, false);
            break;
        case KeyDown:
            // Repeats of a held key are not new presses.
            if (!_heldKeys.test(key)) _pressedKeys.set(key);
            _heldKeys.set(key);
            break;
        case KeyUp: _heldKeys.reset(key); break;
        case FocusGained: World::Current().SetFocus(true); break;
        case FocusLost:
            // Whatever is held will be let go where this window cannot see it.
            _heldKeys.reset();
            _wasPointerReleased = std::exchange(_isPointerHeld, false);
            World::Current().SetFocus(false);
            break;
        // These change no state here and reach only the listeners of OnEvent.
        case Wheel:
        case Text:
        case Composition: break;
    }
}

}  // namespace gh
