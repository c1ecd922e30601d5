#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace gh {

class Graphic;

// In screen pixels, y up.
struct PointerEvent {
    Vec2 position{};
    Vec2 delta{};  // since the last event of this press
    Vec2 pressPosition{};
};

// A component that hears of the pointer over its node's graphics or those below it. A press goes to the
// nearest handler that takes presses, and a drag to the nearest that takes drags. When those are on
// different nodes, as with a button in a list, the drag takes the press away and there is no click.
class PointerHandler : public Component {
public:
    PointerHandler();

    // The handler that a press at that screen point would go to, or none.
    static Ref<PointerHandler> PressTargetAt(Vec2 screenPoint);
    static Ref<PointerHandler> PressTargetOf(const Graphic* hit);

protected:
    virtual bool TakesPresses() const { return true; }
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    // After OnPointerUp, when the pointer was let go over this handler.
    virtual void OnPointerClick(const PointerEvent&) {}

    virtual bool TakesDrags() const { return false; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual void OnWheel(float /*notches*/) {}

    // The event's movement in the space of that node.
    static Vec2 DeltaIn(const Node& node, const PointerEvent& event);

private:
    friend class PointerRouter;
};

}  // namespace gh
