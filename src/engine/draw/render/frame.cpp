#include "engine/draw/render/frame.h"

#include <algorithm>
#include <utility>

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
// Fewer are copied by the calling thread alone.
constexpr std::size_t kVerticesWorthAThread = 2000;

DrawList::Context ContextOf(const Camera* camera, const Affine& view, const Placement& placement, float alpha,
                            MaskInteraction mask) {
    const Affine worldToScreen = camera ? view : placement.WorldToScreen(nullptr);
    return {worldToScreen, placement.toWorld, alpha, placement.ScreenClip(worldToScreen), mask};
}

}  // namespace

Frame::~Frame() {
    Settle();
}

DrawList::Context Frame::ContextIn(const View& view, const DrawOrder::Placed<Drawable>& placed) {
    const MaskInteraction mask = view.isMasked ? placed.component->maskInteraction : MaskInteraction::None;
    return ContextOf(view.camera, view.worldToScreen, placed.placement, placed.placement.alpha, mask);
}

// Also when nothing was lent: a loop that failed after leaving a helper behind lent nothing.
void Frame::Settle() {
    _order.Settle();
    if (_helpers) _helpers->Settle();
    _lent.clear();
}

void Frame::Build() {
    Settle();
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
    const View seen{camera, view, !source.masks.empty()};
    if (DrawApart(source, seen)) {
        Join(source);
    } else {
        for (std::size_t i = 0; i < source.drawables.size(); ++i) {
            if (!source.drawings[i].isDrawn) continue;
            const auto* placed = source.drawables[i];
            _list.Begin(ContextIn(seen, *placed));
            CallGuarded([&] { placed->component->Draw(_list); });
        }
    }
    pass.endBatch = _list.EndBatch();
}

bool Frame::DrawApart(const DrawOrder::Pass& source, const View& seen) {
    _aside.clear();
    _inTurn.clear();
    _inTurnDrawables.clear();
    // What is left in the lists would keep its pictures from being freed.
    _drawnInTurn.list.Clear(_size);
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
    while (_shares.size() < shares) _shares.push_back(std::make_unique<Share>());
    // A share's repeat is always empty here: one that was drawn into went to `_lent`.
    for (const auto& unused : std::span(_shares).subspan(shares)) unused->first.list.Clear(_size);
    if (shares == 0 || !_helpers) return false;

    // The work is kept by the loop, and may outlive this call on a helper left behind: it holds what it
    // reads.
    std::vector<Share*> work(shares);
    for (std::size_t share = 0; share < shares; ++share) {
        Share& taken = *_shares[share];
        work[share] = &taken;
        const std::size_t first = _aside.size() * share / shares;
        const std::size_t end = _aside.size() * (share + 1) / shares;
        taken.drawables.clear();
        for (const Apart& apart : std::span(_aside).subspan(first, end - first))
            taken.drawables.push_back(apart.placed);
    }
    for (const Apart& apart : _inTurn) _inTurnDrawables.push_back(apart.placed);
    _helpers->ForEachRepeating(
        shares,
        [work = std::move(work), seen, size = _size](std::size_t share, int copy) {
            Share& taken = *work[share];
            Output& output = copy == 0 ? taken.first : taken.repeat;
            output.list.Clear(size);
            DrawInto(output, taken.drawables, seen);
        },
        [&] { DrawInto(_drawnInTurn, _inTurnDrawables, seen); });

    for (std::size_t i = 0; i < _inTurn.size(); ++i) {
        _inTurn[i].list = &_drawnInTurn.list;
        _inTurn[i].drawn = std::move(_drawnInTurn.drawn[i]);
    }
    for (std::size_t share = 0; share < shares; ++share) {
        const bool isRepeated = _helpers->IsRepeated(share);
        Output& output = isRepeated ? _shares[share]->repeat : _shares[share]->first;
        const std::size_t first = _aside.size() * share / shares;
        for (std::size_t i = 0; i < output.drawn.size(); ++i) {
            _aside[first + i].list = &output.list;
            _aside[first + i].drawn = std::move(output.drawn[i]);
        }
        // Its helper may still be drawing into the first; the repeat is joined from where it lies.
        if (isRepeated) _lent.push_back(std::exchange(_shares[share], std::make_unique<Share>()));
    }
    return true;
}

