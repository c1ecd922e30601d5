#include "engine/draw/render/frame.h"

#include "engine/base/helper_threads.h"
#include "engine/draw/drawables/sprite_mask.h"
#include "engine/draw/views/camera.h"
#include "engine/scene/world.h"

namespace gh {
namespace {

// Fewer are drawn in turn, since waking the helpers would cost more than it saves.
constexpr std::size_t kFewestAside = 16;

DrawList::Context ContextOf(const Camera* camera, const Affine& view, const Placement& placement, float alpha,
                            MaskInteraction mask) {
    const Affine worldToScreen = camera ? view : placement.WorldToScreen(nullptr);
    return {worldToScreen, placement.toWorld, alpha, placement.ScreenClip(worldToScreen), mask};
}

DrawList::Context ContextOf(const DrawOrder::Pass& source, const Affine& view,
                            const DrawOrder::Placed<Drawable>& placed) {
    const MaskInteraction mask =
        source.masks.empty() ? MaskInteraction::None : placed.component->maskInteraction;
    return ContextOf(source.camera, view, placed.placement, placed.placement.alpha, mask);
}

bool IsDrawn(const DrawOrder::Placed<Drawable>& placed) {
    return placed.placement.alpha != 0;
}

}  // namespace

void Frame::Build() {
    _size = World::Current().ScreenSize();
    _list.Clear(_size);
    _passes.clear();
    for (const DrawOrder::Pass& source : _order.Collect()) Add(source);
}

void Frame::Add(const DrawOrder::Pass& source) {
    const Camera* camera = source.camera;
    const Affine view = camera ? camera->WorldToScreen() : Affine{};

    Pass& pass = _passes.emplace_back();
    if (camera) pass.background = camera->background;
    pass.firstMaskBatch = _list.EndBatch();
    for (const auto* mask : source.masks) {
        _list.Begin(ContextOf(camera, view, mask->placement, 1, MaskInteraction::None));
        mask->component->DrawShape(_list);
    }
    pass.firstBatch = _list.EndBatch();
    DrawAside(source, view);
    std::size_t aside = 0;
    for (const auto* placed : source.drawables) {
        if (!IsDrawn(*placed)) continue;
        Drawable& drawable = *placed->component;
        _list.Begin(ContextOf(source, view, *placed));
        if (_asideCount > 0 && drawable.DrawsAlone()) {
            Aside& drawn = _aside[aside++];
            _list.Append(drawn.list);
            if (drawn.failure) CallGuarded([&] { std::rethrow_exception(std::exchange(drawn.failure, {})); });
        } else {
            CallGuarded([&] { drawable.Draw(_list); });
        }
    }
    pass.endBatch = _list.EndBatch();
}

void Frame::DrawAside(const DrawOrder::Pass& source, const Affine& view) {
    std::vector<const DrawOrder::Placed<Drawable>*> alone;
    for (const auto* placed : source.drawables) {
        if (IsDrawn(*placed) && placed->component->DrawsAlone()) alone.push_back(placed);
    }
    _asideCount = _helpers && _helpers->Count() > 0 && alone.size() >= kFewestAside ? alone.size() : 0;
    if (_asideCount == 0) return;
    if (_aside.size() < _asideCount) _aside.resize(_asideCount);
    _helpers->ForEach(_asideCount, [&](std::size_t i) {
        Aside& drawn = _aside[i];
        drawn.list.Clear(_size);
        drawn.list.Begin(ContextOf(source, view, *alone[i]));
        try {
            alone[i]->component->Draw(drawn.list);
        } catch (...) {
            drawn.failure = std::current_exception();
        }
    });
}

}  // namespace gh
