/*
 * Routes input events to the handlers under the pointer. A press picks two candidates from one hit
 * test, the nearest handler that takes presses and the nearest that takes drags; movement then
 * decides whether a drag begins, and the release decides whether there is a click. The router
 * keeps this state for one press at a time and reaches handlers through Tell, except for the
 * wheel.
 */
#include "engine/ui/pointer_handler.h"

#include "engine/draw/drawables/graphic.h"
#include "engine/draw/views/screen.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"

namespace gh {

// Turns the pointer's events into presses, clicks and drags.
class PointerRouter : public Object {
public:
    PointerRouter() {
        Input::Instance().OnEvent.Add(this, [this](const InputEvent& event) { Route(event); });
    }

    static Ref<PointerHandler> HandlerAt(Vec2 point, bool (PointerHandler::*takes)() const) {
        return HandlerOf(GraphicAt(point), takes);
    }

    // Walks from the hit graphic up to the root and returns the first shown handler that accepts;
    // no hit gives none.
    static Ref<PointerHandler> HandlerOf(const Graphic* hit, bool (PointerHandler::*takes)() const) {
        for (const Node* node = hit ? &hit->GetNode() : nullptr; node; node = node->Parent()) {
            for (const auto& component : node->Components()) {
                auto* handler = dynamic_cast<PointerHandler*>(component.get());
                if (handler && handler->IsShown() && (handler->*takes)()) return handler;
            }
        }
        return {};
    }

private:
    // Of the screen's height, so that it feels the same in any window.
    static constexpr float kDragThreshold = 12.0f / 1280;

    void Route(const InputEvent& event) {
        using enum InputEvent::Kind;
        switch (event.kind) {
            case PointerDown: return Press(event.point);
            case PointerMove: return Move(event.point);
            // Moving first gives a drag its last stretch and brings the position up to date before
            // the click is judged.
            case PointerUp: Move(event.point); return Release(true);
            // The press ends with OnPointerUp but no click.
            case FocusLost: return Release(false);
            case Wheel: {
                const auto handler =
                    HandlerAt(Input::Instance().PointerPosition(), &PointerHandler::TakesDrags);
                if (handler) handler->OnWheel(event.wheel);
                return;
            }
            default: return;
        }
    }

    void Press(Vec2 point) {
        // Closes a press that is still open before its handlers are replaced.
        Release(false);
        _event = {point, {}, point};
        // One hit test for both: each walks the whole tree.
        const Graphic* hit = GraphicAt(point);
        _pressed = HandlerOf(hit, &PointerHandler::TakesPresses);
        _dragged = HandlerOf(hit, &PointerHandler::TakesDrags);
        Tell(_pressed, &PointerHandler::OnPointerDown);
    }

    void Move(Vec2 point) {
        const float threshold = kDragThreshold * World::Current().ScreenSize().y;
        // The threshold scales with the height: 12 pixels on a screen 1280 high, 6 on one 640
        // high.
        const bool begins = !_isDragging && _dragged && Distance(point, _event.pressPosition) >= threshold;
        // With a drag candidate the position waits at the press point until the drag begins. At a
        // threshold of 12, moves of 8 and then 15 pixels send nothing and then one delta of 15. A
        // release before that is judged at the press point, so a slight tremor does not lose the
        // click.
        if (!_dragged) _event.position = point;
        if ((!_isDragging && !begins) || point == _event.position) return;

        _event.delta = point - std::exchange(_event.position, point);
        if (begins) {
            _isDragging = true;
            if (_pressed && &_pressed->GetNode() != &_dragged->GetNode()) {
                Tell(std::exchange(_pressed, nullptr), &PointerHandler::OnPointerUp);
            }
            Tell(_dragged, &PointerHandler::OnBeginDrag);
        }
        Tell(_dragged, &PointerHandler::OnDrag);
    }

    void Release(bool mayClick) {
        // The state is cleared before any handler is called, so one that causes another release
        // finds nothing left to end.
        const Ref<PointerHandler> pressed = std::exchange(_pressed, nullptr);
        const Ref<PointerHandler> dragged = std::exchange(_dragged, nullptr);
        const bool wasDragging = std::exchange(_isDragging, false);
        // Decided before OnPointerUp, whose handler may move or hide what lies under the pointer.
        const bool clicks = mayClick && pressed && PointerHandler::PressTargetAt(_event.position) == pressed;
        _event.delta = {};
        Tell(pressed, &PointerHandler::OnPointerUp);
        if (clicks) Tell(pressed, &PointerHandler::OnPointerClick);
        if (wasDragging) Tell(dragged, &PointerHandler::OnEndDrag);
    }

    void Tell(const Ref<PointerHandler>& handler,
              void (PointerHandler::*operation)(const PointerEvent&)) const {
        // Checked at each call, so a handler hidden by an earlier one hears no more. It may thus
        // miss its OnPointerUp, and has to reset its press state in OnHidden, as Button does.
        if (handler && handler->IsShown()) CallGuarded([&] { (*handler.*operation)(_event); });
    }

    PointerEvent _event;
    Ref<PointerHandler> _pressed;
    Ref<PointerHandler> _dragged;
    bool _isDragging = false;
};

PointerHandler::PointerHandler() {
    // The result is not needed; the call is for the router, whose constructor subscribes to the
    // input.
    World::Current().State<PointerRouter>();
}

Ref<PointerHandler> PointerHandler::PressTargetAt(Vec2 screenPoint) {
    return PointerRouter::HandlerAt(screenPoint, &PointerHandler::TakesPresses);
}

Ref<PointerHandler> PointerHandler::PressTargetOf(const Graphic* hit) {
    return PointerRouter::HandlerOf(hit, &PointerHandler::TakesPresses);
}

Vec2 PointerHandler::DeltaIn(const Node& node, const PointerEvent& event) {
    // A movement is turned and scaled but not shifted, hence Direction.
    return NodeToScreen(node).Inverse().Direction(event.delta);
}

}  // namespace gh
