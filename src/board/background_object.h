#pragma once

#include "engine/scene/node.h"

namespace gh {

class Camera;

// Fits the play scene's cameras and backdrop to the shape of the screen.
class BackgroundObject final : public Component {
public:
    static void Declare(Declaration<BackgroundObject>& d);
    void SetResolution();

private:
    void OnCreated() override { SetResolution(); }
    void OnStep() override { SetResolution(); }

    Ref<Camera> _renderCamera;
    Ref<Camera> _tutoCamera;
    Ref<Node> _top;
    Ref<Node> _bottom;
    float _topSizeScale = 0.78125f;
    float _bottomSizeScale = 5.0f / 6;
    Vec2 _topDefaultPosition{-0.12666667f, -350};
    Vec2 _bottomDefaultPosition{-0.03125f, 109};

    Vec2 _previousDeviceSize{};
};

}  // namespace gh
