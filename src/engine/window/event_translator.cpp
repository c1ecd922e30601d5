/*
 * Turns SDL events into the engine's input events, or into nothing when they do not concern it.
 * Window positions run from the top left in points; the geometry converts them to screen pixels
 * from the bottom left, inside a picture that is centred between side bars when the window is
 * wide. One pointer is reported at a time: the first finger down leads, and the mouse and other
 * fingers are ignored until it lifts.
 */
#include "engine/window/event_translator.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace gh {
namespace {

using Kind = InputEvent::Kind;

constexpr float kWidestAspect = 3.0f / 4;

constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_ESCAPE, Key::Escape}, {SDLK_AC_BACK, Key::Escape},  {SDLK_SPACE, Key::Space},
    {SDLK_RETURN, Key::Return}, {SDLK_KP_ENTER, Key::Return}, {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete}, {SDLK_LEFT, Key::Left},       {SDLK_RIGHT, Key::Right},
    {SDLK_HOME, Key::Home},     {SDLK_END, Key::End},
};

float BarWidth(const WindowGeometry& geometry) {
    // A window of 1920 by 1080 pixels has a screen 810 wide and a bar of 555. Rounding down keeps
    // the picture on whole pixels.
    return std::floor((geometry.pixels.x - geometry.ScreenSize().x) / 2);
}

bool IsPaste(const SDL_Keysym& key) {
    // By its place too, for layouts without Latin letters.
    const bool isV = key.sym == SDLK_v || (key.sym > SDLK_z && key.scancode == SDL_SCANCODE_V);
    return (isV && (key.mod & (KMOD_CTRL | KMOD_GUI)) != 0) ||
           (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT) != 0);
}

std::optional<InputEvent> TranslateKey(const SDL_KeyboardEvent& event) {
    const bool isDown = event.type == SDL_KEYDOWN;
    if (isDown && IsPaste(event.keysym)) {
        // SDL hands over ownership of the clipboard string, which must be released with SDL_free.
        const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
        return InputEvent{.kind = Kind::Text, .text = text ? text.get() : ""};
    }
    for (const auto& [code, key] : kKeys) {
        // Keys outside the table yield no event; the characters they type arrive as SDL_TEXTINPUT.
        if (code == event.keysym.sym)
            return InputEvent{.kind = isDown ? Kind::KeyDown : Kind::KeyUp, .key = key};
    }
    return std::nullopt;
}

std::optional<InputEvent> TranslateFocus(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: return InputEvent{Kind::FocusGained};
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: return InputEvent{Kind::FocusLost};
        default: return std::nullopt;
    }
}

}  // namespace

Vec2 WindowGeometry::ScreenSize() const {
    // Only the width is limited: 600 by 1000 pixels stays whole, since 600 is below 750.
    return {std::min(pixels.x, std::ceil(pixels.y * kWidestAspect)), pixels.y};
}

Vec2 WindowGeometry::ToScreen(Vec2 windowPoint) const {
    // Points and pixels differ on dense displays. With 960 by 540 points over 1920 by 1080 pixels,
    // the point (480, 270) is pixel (960, 540) and lands at (405, 540), the middle of the screen.
    const Vec2 pixel = windowPoint * pixels / points;
    return {pixel.x - BarWidth(*this), pixels.y - pixel.y};
}

Vec2 WindowGeometry::ToWindow(Vec2 screenPoint) const {
    // Undoes ToScreen step by step, so the two must change together.
    return Vec2{screenPoint.x + BarWidth(*this), pixels.y - screenPoint.y} * points / pixels;
}

std::optional<InputEvent> EventTranslator::Translate(const SDL_Event& event, const WindowGeometry& geometry) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL: return TranslateMouse(event, geometry);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return TranslateFinger(event, geometry);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return TranslateKey(event.key);
        case SDL_TEXTINPUT: return InputEvent{.kind = Kind::Text, .text = event.text.text};
        case SDL_TEXTEDITING: return InputEvent{.kind = Kind::Composition, .text = event.edit.text};
        case SDL_WINDOWEVENT: return TranslateFocus(event.window);
        default: return std::nullopt;
    }
}

std::optional<InputEvent> EventTranslator::TranslateMouse(const SDL_Event& event,
                                                          const WindowGeometry& geometry) const {
    if (_finger) return std::nullopt;
    // Mouse positions are whole points, so half is added to aim at the middle of one; at the top
    // row this also keeps y below the screen's height.
    const auto at = [&](int x, int y) { return geometry.ToScreen(Vec2{x, y} + 0.5f); };
    if (event.type == SDL_MOUSEMOTION)
        return InputEvent{Kind::PointerMove, at(event.motion.x, event.motion.y)};
    if (event.type == SDL_MOUSEWHEEL) {
        return InputEvent{Kind::Wheel, at(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY};
    }
    if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
    return InputEvent{event.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp,
                      at(event.button.x, event.button.y)};
}

std::optional<InputEvent> EventTranslator::TranslateFinger(const SDL_Event& event,
                                                           const WindowGeometry& geometry) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    if (event.type == SDL_FINGERDOWN && !_finger) _finger = touch.fingerId;
    // Also drops every finger while none leads: after the leader lifts, one still down does not
    // take over, and only a new touch does.
    if (_finger != touch.fingerId) return std::nullopt;

    // SDL gives touches as fractions of the window, so 0.25 across 960 points is 240.
    const Vec2 point = geometry.ToScreen(Vec2{touch.x, touch.y} * geometry.points);
    if (event.type != SDL_FINGERUP)
        return InputEvent{event.type == SDL_FINGERDOWN ? Kind::PointerDown : Kind::PointerMove, point};
    // Frees the lead for the next touch and lets mouse events through again.
    _finger.reset();
    return InputEvent{Kind::PointerUp, point};
}

}  // namespace gh
