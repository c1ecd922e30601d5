#include "engine/draw/render/frame.h"

#include <algorithm>

#include "engine/base/helper_threads.h"
#include "engine/base/prefetch.h"
#include "engine/draw/drawables/sprite_mask.h"
#include "engine/draw/views/camera.h"
#include "engine/scene/world.h"

namespace gh {
namespace {

// Fewer are drawn in turn, since waking the helpers would cost more than it saves.
constexpr std::size_t kFewestAside = 16;
// About the size of a particle system, the largest of the drawables that are drawn apart: most of it is read
// to draw one.
constexpr std::size_t kDrawableBytes = 448;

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
    if (DrawApart(source, view)) {
        Join(source);
    } else {
        for (std::size_t i = 0; i < source.drawables.size(); ++i) {
            if (!source.drawings[i].isDrawn) continue;
            const auto* placed = source.drawables[i];
            _list.Begin(ContextOf(source, view, *placed));
            CallGuarded([&] { placed->component->Draw(_list); });
        }
    }
    pass.endBatch = _list.EndBatch();
}

bool Frame::DrawApart(const DrawOrder::Pass& source, const Affine& view) {
    _aside.clear();
    _inTurn.clear();
    // What is left in the lists would keep its pictures from being freed.
    _drawnInTurn.Clear(_size);
    const int helpers = _helpers ? _helpers->Count() : 0;
    if (helpers > 0) {
        std::optional<bool> wasAlone;
        for (std::size_t i = 0; i < source.drawables.size(); ++i) {
            const DrawOrder::Drawing& drawing = source.drawings[i];
            if (!drawing.isDrawn) continue;
            (drawing.drawsAlone ? _aside : _inTurn)
                .push_back({.placed = source.drawables[i], .followsLike = wasAlone == drawing.drawsAlone});
            wasAlone = drawing.drawsAlone;
        }
    }
    if (_aside.size() < kFewestAside) {
        _aside.clear();
        _inTurn.clear();
    }
    // A few shares for each thread, so that one that starts late or draws slowly does not hold the rest up.
    const std::size_t shares =
        _aside.empty() ? 0 : std::min<std::size_t>(_aside.size(), 8 * static_cast<std::size_t>(helpers + 1));
    if (_shares.size() < shares) _shares.resize(shares);
    for (DrawList& unused : std::span(_shares).subspan(shares)) unused.Clear(_size);
    if (shares == 0 || !_helpers) return false;
    _helpers->ForEachBeside(
        shares,
        [&](std::size_t share) {
            DrawList& list = _shares[share];
            list.Clear(_size);
            const std::size_t first = _aside.size() * share / shares;
            const std::size_t end = _aside.size() * (share + 1) / shares;
            DrawInto(list, std::span(_aside).subspan(first, end - first), source, view);
        },
        [&] { DrawInto(_drawnInTurn, _inTurn, source, view); });
    return true;
}

void Frame::DrawInto(DrawList& list, std::span<Apart> drawables, const DrawOrder::Pass& source,
                     const Affine& view) {
    for (std::size_t i = 0; i < drawables.size(); ++i) {
        // After the walk the drawables are in other threads' caches or in none, and waiting for one after
        // another is most of the time that many small ones take; so it asks for those a few places ahead.
        if (i + 4 < drawables.size()) Prefetch(drawables[i + 4].placed, sizeof(*drawables[i + 4].placed));
        if (i + 2 < drawables.size()) Prefetch(drawables[i + 2].placed->component, kDrawableBytes);
        Apart& drawn = drawables[i];
        drawn.list = &list;
        drawn.context = ContextOf(source, view, *drawn.placed);
        list.Begin(drawn.context);
        drawn.firstVertex = list.Vertices().size();
        try {
            drawn.placed->component->Draw(list);
        } catch (...) {
            drawn.failure = std::current_exception();
        }
        drawn.endVertex = list.Vertices().size();
    }
}

void Frame::Join(const DrawOrder::Pass& source) {
    auto aside = _aside.begin();
    auto inTurn = _inTurn.begin();
    const auto& drawables = source.drawables;
    for (std::size_t i = 0; i < drawables.size(); ++i) {
        if (!source.drawings[i].isDrawn) continue;
        const bool isAside = aside != _aside.end() && aside->placed == drawables[i];
        Aparts::iterator& first = isAside ? aside : inTurn;
        const auto end = EndOfRun(first, isAside ? _aside.end() : _inTurn.end());
        const Apart& last = end[-1];
        _list.Begin(first->context);
        _list.Append(*first->list, first->firstVertex, last.endVertex);
        for (; first != end; ++first) {
            if (first->failure) CallGuarded([&] { std::rethrow_exception(first->failure); });
        }
        while (drawables[i] != last.placed) ++i;
    }
}

Frame::Aparts::iterator Frame::EndOfRun(Aparts::iterator first, Aparts::iterator end) {
    auto next = first + 1;
    for (; next != end; ++next) {
        const Apart& before = next[-1];
        if (!next->followsLike || next->list != before.list || next->firstVertex != before.endVertex ||
            next->context.clip != before.context.clip || next->context.mask != before.context.mask)
            break;
    }
    return next;
}

}  // namespace gh
