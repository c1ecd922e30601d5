#include "engine/draw/list/draw_order.h"

#include "engine/base/helper_threads.h"
#include "engine/base/prefetch.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <numeric>

#include "engine/draw/drawables/sprite_mask.h"
#include "engine/draw/views/camera.h"
#include "engine/draw/views/canvas.h"
#include "engine/draw/views/views.h"
#include "engine/scene/world.h"

namespace gh {
namespace {

using Route = Placement::Route;

void EnterCanvas(Placement& placement, const Canvas& canvas) {
    placement.canvas = &canvas;
    if (canvas.mode == CanvasMode::Overlay) {
        placement.route = Route::Overlay;
    } else if (canvas.camera || (canvas.mode == CanvasMode::Camera && placement.route == Route::ByLayer)) {
        placement.camera = canvas.GetCamera().Get();
        placement.route = placement.camera ? Route::OwnCamera : Route::Cameraless;
    }
}

void EnterNode(Placement& placement, const Node& node) {
    placement.toWorld = placement.toWorld * node.LocalTransform();
    placement.layer = node.Layer();
}

void EnterComponent(Placement& placement, const Component& component) {
    if (const auto* group = dynamic_cast<const CanvasGroup*>(&component)) {
        placement.alpha *= Clamp01(group->alpha);
        placement.blocksRaycasts &= group->blocksRaycasts;
    } else if (const auto* canvas = dynamic_cast<const Canvas*>(&component)) {
        EnterCanvas(placement, *canvas);
    } else if (dynamic_cast<const RectClip*>(&component)) {
        const Rect clip = BoundsOf(component.GetNode().LocalRect(), placement.toWorld);
        placement.worldClip = Intersection(clip, placement.worldClip.value_or(clip));
    }
}

// Overlay, then layer, then order, in one number that compares as that triple does.
std::uint64_t SortingOf(const DrawOrder::Placed<Drawable>& placed) {
    const Canvas* canvas = placed.placement.canvas;
    const auto layer =
        static_cast<std::uint64_t>(canvas ? canvas->sortingLayer : placed.component->sortingLayer);
    const int order = canvas ? canvas->sortingOrder : placed.component->sortingOrder;
    const std::uint64_t isOverlay = placed.placement.route == Route::Overlay;
    return isOverlay << 63 | layer << 32 | (static_cast<std::uint32_t>(order) ^ 0x8000'0000u);
}

// Drawing leaves the cache cold, and a walk then spends its time waiting for one pointer after another. This
// asks for all that the next level of the walk will read, at once.
void PrefetchChildren(const Node& node) {
    for (const auto& child : node.Children()) {
        if (child->IsActive()) Prefetch(child.get(), sizeof(Node));
    }
    for (const auto& child : node.Children()) {
        if (!child->IsActive()) continue;
        Prefetch(child->Children().data(), 1);
        for (const auto& component : child->Components()) Prefetch(component.get(), sizeof(Drawable));
    }
}

// Below these, walking the children costs less than sharing them out.
constexpr int kManyChildren = 16;
constexpr std::size_t kManyDrawables = 300;  // in the last frame
// Beyond this, sorting is quicker than counting.
constexpr std::size_t kMostCountedKeys = 256;

int ActiveChildren(const Node& node) {
    return static_cast<int>(
        std::ranges::count_if(node.Children(), [](const auto& child) { return child->IsActive(); }));
}

// Whether a node, or the one that it leads to through only children, has many active ones: then the calling
// thread walks it, to share out those below it. It is asked of every child of a node with many before they
// are shared out, so it looks at the lengths of the lists of children on the way, and counts the active
// children only of a node with many.
bool LeadsToMany(const Node& node) {
    const Node* at = &node;
    while (at->Children().size() == 1) at = at->Children().front().get();
    return at->Children().size() >= kManyChildren && ActiveChildren(*at) >= kManyChildren;
}

}  // namespace

Placement Placement::Of(const Node& node) {
    Placement placement = node.Parent() ? Of(*node.Parent()) : Placement{};
    EnterNode(placement, node);
    for (const auto& component : node.Components()) {
        if (component->IsEnabled()) EnterComponent(placement, *component);
    }
    return placement;
}

bool Placement::IsDrawnBy(Route route, int layer, const Camera* camera, const Camera* viewer) {
    if (route == Route::ByLayer) return viewer && viewer->Sees(layer);
    return viewer == (route == Route::OwnCamera ? camera : nullptr);
}

Affine Placement::WorldToScreen(const Camera* viewer) const {
    // An overlay inside a camera's canvas is drawn last, but lies where that camera sees it.
    if (const Camera* through = viewer ? viewer : camera) return through->WorldToScreen();
    const float scale = CanvasPixelsPerUnit();
    return {{scale, 0}, {0, scale}, World::Current().ScreenSize() * 0.5f};
}

Rect Placement::ScreenClip(const Affine& worldToScreen) const {
    const Rect screen{{}, World::Current().ScreenSize()};
    return worldClip ? Intersection(BoundsOf(*worldClip, worldToScreen), screen) : screen;
}

std::span<const DrawOrder::Pass> DrawOrder::Collect() {
    Settle();
    _passCount = 0;

    // The helpers wake while this thread walks down to where the tree is shared out.
    if (_helpers && _wasShared) _helpers->Rouse();
    const Views& views = Views::Instance();
    views.FitCanvases();
    _partCount = 0;
    Visit(World::Current().Root(), {}, nullptr);
    // Each part that is shared out may be walked again, by this thread into a part of its own, when its
    // helper seems stopped; the loop keeps what its calls read, and a helper left so keeps its part until the
    // helpers settle.
    std::vector<std::pair<Part*, Part*>> shared;
    std::vector<std::size_t> sharedAt;
    for (std::size_t i = 0; i < _partCount; ++i) {
        Part& part = *_parts[i];
        if (!part.subtree) continue;
        if (_repeats.size() == shared.size()) _repeats.push_back(std::make_unique<Part>());
        Part& repeat = *_repeats[shared.size()];
        Reset(repeat, part.subtree, part.placement);
        shared.emplace_back(&part, &repeat);
        sharedAt.push_back(i);
    }
    if (!shared.empty()) {
        _helpers->ForEachRepeating(shared.size(),
                                   [this, shared](std::size_t i, int copy) {
                                       Part& part = copy == 0 ? *shared[i].first : *shared[i].second;
                                       CallGuarded([&] { Visit(*part.subtree, part.placement, &part); });
                                   },
                                   {});
        for (std::size_t i = 0; i < shared.size(); ++i) {
            if (!_helpers->IsRepeated(i)) continue;
            _lent.push_back(std::exchange(_parts[sharedAt[i]], std::move(_repeats[i])));
            _repeats[i] = std::make_unique<Part>();
        }
    }
    _wasShared = shared.size() > 1;
    for (const Camera* camera : views.CamerasInOrder()) MakePass(camera);
    MakePass(nullptr);
    // Once making the passes has read the parts, which the helpers that walked them mostly hold.
    _lastDrawableCount = 0;
    for (const auto& part : Parts()) _lastDrawableCount += part->drawables.size();
    return std::span(_passes).first(_passCount);
}

DrawOrder::Role DrawOrder::RoleOf(Component& component) {
    const std::lock_guard lock(_rolesMutex);
    const auto [entry, isNew] = _roles.try_emplace(&typeid(component), Role::None);
    if (isNew) {
        const Component* any = &component;
        const bool places = dynamic_cast<const CanvasGroup*>(any) || dynamic_cast<const Canvas*>(any) ||
                            dynamic_cast<const RectClip*>(any);
        entry->second = dynamic_cast<const Drawable*>(any)     ? Role::Drawable
                        : dynamic_cast<const SpriteMask*>(any) ? Role::Mask
                        : places                               ? Role::Placing
                                                               : Role::None;
    }
    component._drawRole.store(static_cast<std::uint8_t>(entry->second), std::memory_order_relaxed);
    return entry->second;
}

DrawOrder::Part& DrawOrder::NewPart(const Node* subtree, const Placement& placement) {
    if (_partCount == _parts.size()) _parts.push_back(std::make_unique<Part>());
    Part& part = *_parts[_partCount++];
    Reset(part, subtree, placement);
    return part;
}

void DrawOrder::Reset(Part& part, const Node* subtree, const Placement& placement) {
    part.subtree = subtree;
    part.placement = placement;
    part.drawables.clear();
    part.sortings.clear();
    part.masks.clear();
}

// Also when nothing was lent: a loop that failed after leaving a helper behind lent nothing.
void DrawOrder::Settle() {
    if (_helpers) _helpers->Settle();
    _lent.clear();
}

void DrawOrder::Visit(const Node& node, Placement placement, Part* part) {
    EnterNode(placement, node);
    const bool isOwn = part == nullptr;
    if (isOwn)
        part = _partCount > 0 && !_parts[_partCount - 1]->subtree ? _parts[_partCount - 1].get()
                                                                  : &NewPart(nullptr, {});
    const std::size_t firstDrawable = part->drawables.size();
    for (const auto& component : node.Components()) {
        if (!component->IsShown()) continue;
        const std::uint8_t known = component->_drawRole.load(std::memory_order_relaxed);
        const Role role = known != 0 ? static_cast<Role>(known) : RoleOf(*component);
        if (role == Role::Drawable) {
            part->drawables.push_back({static_cast<Drawable*>(component.get()), {}});
        } else if (role == Role::Mask) {
            auto* mask = static_cast<SpriteMask*>(component.get());
            if (mask->sprite || !mask->tiles.empty()) part->masks.push_back({mask, placement});
        } else if (role == Role::Placing) {
            EnterComponent(placement, *component);
        }
    }
    // A group or canvas counts for its node's drawables, even those that were added before it.
    for (auto& placed : std::span(part->drawables).subspan(firstDrawable)) {
        placed.placement = placement;
        part->sortings.push_back(
            {SortingOf(placed),
             placement.camera,
             placement.layer,
             placement.route,
             {placement.alpha != 0 && !placed.component->IsBlank(), placed.component->DrawsAlone()}});
    }

    PrefetchChildren(node);
    // A small tree is walked alone, since waking the helpers would cost more than it saves.
    const bool sharesOut = isOwn && _helpers && _helpers->Count() > 0 &&
                           _lastDrawableCount >= kManyDrawables && ActiveChildren(node) >= kManyChildren;
    for (const auto& child : node.Children()) {
        if (!child->IsActive()) continue;
        if (sharesOut && !LeadsToMany(*child)) {
            NewPart(child.get(), placement);
        } else {
            // What the calling thread meets after a part shared out goes into a part after it, so its own is
            // found again below.
            Visit(*child, placement, isOwn ? nullptr : part);
        }
    }
}

void DrawOrder::MakePass(const Camera* camera) {
    if (_passCount == _passes.size()) _passes.emplace_back();
    Pass& pass = _passes[_passCount++];
    pass.camera = camera;
    pass.drawables.clear();
    pass.drawings.clear();
    pass.masks.clear();
    auto& [seen, drawings, keys, distinct, order, slots, next] = _making;
    seen.clear();
    drawings.clear();
    keys.clear();
    const std::span<const std::unique_ptr<Part>> parts = Parts();
    for (std::size_t at = 0; at < parts.size(); ++at) {
        // The parts are many and small, each where the thread that walked it left it, and mostly in that
        // thread's cache: so those a few places ahead are asked for, and then what they found.
        if (at + 8 < parts.size()) Prefetch(parts[at + 8].get(), sizeof(Part));
        if (at + 4 < parts.size()) {
            const Part& ahead = *parts[at + 4];
            Prefetch(ahead.sortings.data(), ahead.sortings.size() * sizeof(Sorting));
        }
        const Part& part = *parts[at];
        for (const auto& placed : part.masks) {
            if (placed.placement.IsDrawnBy(camera)) pass.masks.push_back(&placed);
        }
        // Made with the drawables, but after them: a walk cut short by a failure may leave fewer.
        for (std::size_t i = 0; i < part.sortings.size(); ++i) {
            const Sorting& sorting = part.sortings[i];
            if (!Placement::IsDrawnBy(sorting.route, sorting.layer, sorting.camera, camera)) continue;
            seen.push_back(&part.drawables[i]);
            drawings.push_back(sorting.drawing);
            keys.push_back(sorting.key);
        }
    }
    // Equals stay in tree order. A frame has few different keys, so it counts them rather than sorting all.
    distinct.clear();
    for (std::size_t i = 0; i < keys.size() && distinct.size() <= kMostCountedKeys; ++i) {
        if (i > 0 && keys[i] == keys[i - 1]) continue;
        const auto at = std::ranges::lower_bound(distinct, keys[i]);
        if (at == distinct.end() || *at != keys[i]) distinct.insert(at, keys[i]);
    }
    if (distinct.size() > kMostCountedKeys) {
        order.resize(seen.size());
        std::iota(order.begin(), order.end(), std::size_t{0});
        std::ranges::stable_sort(order, {}, [&](std::size_t i) { return keys[i]; });
        for (const std::size_t i : order) {
            pass.drawables.push_back(seen[i]);
            pass.drawings.push_back(drawings[i]);
        }
        return;
    }
    slots.resize(keys.size());
    next.assign(distinct.size() + 1, 0);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        slots[i] =
            i > 0 && keys[i] == keys[i - 1]
                ? slots[i - 1]
                : static_cast<std::size_t>(std::ranges::lower_bound(distinct, keys[i]) - distinct.begin());
        ++next[slots[i] + 1];
    }
    for (std::size_t slot = 1; slot < next.size(); ++slot) next[slot] += next[slot - 1];
    pass.drawables.resize(seen.size());
    pass.drawings.resize(seen.size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
        const std::size_t at = next[slots[i]]++;
        pass.drawables[at] = seen[i];
        pass.drawings[at] = drawings[i];
    }
}

}  // namespace gh
