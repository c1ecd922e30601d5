/*
 * Turns an orthographic camera's size and position into a world-to-screen transform, and keeps the
 * list of shown cameras in Views. Showing a camera or setting its size also refits the canvases.
 */
#include "engine/draw/views/camera.h"

#include <algorithm>

#include "engine/draw/views/views.h"
#include "engine/scene/world.h"
#include "engine/template/declaration.h"

namespace gh {
namespace {

std::uint32_t ReadLayers(const Value& value, const FieldContext& context) {
    std::vector<int> layers;
    ReadField(value, layers, context);
    std::uint32_t mask = 0;
    for (const int layer : layers) {
        // Checked before the shift, which is undefined for a negative count or one above 31.
        // Layers 0 and 3 give 1 | 8 = 9; repeats change nothing.
        if (layer < 0 || layer > 31) value.Fail("a render layer is from 0 to 31");
        mask |= 1u << layer;
    }
    return mask;
}

}  // namespace

void Camera::Declare(Declaration<Camera>& d) {
    d.Field("orthographicSize", &Camera::_orthographicSize);
    d.Field("depth", &Camera::depth);
    d.Field("background", &Camera::background);
    d.Custom("layers", [](Camera& camera, const Value& value, const FieldContext& context) {
        camera.layerMask = ReadLayers(value, context);
    });
    d.Custom("hiddenLayers", [](Camera& camera, const Value& value, const FieldContext& context) {
        camera.layerMask = ~ReadLayers(value, context);
    });
}
GH_COMPONENT(Camera);

Ref<Camera> Camera::Main() {
    if (Ref<Camera> shown = Views::Instance().MainCamera()) return shown;
    // While a scene is being built, a component can ask before the camera's own turn to be shown.
    const World& world = World::Current();
    const Ref<Node> tagged = world.FindNodeWithTag("MainCamera");
    // The search for any camera runs only when no node has the tag; a tagged node without a camera
    // yields none.
    const Ref<Camera> coming = tagged ? tagged->Get<Camera>() : world.FindComponent<Camera>();
    return coming && coming->IsEnabled() ? coming : nullptr;
}

void Camera::SetOrthographicSize(float size) {
    _orthographicSize = size;
    Views::Instance().FitCanvases();
}

float Camera::PixelsPerUnit() const {
    // The lower bounds keep the scale finite and above zero. A height of 1280 with size 640 gives
    // 1280 / 1280 = 1.
    return std::max(World::Current().ScreenSize().y, 1.0f) / (2 * std::max(_orthographicSize, 1e-3f));
}

Affine Camera::WorldToScreen() const {
    const float scale = PixelsPerUnit();
    // The offset puts the node at the screen's centre: with scale 2, width 800 and node x 10, it
    // is 400 - 20 = 380, and 10 * 2 + 380 = 400.
    return {{scale, 0}, {0, scale}, World::Current().ScreenSize() * 0.5f - GetNode().WorldPosition() * scale};
}

void Camera::OnShown() {
    Views::Instance().cameras.emplace_back(this);
    Views::Instance().FitCanvases();
}

void Camera::OnHidden() {
    std::erase(Views::Instance().cameras, Ref<Camera>(this));
}

}  // namespace gh
