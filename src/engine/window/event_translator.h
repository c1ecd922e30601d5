#pragma once

#include <cstdint>
#include <optional>

#include "engine/input/input.h"

union SDL_Event;

namespace gh {

// Where the game's screen lies in a window.
struct WindowGeometry {
    Vec2 points{1, 1};  // the window's size as the desktop counts it
    Vec2 pixels{1, 1};

    // The whole window, or its middle when that is wider than the game can fill.
    Vec2 ScreenSize() const;
    // A window's point counts from its top left.
    Vec2 ToScreen(Vec2 windowPoint) const;
    Vec2 ToWindow(Vec2 screenPoint) const;
};

// Turns the desktop's events into the game's. The pointer is the left button or the first finger down.
class EventTranslator {
public:
    std::optional<InputEvent> Translate(const SDL_Event& event, const WindowGeometry& geometry);

private:
    std::optional<InputEvent> TranslateMouse(const SDL_Event& event, const WindowGeometry& geometry) const;
    std::optional<InputEvent> TranslateFinger(const SDL_Event& event, const WindowGeometry& geometry);

    std::optional<std::int64_t> _finger;
};

}  // namespace gh
