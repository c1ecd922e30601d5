#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/draw/list/draw_list.h"

namespace gh {

class Camera;
class Canvas;
class HelperThreads;
class SpriteMask;

// What a node has from its ancestors and from its own canvas, group and clip.
struct Placement {
    enum class Route {
        ByLayer,     // every camera that sees the node's layer
        OwnCamera,   // `camera` alone
        Cameraless,  // after the cameras
        Overlay,     // after even those
    };

    static Placement Of(const Node& node);
    // A null camera stands for the pass after all cameras.
    bool IsDrawnBy(const Camera* viewer) const { return IsDrawnBy(route, layer, camera, viewer); }
    static bool IsDrawnBy(Route route, int layer, const Camera* camera, const Camera* viewer);
    // Scaled to nothing.
    bool IsFlat() const { return toWorld.xAxis.x * toWorld.yAxis.y == toWorld.xAxis.y * toWorld.yAxis.x; }
    Affine WorldToScreen(const Camera* viewer) const;
    // On the screen, and never beyond it.
    Rect ScreenClip(const Affine& worldToScreen) const;

    Affine toWorld;
    std::optional<Rect> worldClip;
    const Canvas* canvas = nullptr;
    const Camera* camera = nullptr;
    Route route = Route::ByLayer;
    int layer = 0;
    float alpha = 1;
    bool blocksRaycasts = true;
};

// Everything that is shown, in the order of drawing. Drawing and hit tests both follow it, so they agree.
class DrawOrder {
public:
    template <class T>
    struct Placed {
        T* component;
        Placement placement;
    };
    // How a drawable of a pass is drawn, kept apart from it in a few bytes.
    struct Drawing {
        bool isDrawn = false;  // rather than hidden by its group, or blank in this frame
        bool drawsAlone = false;
    };
    struct Pass {
        const Camera* camera;  // null for the last pass
        std::vector<const Placed<Drawable>*> drawables;
        std::vector<Drawing> drawings;  // one for each drawable
        std::vector<const Placed<SpriteMask>*> masks;
    };

    // With helpers, the walk gives the children of a node that has many to them, in the same order.
    explicit DrawOrder(HelperThreads* helpers = nullptr) : _helpers(helpers) {}
    ~DrawOrder() { Settle(); }
    DrawOrder(const DrawOrder&) = delete;
    DrawOrder& operator=(const DrawOrder&) = delete;

    // Of the current world. They hold until the tree changes or this is called again.
    std::span<const Pass> Collect();
    // Returns once no helper is walking for the last Collect, which may leave one so; the tree must not
    // change before then.
    void Settle();

private:
    enum class Role : std::uint8_t { Unknown, None, Drawable, Mask, Placing };

    // What making the passes reads of a drawable, found where it is met. The drawable's own memory is in
    // the cache of the thread that met it, and reading a few bytes of each from another thread is quicker.
    struct Sorting {
        std::uint64_t key = 0;
        const Camera* camera = nullptr;
        int layer = 0;
        Placement::Route route = Placement::Route::ByLayer;
        Drawing drawing;
    };
    // A stretch of the walk's findings in tree order: what the calling thread met, or what a helper met
    // below `subtree`.
    struct Part {
        const Node* subtree = nullptr;
        Placement placement;  // that of its parent
        std::vector<Placed<Drawable>> drawables;
        std::vector<Sorting> sortings;  // one for each drawable
        std::vector<Placed<SpriteMask>> masks;
    };

    // The first time that it meets the component.
    Role RoleOf(Component& component);
    // Into `part`; with none, into the calling thread's, which may hand subtrees to the helpers.
    void Visit(const Node& node, Placement placement, Part* part);
    Part& NewPart(const Node* subtree, const Placement& placement);
    static void Reset(Part& part, const Node* subtree, const Placement& placement);
    // Adds the next of `_passes`.
    void MakePass(const Camera* camera);
    // Those of the last walk, in tree order. A pass points into them.
    std::span<const std::unique_ptr<Part>> Parts() const { return std::span(_parts).first(_partCount); }

    HelperThreads* _helpers;
    // Kept, with what they hold, so that their memory is reused.
    std::vector<std::unique_ptr<Part>> _parts;
    std::vector<std::unique_ptr<Part>> _repeats;  // one for each part shared out
    std::vector<std::unique_ptr<Part>> _lent;     // to helpers left walking, until Settle
    std::size_t _partCount = 0;
    std::size_t _lastDrawableCount = 0;
    bool _wasShared = false;  // the last walk
    // The first `_passCount` are the last walk's; all keep their memory, as does what makes them.
    std::vector<Pass> _passes;
    std::size_t _passCount = 0;
    struct Making {
        std::vector<const Placed<Drawable>*> seen;
        std::vector<Drawing> drawings;
        std::vector<std::uint64_t> keys;
        std::vector<std::uint64_t> distinct;
        std::vector<std::size_t> order;
        std::vector<std::size_t> slots;
        std::vector<std::size_t> next;
    } _making;
    // Remembered for each type, because a cast that fails compares the names of types, and then on each
    // component, which saves the look-up.
    std::unordered_map<const std::type_info*, Role> _roles;
    std::mutex _rolesMutex;
};

}  // namespace gh
