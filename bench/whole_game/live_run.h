#pragma once

#include <chrono>
#include <functional>
#include <iosfwd>
#include <vector>

#include "app/game.h"
#include "engine/draw/render/renderer.h"
#include "engine/draw/render/sdl_handles.h"

namespace gh {

// In milliseconds.
struct FrameTime {
    double own = 0;  // the step, the quads and their pictures: all but SDL's and OpenGL's share
    double whole = 0;
    // Parts of `own`: the step but for drawing; making the quads and loading their pictures; the painter's
    // choosing; and waiting for helper threads to finish their shares, while making the quads and after
    // painting.
    double stepping = 0;
    double preparing = 0;
    double waiting = 0;
    double choosing = 0;
    int quads = 0;
    int drawCalls = 0;
};
using FrameTimes = std::vector<FrameTime>;

// The game as a player runs it (real time, threads, sound, a window of the design size), timed frame by
// frame.
class LiveRun {
public:
    explicit LiveRun(GameOptions options);

    // `action` is timed as part of the first frame.
    FrameTimes Play(int frames, const std::function<void()>& action = {});
    // Throws after a minute.
    FrameTimes PlayUntil(const std::function<bool()>& isReached);

    // While set, each frame's quads are written to it (recording.h).
    std::ostream* recording = nullptr;

private:
    FrameTime PlayFrame(const std::function<void()>& action);
    void Record() const;

    Game _game;
    SdlVideo _video{nullptr};
    SdlHandle<SDL_Window> _window;
    Renderer _renderer;
};

}  // namespace gh
