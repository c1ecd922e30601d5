#pragma once

#include "engine/base/geometry.h"
#include "engine/draw/drawables/drawable.h"

namespace gh {

class Camera;

inline constexpr Vec2 kDesignSize{720, 1280};

enum class CanvasMode {
    Camera,   // follows its camera, which alone draws it; with no camera it is drawn like an overlay
    Overlay,  // drawn after all cameras
    World,    // stays where it is put, and is drawn by the cameras that see its nodes' layers
};
void ReadField(const Value& value, CanvasMode& out, const FieldContext&);

// Everything below a canvas is drawn in tree order, at the canvas's sorting layer and order.
//
// Unless its mode is World, the outermost canvas sets its node's place, scale and size so that it covers the
// screen and measures at least the design size. A canvas inside it leaves its node alone and only changes the
// sorting, and the camera if it names one or is an overlay.
class Canvas final : public Component {
public:
    static void Declare(Declaration<Canvas>& d);

    // The one that it names, or the main camera; none for an overlay.
    Ref<Camera> GetCamera() const;
    // Happens by itself twice a frame, before drawing, and when a camera appears or changes size.
    void FitToScreen();

    CanvasMode mode = CanvasMode::Camera;
    Ref<Camera> camera;
    SortingLayer sortingLayer = SortingLayer::UI;
    int sortingOrder = 0;

private:
    void OnCreated() override { FitToScreen(); }
    void OnShown() override;
    void OnHidden() override;
    void OnStep() override { FitToScreen(); }
    void OnLateStep() override { FitToScreen(); }
};

// Fades or disables everything on its node and below it. Nested groups multiply.
class CanvasGroup final : public Component {
public:
    static void Declare(Declaration<CanvasGroup>& d);
    // False when a group on the node or above it is not interactable.
    static bool AllowsInteraction(const Node& node);

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

// What is below its node is drawn, and hit, only within the node's rectangle (its upright bounds, if turned).
class RectClip final : public Component {};

}  // namespace gh
