/*
 * Walks the node tree once a frame and sorts what it finds into one pass for each camera, plus a
 * last pass for what no camera draws. A Placement gathers what ancestors pass down, and Visit
 * hands a copy to each active child, so siblings cannot affect one another. MakePass then picks by
 * IsDrawnBy and sorts. Passes hold pointers into the two lists that the walk fills, so the walk
 * must be over before the first pass is made, and the result lasts only until the next Collect.
 */
#include "engine/draw/draw_order.h"

#include <algorithm>
#include <tuple>

#include "engine/draw/camera.h"
#include "engine/draw/canvas.h"
#include "engine/draw/sprite_mask.h"
#include "engine/draw/views.h"
#include "engine/scene/world.h"

namespace gh {
namespace {

using Route = Placement::Route;

// A nested canvas that names no camera keeps the route it inherited, unless it is an overlay. It
// still becomes the placement's canvas, so its sorting replaces the outer one's.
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
        // Nested groups multiply: 0.5 inside 0.5 gives 0.25. Raycasts are blocked only while all
        // the groups on the way agree, so an inner one cannot turn them back on.
        placement.alpha *= Clamp01(group->alpha);
        placement.blocksRaycasts &= group->blocksRaycasts;
    } else if (const auto* canvas = dynamic_cast<const Canvas*>(&component)) {
        EnterCanvas(placement, *canvas);
    } else if (dynamic_cast<const RectClip*>(&component)) {
        // The clip is the upright box around the rectangle, so a rotated node cuts by its bounds.
        // The first clip is intersected with itself, later ones with what is left.
        const Rect clip = BoundsOf(component.GetNode().LocalRect(), placement.toWorld);
        placement.worldClip = Intersection(clip, placement.worldClip.value_or(clip));
    }
}

auto SortingOf(const DrawOrder::Placed<Drawable>* placed) {
    const Canvas* canvas = placed->placement.canvas;
    // False sorts before true, so in the pass without a camera the overlays come after the
    // canvases that found none.
    return std::tuple(placed->placement.route == Route::Overlay,
                      canvas ? canvas->sortingLayer : placed->component->sortingLayer,
                      canvas ? canvas->sortingOrder : placed->component->sortingOrder);
}

}  // namespace

Placement Placement::Of(const Node& node) {
    // The parent goes first, since transforms, alpha and clips build on what the ancestors left.
    Placement placement = node.Parent() ? Of(*node.Parent()) : Placement{};
    EnterNode(placement, node);
    for (const auto& component : node.Components()) {
        if (component->IsEnabled()) EnterComponent(placement, *component);
    }
    return placement;
}

bool Placement::IsDrawnBy(const Camera* viewer) const {
    if (route == Route::ByLayer) return viewer && viewer->Sees(layer);
    return viewer == (route == Route::OwnCamera ? camera : nullptr);
}

Affine Placement::WorldToScreen(const Camera* viewer) const {
    // An overlay inside a camera's canvas is drawn last, but lies where that camera sees it.
    if (const Camera* through = viewer ? viewer : camera) return through->WorldToScreen();
    // Without a camera, the world's origin lies at the middle of the screen: on 1920 by 1080 it
    // lands on (960, 540).
    const float scale = CanvasPixelsPerUnit();
    return {{scale, 0}, {0, scale}, World::Current().ScreenSize() * 0.5f};
}

Rect Placement::ScreenClip(const Affine& worldToScreen) const {
    const Rect screen{{}, World::Current().ScreenSize()};
    return worldClip ? Intersection(BoundsOf(*worldClip, worldToScreen), screen) : screen;
}

std::span<const DrawOrder::Pass> DrawOrder::Collect() {
    _drawables.clear();
    _masks.clear();
    _passes.clear();

    const Views& views = Views::Instance();
    views.FitCanvases();
    Visit(World::Current().Root(), {});
    for (const Camera* camera : views.CamerasInOrder()) _passes.push_back(MakePass(camera));
    _passes.push_back(MakePass(nullptr));
    return _passes;
}

void DrawOrder::Visit(const Node& node, Placement placement) {
    EnterNode(placement, node);
    const std::size_t firstDrawable = _drawables.size();
    for (const auto& component : node.Components()) {
        if (!component->IsShown()) continue;
        if (auto* drawable = dynamic_cast<Drawable*>(component.get())) {
            // The placement stays blank until all the node's components have been entered.
            _drawables.push_back({drawable, {}});
        } else if (auto* mask = dynamic_cast<SpriteMask*>(component.get())) {
            // A mask with no shape is left out, so it does not count as one that the camera sees.
            if (mask->sprite || !mask->tiles.empty()) _masks.push_back({mask, placement});
        } else {
            EnterComponent(placement, *component);
        }
    }
    // A group or canvas counts for its node's drawables, even those that were added before it.
    for (auto& placed : std::span(_drawables).subspan(firstDrawable)) placed.placement = placement;

    for (const auto& child : node.Children()) {
        if (child->IsActive()) Visit(*child, placement);
    }
}

DrawOrder::Pass DrawOrder::MakePass(const Camera* camera) const {
    Pass pass{camera, {}, {}};
    for (const auto& placed : _drawables) {
        if (placed.placement.IsDrawnBy(camera)) pass.drawables.push_back(&placed);
    }
    for (const auto& placed : _masks) {
        if (placed.placement.IsDrawnBy(camera)) pass.masks.push_back(&placed);
    }
    // The walk lists parents before children, and a stable sort keeps that order where the sorting
    // is equal.
    std::ranges::stable_sort(pass.drawables, {}, SortingOf);
    return pass;
}

}  // namespace gh
