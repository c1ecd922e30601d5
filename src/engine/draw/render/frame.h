#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/draw/list/draw_list.h"
#include "engine/draw/list/draw_order.h"

namespace gh {

// All that one picture of the world consists of: the engine's share of drawing, before any OpenGL.
class Frame {
public:
    // One camera's. Its batches are those of the mask's shape, then those of the picture.
    struct Pass {
        std::optional<Color> background;
        std::size_t firstMaskBatch = 0;
        std::size_t firstBatch = 0;
        std::size_t endBatch = 0;
    };

    // From the current world.
    void Build();

    Vec2 Size() const { return _size; }
    std::span<const Pass> Passes() const { return _passes; }
    const DrawList& List() const { return _list; }

private:
    void Add(const DrawOrder::Pass& source);

    Vec2 _size{};
    DrawOrder _order;
    DrawList _list;
    std::vector<Pass> _passes;
};

}  // namespace gh
