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
    explicit Frame(HelperThreads* helpers = nullptr) : _helpers(helpers), _order(helpers) {}

    // From the current world. The same with helpers as without.
    void Build();

    Vec2 Size() const { return _size; }
    std::span<const Pass> Passes() const { return _passes; }
    const DrawList& List() const { return _list; }

private:
    // A drawable that was drawn apart, into one of the lists of `_shares`, to be added to the frame in its
    // turn.
    struct Aside {
        const DrawOrder::Placed<Drawable>* placed;
        DrawList::Context context;
        std::size_t share = 0;
        std::size_t firstVertex = 0;
        std::size_t endVertex = 0;
        std::exception_ptr failure;
    };

    void Add(const DrawOrder::Pass& source);
    // Those of the pass that may draw alone, in shares of the helpers' work; none when they are too few to
    // be worth sharing out.
    void DrawAside(const DrawOrder::Pass& source, const Affine& view);

    HelperThreads* _helpers;
    Vec2 _size{};
    DrawOrder _order;
    DrawList _list;
    std::vector<Pass> _passes;
    std::vector<Aside> _aside;
    std::vector<DrawList> _shares;
};

}  // namespace gh
