/*
 * Places active children in lines from the top down, treating a row, a column and a grid as one
 * case that differs in how many children a line holds. Children are first measured into lines,
 * then the node is resized if it fits its content, and last the positions are set from the room
 * left inside the padding.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>

#include "engine/template/declaration.h"

namespace gh {
namespace {

struct Line {
    std::vector<Node*> nodes;
    Vec2 size{};
};

std::vector<Line> LinesOf(const Node& parent, std::size_t perLine, float gap) {
    std::vector<Line> lines;
    for (const auto& child : parent.Children()) {
        if (!child->IsActive()) continue;
        // A nested group that fits its content must settle its size before that size is measured
        // here.
        if (const auto inner = child->Get<LayoutGroup>(); inner && inner->fit) inner->Arrange();
        // Starting at minus one gap cancels the gap added before the first child: widths 10 and 20
        // with a gap of 5 give -5, 10, 35.
        if (lines.empty() || lines.back().nodes.size() == perLine) lines.push_back({.size = {-gap, 0}});
        Line& line = lines.back();
        line.nodes.push_back(child.get());
        line.size = {line.size.x + gap + child->Size().x, std::max(line.size.y, child->Size().y)};
    }
    return lines;
}

}  // namespace

void LayoutGroup::Declare(Declaration<LayoutGroup>& d) {
    d.Custom("direction", [](LayoutGroup& group, const Value& value, const FieldContext&) {
        // The choices must stand in the order of the enum, since the index is cast to it.
        group.direction = static_cast<Direction>(ReadChoice(value, {"row", "column", "grid"}));
    });
    d.Custom("align", [](LayoutGroup& group, const Value& value, const FieldContext&) {
        const int place = ReadChoice(value, {"bottom-left", "bottom", "bottom-right", "left", "center",
                                             "right", "top-left", "top", "top-right"});
        // Index 5, "right", gives column 2 and row 1, hence (1, 0.5).
        group.align = Vec2(place % 3, place / 3) * 0.5f;
    });
    d.Field("columns", &LayoutGroup::columns);
    d.Field("spacing", &LayoutGroup::spacing);
    d.Field("padding", &LayoutGroup::padding);
    d.Field("fit", &LayoutGroup::fit);
}
GH_COMPONENT(LayoutGroup);

void LayoutGroup::Arrange() {
    Node& node = GetNode();
    const int perLine = direction == Direction::Row    ? node.ChildCount()
                        : direction == Direction::Grid ? columns
                                                       : 1;
    // An empty row or a column count below 1 would otherwise give lines of no valid length.
    const std::vector<Line> lines = LinesOf(node, std::max(perLine, 1), spacing.x);
    Vec2 whole{0, lines.empty() ? 0 : -spacing.y};
    for (const Line& line : lines)
        whole = {std::max(whole.x, line.size.x), whole.y + spacing.y + line.size.y};

    const Vec2 border{padding.left + padding.right, padding.top + padding.bottom};
    if (fit) {
        node.SetSize({direction == Direction::Column ? node.Size().x : whole.x + border.x,
                      direction == Direction::Row ? node.Size().y : whole.y + border.y});
    }

    // Read after the resize above, so that a fitted node uses its new size.
    const Rect room{node.LocalRect().min + Vec2(padding.left, padding.bottom), node.Size() - border};
    // The top edge of the whole block, with y up. In a room from 0 to 100, a block 40 high aligned
    // at 0.5 has its top at 30 + 40 = 70.
    float top = room.min.y + (room.size.y - whole.y) * align.y + whole.y;
    for (const Line& line : lines) {
        float left = room.min.x + (room.size.x - line.size.x) * align.x;
        for (Node* child : line.nodes) {
            const Vec2 size = child->Size();
            const float bottom = top - line.size.y + (line.size.y - size.y) * align.y;
            // The position is that of the child's pivot, so the pivot's share of the size is added
            // to the bottom left corner.
            child->SetLocalPosition(Vec2(left, bottom) + size * child->Pivot());
            left += size.x + spacing.x;
        }
        top -= line.size.y + spacing.y;
    }
}

}  // namespace gh
