/*
 * Converts between a node's space and the screen, and tells what is visible there. The node
 * functions rest on SightOf, which finds the placement and the last camera that draws the node,
 * while GraphicAt goes through a HitMap.
 */
#include "engine/draw/views/screen.h"

#include "engine/draw/drawables/graphic.h"
#include "engine/draw/list/draw_order.h"
#include "engine/draw/views/hit_map.h"
#include "engine/draw/views/views.h"
#include "engine/scene/world.h"

namespace gh {
namespace {

struct Sight {
    Placement placement;
    Affine worldToScreen;
    bool isDrawn;
};

Sight SightOf(const Node& node) {
    const Views& views = Views::Instance();
    // Must come before the placement is read, since fitting moves and scales the canvas nodes.
    views.FitCanvases();
    const Placement placement = Placement::Of(node);
    // Stays null when no camera draws the node; the placement is then asked about null itself, as
    // it may be drawn outside the cameras, like an overlay.
    const Camera* last = nullptr;
    for (const Camera* camera : views.CamerasInOrder()) {
        if (placement.IsDrawnBy(camera)) last = camera;
    }
    return {placement, placement.WorldToScreen(last), placement.IsDrawnBy(last)};
}

Rect ExtentOf(const Node& node) {
    const Ref<Graphic> graphic = node.Get<Graphic>();
    return graphic ? graphic->Bounds() : node.LocalRect();
}

}  // namespace

Graphic* GraphicAt(Vec2 screenPoint) {
    // Collects the whole tree for one point; to ask about many, keep one HitMap.
    return HitMap().At(screenPoint);
}

Affine NodeToScreen(const Node& node) {
    const Sight sight = SightOf(node);
    return sight.worldToScreen * sight.placement.toWorld;
}

Vec2 ScreenPosition(const Node& node) {
    return ScreenRect(node).Center();
}

Rect ScreenRect(const Node& node) {
    const Affine toScreen = NodeToScreen(node);
    return BoundsOf(ExtentOf(node), toScreen);
}

Vec2 ScreenToLocalPoint(const Node& node, Vec2 screenPoint) {
    return NodeToScreen(node).Inverse().Point(screenPoint);
}

bool IsVisibleOnScreen(const Node& node) {
    if (!node.IsActiveInTree()) return false;
    const auto [placement, worldToScreen, isDrawn] = SightOf(node);
    if (!isDrawn || placement.alpha == 0 || placement.IsFlat()) return false;

    // Not by the area that they share: a text's node may be a mere point.
    const Rect clip = placement.ScreenClip(worldToScreen);
    const Rect rect = BoundsOf(ExtentOf(node), worldToScreen * placement.toWorld);
    // A point at 50 in a clip from 0 to 100 overlaps, though the shared area is 0. Merely touching
    // an edge does not count, and an empty clip shows nothing.
    const auto overlaps = [&](int axis) {
        return clip.size[axis] > 0 && rect.min[axis] < clip.Max()[axis] && rect.Max()[axis] > clip.min[axis];
    };
    return overlaps(0) && overlaps(1);
}

}  // namespace gh
