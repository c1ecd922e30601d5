/*
 * Turns a gesture into input events and steps the current world after each event, so a tap takes
 * two steps and a drag ten.
 */
#include "tools/gestures/gestures.h"

#include "engine/scene/world.h"

namespace gh {
namespace {

using enum InputEvent::Kind;

constexpr int kDragFrames = 8;

void PostAndStep(InputEvent event) {
    Input::Instance().Post(std::move(event));
    World::Current().Step();
}

}  // namespace

void Tap(Vec2 screenPoint) {
    PostAndStep({PointerDown, screenPoint});
    PostAndStep({PointerUp, screenPoint});
}

void Drag(Vec2 from, Vec2 to) {
    PostAndStep({PointerDown, from});
    // i starts at 1, so the first move is already an eighth of the way and the eighth lands on the
    // target itself before the release.
    for (int i = 1; i <= kDragFrames; ++i) PostAndStep({PointerMove, Lerp(from, to, float(i) / kDragFrames)});
    PostAndStep({PointerUp, to});
}

void PressKey(Key key) {
    PostAndStep({.kind = KeyDown, .key = key});
    PostAndStep({.kind = KeyUp, .key = key});
}

void Type(std::string text) {
    PostAndStep({.kind = Text, .text = std::move(text)});
}

void SetFocus(bool hasFocus) {
    PostAndStep({hasFocus ? FocusGained : FocusLost});
}

}  // namespace gh
