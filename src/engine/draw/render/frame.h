#pragma once

#include <exception>
#include <optional>
#include <span>
#include <vector>

#include "engine/draw/list/draw_list.h"
#include "engine/draw/list/draw_order.h"

namespace gh {

class HelperThreads;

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

    // Drawables that may draw alone are drawn by `helpers` beside the calling thread, when there are many.
    explicit Frame(HelperThreads* helpers = nullptr) : _helpers(helpers) {}

    // From the current world. The same with helpers as without.
    void Build();

    Vec2 Size() const { return _size; }
    std::span<const Pass> Passes() const { return _passes; }
    const DrawList& List() const { return _list; }

private:
    // What is drawn apart, to be added to the list in its turn.
    struct Aside {
        DrawList list;
        std::exception_ptr failure;
    };

    void Add(const DrawOrder::Pass& source);
    // Those of the pass that may draw alone; none when they are too few to be worth sharing out.
    void DrawAside(const DrawOrder::Pass& source, const Affine& view);

    HelperThreads* _helpers;
    Vec2 _size{};
    DrawOrder _order;
    DrawList _list;
    std::vector<Pass> _passes;
    std::vector<Aside> _aside;
    std::size_t _asideCount = 0;
};

}  // namespace gh
