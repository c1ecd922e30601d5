/*
 * Derives the cameras' visible height from the shape of the screen, then scales the backdrop and
 * sets its two decorations against the upper and lower edges. SetResolution is called at creation
 * and at every step, but gets past its first lines only when the size differs from the last one
 * handled.
 */
#include "board/background_object.h"

#include <cmath>

#include "engine/draw/views/camera.h"
#include "engine/scene/world.h"
#include "engine/template/declaration.h"

namespace gh {
namespace {

constexpr Vec2 kDesignSize{720, 1280};
constexpr float kDesignHalfHeight = kDesignSize.y / 2;
constexpr float kBackdropHeight = 1680;

// The x offset grows with the scale, but y is a plain distance from the edge: -350 from an edge at
// 640 gives 290.
void Place(Node& decoration, Vec2 position, float edge, float scale) {
    decoration.SetScale(scale);
    decoration.SetLocalPosition({position.x * scale, position.y + edge});
}

}  // namespace

void BackgroundObject::Declare(Declaration<BackgroundObject>& d) {
    d.Optional("_renderCamera", &BackgroundObject::_renderCamera);
    d.Optional("_tutoCamera", &BackgroundObject::_tutoCamera);
    d.Field("_top", &BackgroundObject::_top);
    d.Field("_bottom", &BackgroundObject::_bottom);
    d.Field("_topSizeScale", &BackgroundObject::_topSizeScale);
    d.Field("_bottomSizeScale", &BackgroundObject::_bottomSizeScale);
    d.Field("_topDefaultPosition", &BackgroundObject::_topDefaultPosition);
    d.Field("_bottomDefaultPosition", &BackgroundObject::_bottomDefaultPosition);
}
GH_COMPONENT(BackgroundObject);

void BackgroundObject::SetResolution() {
    const Vec2 screen = World::Current().ScreenSize();
    if (screen == _previousDeviceSize || screen.x <= 0 || screen.y <= 0) return;
    // When this is created first, the camera is not yet shown.
    const Ref<Camera> main = Camera::Main();
    if (!main) return;
    // Stored only once a camera is found, so a call that came too early is made good at a later
    // step.
    _previousDeviceSize = screen;

    // Compares the aspect ratios without dividing. 1080 by 1920 equals the design and gives a half
    // height of 640; 1080 by 2400 gives 800, which keeps the full width of 720 in view.
    const bool isWide = screen.x * kDesignSize.y > screen.y * kDesignSize.x;
    const float halfHeight = isWide ? kDesignHalfHeight : std::floor(screen.y * kDesignSize.x / screen.x / 2);
    for (const Ref<Camera>& camera : {main, _renderCamera, _tutoCamera}) {
        if (camera) camera->SetOrthographicSize(halfHeight);
    }

    // The first product is half the visible width: 640 * 1080 / 1920 is 360, which makes a scale
    // of 960.
    const float widthScale = halfHeight * screen.x / screen.y * 8 / 3;
    GetNode().SetScale(isWide ? widthScale : halfHeight * 2 / kBackdropHeight * kDesignSize.y);
    Place(*_top, _topDefaultPosition, halfHeight, widthScale * _topSizeScale);
    Place(*_bottom, _bottomDefaultPosition, -halfHeight, widthScale * _bottomSizeScale);
}

}  // namespace gh
