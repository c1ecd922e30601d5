#pragma once

#include <cstdint>
#include <optional>

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace gh {

// An orthographic view of the world, centred on its node. It takes neither the node's scale nor its
// rotation. Screen points are pixels from the bottom left.
class Camera final : public Component {
public:
    static void Declare(Declaration<Camera>& d);
    // The shown camera whose node is tagged "MainCamera", or else the one of least depth; may be none.
    static Ref<Camera> Main();

    // Half the height of the view, in world units.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size);
    float PixelsPerUnit() const;

    Affine WorldToScreen() const;
    Vec2 WorldToScreenPoint(Vec2 point) const { return WorldToScreen().Point(point); }
    Vec2 ScreenToWorldPoint(Vec2 point) const { return WorldToScreen().Inverse().Point(point); }

    bool Sees(int layer) const { return (layerMask >> layer & 1) != 0; }

    // Cameras draw in rising depth.
    int depth = 0;
    // One bit for each render layer.
    std::uint32_t layerMask = ~0u;
    // With none, it draws over what the cameras before it drew.
    std::optional<Color> background;

private:
    void OnShown() override;
    void OnHidden() override;

    float _orthographicSize = 640;
};

}  // namespace gh
