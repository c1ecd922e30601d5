#include "engine/draw/render/frame.h"

#include "engine/draw/drawables/sprite_mask.h"
#include "engine/draw/views/camera.h"
#include "engine/scene/world.h"

namespace gh {

void Frame::Build() {
    _size = World::Current().ScreenSize();
    _list.Clear(_size);
    _passes.clear();
    for (const DrawOrder::Pass& source : _order.Collect()) Add(source);
}

void Frame::Add(const DrawOrder::Pass& source) {
    const Camera* camera = source.camera;
    const Affine view = camera ? camera->WorldToScreen() : Affine{};
    const auto begin = [&](const Placement& placement, float alpha, MaskInteraction mask) {
        const Affine worldToScreen = camera ? view : placement.WorldToScreen(nullptr);
        _list.Begin({worldToScreen, placement.toWorld, alpha, placement.ScreenClip(worldToScreen), mask});
    };

    Pass& pass = _passes.emplace_back();
    if (camera) pass.background = camera->background;
    pass.firstMaskBatch = _list.EndBatch();
    for (const auto* mask : source.masks) {
        begin(mask->placement, 1, MaskInteraction::None);
        mask->component->DrawShape(_list);
    }
    pass.firstBatch = _list.EndBatch();
    for (const auto* placed : source.drawables) {
        if (placed->placement.alpha == 0) continue;
        Drawable& drawable = *placed->component;
        begin(placed->placement, placed->placement.alpha,
              source.masks.empty() ? MaskInteraction::None : drawable.maskInteraction);
        CallGuarded([&] { drawable.Draw(_list); });
    }
    pass.endBatch = _list.EndBatch();
}

}  // namespace gh
