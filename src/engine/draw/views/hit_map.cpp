/*
 * Answers which raycast target lies topmost under a screen point. The constructor walks the
 * collected passes once and keeps the usable targets in draw order, and At only searches that
 * list.
 */
#include "engine/draw/views/hit_map.h"

#include "engine/draw/drawables/graphic.h"
#include "engine/draw/list/draw_order.h"
#include "engine/scene/world.h"

namespace gh {
namespace {

Rect PaddedBounds(const Graphic& graphic) {
    const Insets& padding = graphic.raycastPadding;
    Rect bounds = graphic.Bounds();
    // Positive padding grows the area: with left 10 and right 5, a graphic 100 wide starts 10
    // earlier and is 115 wide.
    bounds.min -= Vec2{padding.left, padding.bottom};
    bounds.size += Vec2{padding.left + padding.right, padding.bottom + padding.top};
    return bounds;
}

}  // namespace

HitMap::HitMap() {
    for (const DrawOrder::Pass& pass : World::Current().State<DrawOrder>().Collect()) {
        for (const auto* placed : pass.drawables) {
            const Placement& placement = placed->placement;
            auto* graphic = dynamic_cast<Graphic*>(placed->component);
            // Flat placements must go before the inverse is taken below.
            if (!graphic || !graphic->raycastTarget || !placement.blocksRaycasts || placement.IsFlat())
                continue;
            const Affine worldToScreen = placement.WorldToScreen(pass.camera);
            _targets.push_back({graphic, placement.ScreenClip(worldToScreen),
                                (worldToScreen * placement.toWorld).Inverse(), PaddedBounds(*graphic)});
        }
    }
}

Graphic* HitMap::At(Vec2 screenPoint) const {
    // Backwards, since what is drawn last lies on top. The clip is tested on the screen but the
    // area in the graphic's own space, so a turned graphic is hit by its true shape.
    for (auto target = _targets.rbegin(); target != _targets.rend(); ++target) {
        if (target->screenClip.Contains(screenPoint) &&
            target->area.Contains(target->fromScreen.Point(screenPoint)))
            return target->graphic;
    }
    return nullptr;
}

}  // namespace gh
