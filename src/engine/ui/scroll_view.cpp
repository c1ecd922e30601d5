/*
 * Scrolls content inside its parent's rectangle. The offset is not stored but read from the
 * content's position, and drags, flings, the wheel and outside callers all change it through
 * MoveTo, which clamps it. Drags move the content at once, while the late step turns their sum
 * into a velocity that carries on after the release.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"
#include "engine/template/declaration.h"

namespace gh {
namespace {

// Offsets run right and down, so the content moves against them along x and with them along y.
constexpr Vec2 kOffsetAxes{-1, 1};
constexpr float kFriction = 4;  // a fling keeps 1/e of its speed after 1/4 s
constexpr float kWheelSpeed = 520;
constexpr float kRestingSpeed = 4;

}  // namespace

void ScrollView::Declare(Declaration<ScrollView>& d) {
    d.Field("content", &ScrollView::_content);
    d.Field("horizontal", &ScrollView::_isHorizontal);
    d.Field("vertical", &ScrollView::_isVertical);
}
GH_COMPONENT(ScrollView);

Vec2 ScrollView::Offset() const {
    const auto topLeft = [](const Rect& rect) { return Vec2(rect.min.x, rect.Max().y); };
    const Vec2 corner = _content->LocalPosition() + topLeft(_content->LocalRect());
    // Content raised by 30 has a y offset of 30, and content shifted left by 30 an x offset of 30.
    return (corner - topLeft(_content->Parent()->LocalRect())) * kOffsetAxes;
}

Vec2 ScrollView::MaxOffset() const {
    const Vec2 excess = _content->Size() - _content->Parent()->Size();
    return {std::max(excess.x, 0.0f), std::max(excess.y, 0.0f)};
}

void ScrollView::SetOffset(Vec2 offset) {
    _velocity = {};
    MoveTo(offset);
}

void ScrollView::CenterOn(const Node& node) {
    const Node& view = *_content->Parent();
    const Vec2 place =
        view.WorldTransform().Inverse().Point(node.WorldTransform().Point(node.LocalRect().Center()));
    // A node 50 below the middle adds 50 to the offset, and MoveTo stops it at the ends.
    SetOffset(Offset() + (view.LocalRect().Center() - place) * kOffsetAxes);
}

void ScrollView::MoveTo(Vec2 offset) {
    const Vec2 now = Offset();
    const Vec2 most = MaxOffset();
    // An axis that does not scroll keeps its present offset, whatever was asked.
    const Vec2 held{_isHorizontal ? std::clamp(offset.x, 0.0f, most.x) : now.x,
                    _isVertical ? std::clamp(offset.y, 0.0f, most.y) : now.y};
    _content->SetAnchoredPosition(_content->AnchoredPosition() + (held - now) * kOffsetAxes);
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    _isDragging = true;
    _velocity = {};
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const Vec2 delta = DeltaIn(GetNode(), event) * kOffsetAxes;
    _dragged += delta;
    MoveTo(Offset() + delta);
}

void ScrollView::OnWheel(float notches) {
    // Adds speed rather than distance: friction lets one notch travel about 520 / 4 = 130 units.
    _velocity -= Vec2(notches * kWheelSpeed);
}

void ScrollView::OnHidden() {
    _isDragging = false;
    _velocity = _dragged = {};
}

void ScrollView::OnLateStep() {
    const float seconds = World::Current().UnscaledDeltaTime();
    const Vec2 dragged = std::exchange(_dragged, {});
    if (_isDragging) {
        // Blends in a third of the frame's speed at 60 frames a second, so a pointer that rests
        // before the release leaves little fling.
        if (seconds > 0) _velocity = Lerp(_velocity, dragged / seconds, seconds * 20);
        return;
    }
    _velocity *= Distance({}, _velocity) < kRestingSpeed ? 0 : std::exp(-kFriction * seconds);
    // Runs even at rest, which brings the offset back into range when the content or the view
    // changes size.
    MoveTo(Offset() + _velocity * seconds);
}

}  // namespace gh
