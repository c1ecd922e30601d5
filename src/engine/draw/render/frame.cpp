#include "engine/draw/render/frame.h"

#include <algorithm>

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
    auto aside = _aside.begin();
    for (const auto* placed : source.drawables) {
        if (!IsDrawn(*placed)) continue;
        if (aside != _aside.end() && aside->placed == placed) {
            _list.Begin(aside->context);
            _list.Append(_shares[aside->share], aside->firstVertex, aside->endVertex);
            if (aside->failure) CallGuarded([&] { std::rethrow_exception(aside->failure); });
            ++aside;
        } else {
            _list.Begin(ContextOf(source, view, *placed));
            CallGuarded([&] { placed->component->Draw(_list); });
        }
    }
    pass.endBatch = _list.EndBatch();
}

void Frame::DrawAside(const DrawOrder::Pass& source, const Affine& view) {
    _aside.clear();
    if (!_helpers || _helpers->Count() == 0) return;
    for (const auto* placed : source.drawables) {
        if (IsDrawn(*placed) && placed->component->DrawsAlone())
            _aside.push_back({placed, ContextOf(source, view, *placed)});
    }
    if (_aside.size() < kFewestAside) _aside.clear();
    // A few shares for each thread, so that one that starts late or draws slowly does not hold the rest up.
    const std::size_t shares = std::min<std::size_t>(_aside.size(), 4 * (_helpers->Count() + 1));
    if (_shares.size() < shares) _shares.resize(shares);
    // What is left in the others would keep its pictures from being freed.
    for (DrawList& unused : std::span(_shares).subspan(shares)) unused.Clear(_size);
    if (shares == 0) return;
    _helpers->ForEach(shares, [&](std::size_t share) {
        DrawList& list = _shares[share];
        list.Clear(_size);
        const std::size_t first = _aside.size() * share / shares;
        const std::size_t end = _aside.size() * (share + 1) / shares;
        for (Aside& drawn : std::span(_aside).subspan(first, end - first)) {
            drawn.share = share;
            list.Begin(drawn.context);
            drawn.firstVertex = list.Vertices().size();
            try {
                drawn.placed->component->Draw(list);
            } catch (...) {
                drawn.failure = std::current_exception();
            }
            drawn.endVertex = list.Vertices().size();
        }
    });
}

}  // namespace gh
