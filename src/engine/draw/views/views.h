#pragma once

#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"

namespace gh {

class Camera;
class Canvas;

// The cameras and canvases that are shown, in the order of their showing.
struct Views {
    static Views& Instance();

    // In rising depth.
    std::vector<const Camera*> CamerasInOrder() const;
    Ref<Camera> MainCamera() const;
    void FitCanvases() const;

    std::vector<Ref<Camera>> cameras;
    std::vector<Ref<Canvas>> canvases;
};

// The most at which the design size still fits the screen.
float CanvasPixelsPerUnit();

}  // namespace gh