void Frame::DrawInto(Output& output, std::span<const DrawOrder::Placed<Drawable>* const> drawables,
                     const View& view) {
    output.drawn.resize(drawables.size());
    for (std::size_t i = 0; i < drawables.size(); ++i) {
        // After the walk the drawables are in other threads' caches or in none, and waiting for one after
        // another is most of the time that many small ones take; so it asks for those a few places ahead.
        if (i + 4 < drawables.size()) Prefetch(drawables[i + 4], sizeof(*drawables[i + 4]));
        if (i + 2 < drawables.size()) Prefetch(drawables[i + 2]->component, kDrawableBytes);
        const DrawOrder::Placed<Drawable>& placed = *drawables[i];
        Drawn& drawn = output.drawn[i];
        drawn.context = ContextIn(view, placed);
        output.list.Begin(drawn.context);
        drawn.firstVertex = output.list.Vertices().size();
        drawn.failure = nullptr;
        try {
            placed.component->Draw(output.list);
        } catch (...) {
            drawn.failure = std::current_exception();
        }
        drawn.endVertex = output.list.Vertices().size();
    }
}

void Frame::Join(const DrawOrder::Pass& source) {
    _copies.clear();
    _failures.clear();
    // Room for all at once, so that the list's vertices do not move while the room is unfilled.
    std::size_t vertices = 0;
    for (const Aparts* aparts : {&_aside, &_inTurn}) {
        for (const Apart& apart : *aparts) vertices += apart.drawn.endVertex - apart.drawn.firstVertex;
    }
    _list.Reserve(vertices);
    auto aside = _aside.begin();
    auto inTurn = _inTurn.begin();
    const auto& drawables = source.drawables;
    for (std::size_t i = 0; i < drawables.size(); ++i) {
        if (!source.drawings[i].isDrawn) continue;
        const bool isAside = aside != _aside.end() && aside->placed == drawables[i];
        Aparts::iterator& first = isAside ? aside : inTurn;
        const auto end = EndOfRun(first, isAside ? _aside.end() : _inTurn.end());
        const Apart& last = end[-1];
        _list.Begin(first->drawn.context);
        _list.AppendRoom(*first->list, first->drawn.firstVertex, last.drawn.endVertex, _copies);
        for (; first != end; ++first) {
            if (first->drawn.failure) _failures.push_back(first->drawn.failure);
        }
        while (drawables[i] != last.placed) ++i;
    }
    CopyIn();
    // Once the list is whole, whatever one of them throws.
    for (const std::exception_ptr& failure : _failures) CallGuarded([&] { std::rethrow_exception(failure); });
}

// The lists drawn apart are mostly in the caches of the helpers that drew them, and copying from several at
// once is quicker than one after another.
void Frame::CopyIn() {
    if (_copies.empty()) return;
    // The copies fill the room after the first one, in order.
    const std::size_t base = _copies.front().toVertex;
    const std::size_t vertices = _copies.back().toVertex + _copies.back().count - base;
    // Each stretch of the room is copied from whichever copies it crosses.
    ForStretches(_helpers, vertices, kVerticesWorthAThread, [&](std::size_t low, std::size_t high) {
        const std::size_t from = base + low;
        const std::size_t to = base + high;
        // The first that ends after `from`.
        auto copy = std::ranges::upper_bound(_copies, from, {},
                                             [](const DrawList::Copy& c) { return c.toVertex + c.count; });
        for (; copy != _copies.end() && copy->toVertex < to; ++copy) {
            const std::size_t first = std::max(copy->toVertex, from);
            const std::size_t end = std::min(copy->toVertex + copy->count, to);
            _list.CopyIn({copy->from, copy->fromVertex + (first - copy->toVertex), first, end - first});
        }
    });
}

Frame::Aparts::iterator Frame::EndOfRun(Aparts::iterator first, Aparts::iterator end) {
    auto next = first + 1;
    for (; next != end; ++next) {
        const Apart& before = next[-1];
        if (!next->followsLike || next->list != before.list ||
            next->drawn.firstVertex != before.drawn.endVertex ||
            next->drawn.context.clip != before.drawn.context.clip ||
            next->drawn.context.mask != before.drawn.context.mask)
            break;
    }
    return next;
}

}  // namespace gh
