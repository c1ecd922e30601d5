/*
 * Keeps a smoothed frame time and on each step writes it, as milliseconds and as a rate, into a
 * label that it fits to the current screen.
 */
#include "devtools/fps_check.h"

#include <fmt/format.h>

#include "engine/scene/world.h"
#include "engine/template/declaration.h"
#include "engine/text/text.h"

namespace gh {
namespace {

constexpr int kDefaultFontDivisor = 50;
constexpr int kLabelsToAScreen = 50;
constexpr float kSmoothing = 0.1f;

}  // namespace

void FPSCheck::Declare(Declaration<FPSCheck>& d) {
    d.Field("fFont_size", &FPSCheck::fFont_size);
    d.Field("_label", &FPSCheck::_label);
}
GH_COMPONENT(FPSCheck);

void FPSCheck::OnCreated() {
    World::Current().targetFrameRate = 60;
    GetNode().KeepAcrossScenes();
    // The step divides whole numbers by this, so a zero must be replaced before the first step.
    if (fFont_size == 0) fFont_size = kDefaultFontDivisor;
}

void FPSCheck::OnStep() {
    const World& world = World::Current();
    // Moves a tenth of the way to the newest frame time: from 0.020 s, one frame of 0.030 s gives
    // 0.021 s.
    deltaTime += (world.UnscaledDeltaTime() - deltaTime) * kSmoothing;
    _label->SetText(
        fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, deltaTime > 0 ? 1 / deltaTime : 0));

    // The label is measured in pixels, so it undoes the canvas's scale.
    const Vec2 screen = world.ScreenSize();
    const int height = static_cast<int>(screen.y);
    // At the default divisor of 50, a height of 1920 gives 3840 / 50 = 76.
    const int fontSize = 2 * height / fFont_size;
    const int labelHeight = height / kLabelsToAScreen;
    _label->size = _label->minSize = static_cast<float>(fontSize);
    _label->GetNode().SetSize({screen.x, static_cast<float>(labelHeight)});
    _label->GetNode().SetScale(GetNode().Size().y / screen.y);
}

}  // namespace gh
