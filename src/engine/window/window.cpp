/*
 * Opens the game's window through SDL and runs the world in real time. RunInWindow sets SDL's
 * hints, builds a LiveWindow, opens the sound device and enters Run. Each turn of Run takes the
 * waiting events, steps the world, which draws through a callback, then brings text input and the
 * screen saver in line with the game and sleeps until the next frame is due. A std::runtime_error
 * on the way, such as from a window that cannot open, ends in a log line and exit status 1.
 */
#include "engine/window/window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <glm/common.hpp>
#include <thread>

#include "engine/audio/audio_player.h"
#include "engine/base/log.h"
#include "engine/draw/render/renderer.h"
#include "engine/draw/render/sdl_handles.h"
#include "engine/draw/views/canvas.h"
#include "engine/resources/sprites/sprite.h"
#include "engine/scene/world.h"
#include "engine/window/event_translator.h"

namespace gh {
namespace {

using Clock = std::chrono::steady_clock;

// Leaves room for the title bar.
constexpr float kShareOfDesktop = 0.88f;
constexpr glm::ivec2 kSmallestWindow{216, 384};
// Applies to a hidden window too. The world is still stepped then, but nothing is presented.
constexpr int kMinimisedFrameRate = 10;

// Left to itself with no display, SDL would fall back on a driver that shows nothing.
const char* DesktopDrivers() {
    // A driver that the user has named, by hint or environment variable, wins; null names none
    // here.
    if (SDL_GetHint(SDL_HINT_VIDEODRIVER)) return nullptr;
    if (SDL_getenv("WAYLAND_DISPLAY")) return "x11,wayland";
    return "x11";
}

SdlHandle<SDL_Window> OpenWindow(const std::string& title) {
    // These values stand when SDL cannot tell the desktop's bounds.
    SDL_Rect desktop{0, 0, 1366, 768};
    SDL_GetDisplayUsableBounds(0, &desktop);
    // Only the height is fitted; the width keeps the design's proportions. A usable height of 768
    // allows 768 * 0.88 = 675.84, so the window is at most 675 high, and the cap of 1 keeps it
    // from exceeding the design size.
    const glm::ivec2 size =
        kDesignSize * std::min(static_cast<float>(desktop.h) * kShareOfDesktop / kDesignSize.y, 1.0f);
    auto window = OwnOrThrow(
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
        "Cannot open a window");
    SDL_SetWindowMinimumSize(window.get(), kSmallestWindow.x, kSmallestWindow.y);
    return window;
}

// The surface borrows the decoded page rather than copying the sprite out: it starts at the
// sprite's first pixel and keeps the page's row length. On a page 256 wide, a corner at (64, 32)
// starts at byte (32 * 256 + 64) * 4 = 33024, with 1024 bytes to a row. The pixels must therefore
// outlive the surface, which the order of declaration ensures.
void SetIcon(SDL_Window& window, const Sprite& sprite) {
    if (!sprite) return;
    const AtlasPage& page = *sprite.Page();
    std::vector<std::uint8_t> rgba = page.Decode();
    if (rgba.empty()) return;
    const Vec2 pageSize{page.width, page.height};
    // Rounded, because a product such as 63.9999 would otherwise be cut to 63.
    const glm::ivec2 corner = glm::round(sprite.Uv().min * pageSize);
    const glm::ivec2 size = glm::round(sprite.Uv().size * pageSize);
    const SdlHandle<SDL_Surface> icon(SDL_CreateRGBSurfaceWithFormatFrom(
        &rgba.at(static_cast<std::size_t>(corner.y * page.width + corner.x) * 4), size.x, size.y, 32,
        page.width * 4, SDL_PIXELFORMAT_RGBA32));
    if (icon) SDL_SetWindowIcon(&window, icon.get());
}

// A touchpad's fingers are not on the screen: it moves the mouse instead.
bool IsFromTouchpad(const SDL_Event& event) {
    // The type is tested first, as the finger fields of the union hold meaning only for these
    // events.
    const bool isFinger =
        event.type == SDL_FINGERDOWN || event.type == SDL_FINGERMOTION || event.type == SDL_FINGERUP;
    return isFinger && SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT;
}

class LiveWindow {
public:
    LiveWindow(World& world, const WindowOptions& options)
        : _world(world), _window(OpenWindow(options.title)), _renderer(*_window) {
        SetIcon(*_window, Sprite::Find(options.icon));
        // SDL may begin with text input on. The stored text area starts empty, so FollowTextArea
        // would see no change and leave it on.
        SDL_StopTextInput();
    }

