#pragma once

#include <exception>
#include <memory>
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
    ~Frame();
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;

    // From the current world. The same with helpers as without.
    void Build();
    // Returns once no helper is drawing for the last frame, which Build may leave so; the world must not
    // change before then.
    void Settle();

    Vec2 Size() const { return _size; }
    std::span<const Pass> Passes() const { return _passes; }
    const DrawList& List() const { return _list; }

private:
    // Where a drawable was drawn apart from the frame's list, to be added to it in its turn.
    struct Drawn {
        DrawList::Context context{};
        std::size_t firstVertex = 0;
        std::size_t endVertex = 0;
        std::exception_ptr failure;
    };
    // By the helpers into a share's list when it may draw alone, and otherwise by the calling thread into
    // `_drawnInTurn` beside them.
    struct Apart {
        const DrawOrder::Placed<Drawable>* placed;
        // The drawable drawn before it in the pass was drawn apart in the same way.
        bool followsLike = false;
        const DrawList* list = nullptr;
        Drawn drawn;
    };
    using Aparts = std::vector<Apart>;
    // What a pass sees its drawables by.
    struct View {
        const Camera* camera = nullptr;
        Affine worldToScreen;
        bool isMasked = false;
    };
    struct Output {
        DrawList list;
        std::vector<Drawn> drawn;  // one for each of the share's drawables
    };
    // A share of the drawables that may draw alone: drawn by the thread that takes it, and again by the
    // calling thread if that one seems stopped. A helper left so keeps using its share until Settle.
    struct Share {
        std::vector<const DrawOrder::Placed<Drawable>*> drawables;
        Output first;
        Output repeat;
    };

    void Add(const DrawOrder::Pass& source);
    // Fills `_aside` and `_inTurn` from the pass and draws them; false, with nothing drawn, when too few
    // may draw alone to be worth sharing out.
    bool DrawApart(const DrawOrder::Pass& source, const View& seen);
    // Adds what was drawn apart to the frame's list, in the order of the pass.
    void Join(const DrawOrder::Pass& source);
    // Fills the room that Join made.
    void CopyIn();
    static DrawList::Context ContextIn(const View& view, const DrawOrder::Placed<Drawable>& placed);
    static void DrawInto(Output& output, std::span<const DrawOrder::Placed<Drawable>* const> drawables,
                         const View& view);
    // The end of the run from `first` that one append can take: drawn one after another into one list,
    // with the same clip and mask.
    static Aparts::iterator EndOfRun(Aparts::iterator first, Aparts::iterator end);

    HelperThreads* _helpers;
    Vec2 _size{};
    DrawOrder _order;
    DrawList _list;
    std::vector<Pass> _passes;
    Aparts _aside;
    Aparts _inTurn;
    std::vector<std::unique_ptr<Share>> _shares;
    std::vector<std::unique_ptr<Share>> _lent;  // to helpers left drawing, until Settle
    std::vector<const DrawOrder::Placed<Drawable>*> _inTurnDrawables;
    Output _drawnInTurn;
    std::vector<DrawList::Copy> _copies;
    std::vector<std::exception_ptr> _failures;  // of those joined
};

}  // namespace gh
