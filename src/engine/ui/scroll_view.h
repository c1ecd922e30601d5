#pragma once

#include "engine/ui/pointer_handler.h"

namespace gh {

// Moves a child that is larger than its own rectangle, by dragging, flinging and the wheel. Give its node
// a RectClip, and an Image for the pointer to hit. Content that is smaller rests at the top left.
class ScrollView final : public PointerHandler {
public:
    static void Declare(Declaration<ScrollView>& d);

    // How far the content has moved from its top left, in units: both are positive.
    Vec2 Offset() const;
    void SetOffset(Vec2 offset);
    Vec2 MaxOffset() const;
    // Brings a node of the content as near to the middle as it can come.
    void CenterOn(const Node& node);

private:
    bool TakesPresses() const override { return false; }
    bool TakesDrags() const override { return true; }
    void OnBeginDrag(const PointerEvent&) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { _isDragging = false; }
    void OnWheel(float notches) override;
    void OnHidden() override;
    void OnLateStep() override;

    void MoveTo(Vec2 offset);

    Ref<Node> _content;
    bool _isHorizontal = false;
    bool _isVertical = true;
    bool _isDragging = false;
    Vec2 _dragged{};  // in this frame
    Vec2 _velocity{};
};

}  // namespace gh