    void Run() {
        Clock::time_point previous = Clock::now();
        Clock::time_point due = previous;
        while (!_world.IsQuitting()) {
            TakeEvents();
            // Asked after the events are taken, so that a window just minimised is not drawn.
            const bool isSeen =
                (SDL_GetWindowFlags(_window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
            const Clock::time_point now = Clock::now();
            // The exchange stores this turn's time and gives back the last one, so the step covers
            // the whole turn, sleep included.
            _world.Step(std::chrono::duration<float>(now - std::exchange(previous, now)).count(), [&] {
                if (isSeen) _renderer.Present();
            });
            FollowTextArea();
            FollowScreenSaver();

            // Counting from the last deadline keeps the rate exact; a late frame is never made up for.
            const int rate = isSeen ? std::max(_world.targetFrameRate, 1) : kMinimisedFrameRate;
            // At 60 frames a second and a deadline of 100 ms, a frame done at 110 ms waits until
            // about 116.7 ms. One done at 150 ms moves the deadline to 150 ms and does not wait.
            // The floor of 1 on the rate prevents a division by zero.
            due = std::max(due + Clock::duration(std::chrono::seconds(1)) / rate, Clock::now());
            std::this_thread::sleep_until(due);
        }
    }

private:
    void TakeEvents() {
        SDL_PumpEvents();
        // Measured before the events are translated, as their positions are converted with this
        // geometry.
        Measure();
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            // The rest of the queue is still handled, and Run looks at IsQuitting only at its next
            // turn.
            if (event.type == SDL_QUIT) _world.Quit();
            if (IsFromTouchpad(event)) continue;
            if (auto translated = _translator.Translate(event, _geometry))
                Input::Instance().Post(std::move(*translated));
        }
    }

    void Measure() {
        glm::ivec2 points{};
        glm::ivec2 pixels{};
        SDL_GetWindowSize(_window.get(), &points.x, &points.y);
        SDL_GetWindowSizeInPixels(_window.get(), &pixels.x, &pixels.y);
        // Neither size can fall below 1, whatever SDL reports.
        _geometry = {glm::max(points, 1), glm::max(pixels, 1)};
        _world.SetScreenSize(_geometry.ScreenSize());
    }

    // Text input is on only while a field is edited, so that an input method leaves the game's keys alone.
    void FollowTextArea() {
        const std::optional<Rect>& area = Input::Instance().textArea;
        // Stores the new area and compares the old one with it, so SDL hears only of changes.
        if (std::exchange(_textArea, area) == area) return;
        if (!area) return SDL_StopTextInput();
        // The area's y grows upwards and the window's downwards, so the top left corner is at the
        // smallest x and the largest y.
        const glm::ivec2 from = _geometry.ToWindow({area->min.x, area->Max().y});
        const glm::ivec2 to = _geometry.ToWindow({area->Max().x, area->min.y});
        const SDL_Rect rect{from.x, from.y, to.x - from.x, to.y - from.y};
        SDL_SetTextInputRect(&rect);
        // Moving from one field to another only updates the rectangle, without starting input
        // again.
        if (!SDL_IsTextInputActive()) SDL_StartTextInput();
    }

    void FollowScreenSaver() const {
        if (_world.keepsScreenOn && _world.HasFocus()) {
            SDL_DisableScreenSaver();
        } else {
            SDL_EnableScreenSaver();
        }
    }

    World& _world;
    // Must stay above the window and the renderer: members are built in this order and destroyed
    // in reverse, so the video system outlasts both.
    SdlVideo _video{DesktopDrivers()};
    SdlHandle<SDL_Window> _window;
    Renderer _renderer;
    WindowGeometry _geometry;
    EventTranslator _translator;
    std::optional<Rect> _textArea;
};

}  // namespace

int RunInWindow(World& world, const WindowOptions& options) {
    SDL_SetHint(SDL_HINT_APP_NAME, options.title.c_str());
    // Otherwise SDL would report each touch a second time as a mouse event, and the translator
    // takes both kinds.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    try {
        LiveWindow window(world, options);
        AudioPlayer::Instance().OpenDevice();
        window.Run();
    } catch (const std::runtime_error& error) {
        LogError("{}", error.what());
        return 1;
    }
    return 0;
}

}  // namespace gh
