/*
 * Answers where a node lies on the screen and which graphic is under a screen point. The node
 * queries share SightOf, which picks one camera and yields the matrix that they apply to an
 * extent, or invert for a point. GraphicAt instead walks the draw passes and tests each graphic
 * with the camera of its pass.
 */
#include "engine/draw/screen.h"

#include "engine/draw/draw_order.h"
#include "engine/draw/graphic.h"
#include "engine/draw/views.h"
#include "engine/scene/world.h"

namespace gh {
namespace {

// True when the determinant is exactly zero, so the axes span no area and the transform has no
// inverse. Scales of 0 and 1 give 0 * 1 == 0 * 0.
bool IsFlat(const Affine& transform) {
    return transform.xAxis.x * transform.yAxis.y == transform.xAxis.y * transform.yAxis.x;
}

bool IsHit(const Graphic& graphic, const Placement& placement, const Camera* camera, Vec2 screenPoint) {
    if (!graphic.raycastTarget || !placement.blocksRaycasts || IsFlat(placement.toWorld)) return false;
    const Affine worldToScreen = placement.WorldToScreen(camera);
    if (!placement.ScreenClip(worldToScreen).Contains(screenPoint)) return false;

    const Insets& padding = graphic.raycastPadding;
    Rect target = graphic.Bounds();
    // Positive padding enlarges the target: left 10 and right 5 move its left edge by -10 and
    // widen it by 15.
    target.min -= Vec2{padding.left, padding.bottom};
    target.size += Vec2{padding.left + padding.right, padding.bottom + padding.top};
    return target.Contains((worldToScreen * placement.toWorld).Inverse().Point(screenPoint));
}

struct Sight {
    Placement placement;
    Affine worldToScreen;
    bool isDrawn;
};

Sight SightOf(const Node& node) {
    const Views& views = Views::Instance();
    views.FitCanvases();
    const Placement placement = Placement::Of(node);
    const Camera* last = nullptr;
    for (const Camera* camera : views.CamerasInOrder()) {
        // A later camera replaces an earlier one. If none draws the node, this stays null, and
        // IsDrawnBy is then asked about null itself.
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
    Graphic* topmost = nullptr;
    for (const DrawOrder::Pass& pass : World::Current().State<DrawOrder>().Collect()) {
        for (const auto* placed : pass.drawables) {
            auto* graphic = dynamic_cast<Graphic*>(placed->component);
            // Later hits overwrite earlier ones, so the last in draw order wins.
            if (graphic && IsHit(*graphic, placed->placement, pass.camera, screenPoint)) topmost = graphic;
        }
    }
    return topmost;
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
    if (!isDrawn || placement.alpha == 0 || IsFlat(placement.toWorld)) return false;

    // Not by the area that they share: a text's node may be a mere point.
    const Rect clip = placement.ScreenClip(worldToScreen);
    const Rect rect = BoundsOf(ExtentOf(node), worldToScreen * placement.toWorld);
    const auto overlaps = [&](int axis) {
        // A rect of no width at 5 passes within a clip from 0 to 10, but not at 0 or 10.
        return clip.size[axis] > 0 && rect.min[axis] < clip.Max()[axis] && rect.Max()[axis] > clip.min[axis];
    };
    return overlaps(0) && overlaps(1);
}

}  // namespace gh
