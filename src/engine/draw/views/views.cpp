/*
 * Holds the world's lists of cameras and canvases and answers from them which camera comes first
 * and how large a canvas unit is. Empty references in the lists are passed over.
 */
#include "engine/draw/views/views.h"

#include <algorithm>

#include "engine/draw/views/camera.h"
#include "engine/draw/views/canvas.h"
#include "engine/scene/world.h"

namespace gh {

Views& Views::Instance() {
    return World::Current().State<Views>();
}

std::vector<const Camera*> Views::CamerasInOrder() const {
    std::vector<const Camera*> ordered;
    for (const Ref<Camera>& camera : cameras) {
        if (camera) ordered.push_back(camera.Get());
    }
    // Stable, so cameras of equal depth stay in the order of their showing.
    std::ranges::stable_sort(ordered, {}, &Camera::depth);
    return ordered;
}

Ref<Camera> Views::MainCamera() const {
    Ref<Camera> lowest;
    for (const Ref<Camera>& camera : cameras) {
        if (!camera) continue;
        // The tag beats any depth; without it the lowest camera wins, and the earliest shown among
        // equals.
        if (camera->GetNode().Tag() == "MainCamera") return camera;
        if (!lowest || camera->depth < lowest->depth) lowest = camera;
    }
    return lowest;
}

void Views::FitCanvases() const {
    for (const Ref<Canvas>& canvas : canvases) {
        if (canvas) canvas->FitToScreen();
    }
}

float CanvasPixelsPerUnit() {
    const Vec2 ratio = World::Current().ScreenSize() / kDesignSize;
    // A 1080x1280 screen has the ratios 1.5 and 1, which gives 1. The floor keeps callers from
    // dividing by zero when the screen has no size.
    return std::max(std::min(ratio.x, ratio.y), 1e-3f);
}

}  // namespace gh
