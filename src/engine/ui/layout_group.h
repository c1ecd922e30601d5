#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace gh {

// Sets the places of its node's active children, every frame, and leaves their sizes alone.
class LayoutGroup final : public Component {
public:
    enum class Direction { Row, Column, Grid };

    static void Declare(Declaration<LayoutGroup>& d);
    // For a caller who needs the places before the frame ends.
    void Arrange();

    Direction direction = Direction::Row;
    int columns = 3;  // of a grid
    Vec2 spacing{};
    Insets padding;
    // Where the children lie in the rectangle, and within their lines: fractions from the bottom left.
    Vec2 align{0.5f, 0.5f};
    // Whether the node takes the children's size along the direction (both ways, for a grid).
    bool fit = false;

private:
    void OnShown() override { Arrange(); }
    void OnLateStep() override { Arrange(); }
};

}  // namespace gh
