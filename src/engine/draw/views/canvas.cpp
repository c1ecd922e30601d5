/*
 * Keeps a screen canvas over the whole screen and registered while it is shown. FitToScreen works
 * out the node's size, scale and place from the screen, the canvas's camera and the parent's
 * transform. OnShown puts the canvas into the list in Views that FitCanvases walks, and OnHidden
 * takes it out again.
 */
#include "engine/draw/views/canvas.h"

#include <glm/geometric.hpp>

#include "engine/draw/views/camera.h"
#include "engine/draw/views/views.h"
#include "engine/scene/world.h"
#include "engine/template/declaration.h"

namespace gh {
namespace {

// Starts at the parent, so a canvas never counts itself. A disabled canvas or a World one does not
// count either, and the search goes on above it.
bool IsInsideScreenCanvas(const Node& node) {
    for (const Node* above = node.Parent(); above; above = above->Parent()) {
        const Ref<Canvas> canvas = above->Get<Canvas>();
        if (canvas && canvas->IsEnabled() && canvas->mode != CanvasMode::World) return true;
    }
    return false;
}

}  // namespace

void ReadField(const Value& value, CanvasMode& out, const FieldContext&) {
    // The cast relies on the words standing in the same order as the enumerators of CanvasMode.
    out = static_cast<CanvasMode>(ReadChoice(value, {"camera", "overlay", "world"}));
}

void Canvas::Declare(Declaration<Canvas>& d) {
    d.Field("mode", &Canvas::mode);
    d.Optional("camera", &Canvas::camera);
    d.Field("sortingLayer", &Canvas::sortingLayer);
    d.Field("sortingOrder", &Canvas::sortingOrder);
}
GH_COMPONENT(Canvas);

Ref<Camera> Canvas::GetCamera() const {
    if (mode == CanvasMode::Overlay) return {};
    return camera ? camera : Views::Instance().MainCamera();
}

void Canvas::FitToScreen() {
    Node& node = GetNode();
    if (mode == CanvasMode::World || IsInsideScreenCanvas(node)) return;

    const float pixelsPerUnit = CanvasPixelsPerUnit();
    const Ref<Camera> viewer = GetCamera();
    // Turns canvas units into world units. On a 1440x2560 screen a canvas unit is 2 pixels; with a
    // camera at 100 pixels per unit the scale is 0.02, so 720 canvas units span 14.4 world units,
    // or 1440 pixels.
    const float scale = viewer ? pixelsPerUnit / viewer->PixelsPerUnit() : 1;
    const Affine toParent = node.Parent() ? node.Parent()->WorldTransform().Inverse() : Affine{};
    node.SetPivot({0.5f, 0.5f});
    node.SetSize(World::Current().ScreenSize() / pixelsPerUnit);
    // The axis lengths of the parent's inverse cancel its scale: below a parent scaled by 2 they
    // are 0.5.
    node.SetScale(Vec2{glm::length(toParent.xAxis), glm::length(toParent.yAxis)} * scale);
    node.SetLocalPosition(toParent.Point(viewer ? viewer->GetNode().WorldPosition() : Vec2{}));
}

void Canvas::OnShown() {
    Views::Instance().canvases.emplace_back(this);
    FitToScreen();
}

void Canvas::OnHidden() {
    std::erase(Views::Instance().canvases, Ref<Canvas>(this));
}

void CanvasGroup::Declare(Declaration<CanvasGroup>& d) {
    d.Field("alpha", &CanvasGroup::alpha);
    d.Field("interactable", &CanvasGroup::interactable);
    d.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}
GH_COMPONENT(CanvasGroup);

bool CanvasGroup::AllowsInteraction(const Node& node) {
    for (const Node* at = &node; at; at = at->Parent()) {
        const Ref<CanvasGroup> group = at->Get<CanvasGroup>();
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return true;
}

GH_COMPONENT(RectClip);

}  // namespace gh
