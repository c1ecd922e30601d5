/*
 * Runs the game in a real window and times each frame. Play and PlayUntil both go through
 * PlayFrame, which steps the world, presents from inside that step and splits the time between the
 * engine's work and the rest. While a recording is set, each presented frame is also written out
 * as quads.
 */
#include "bench/whole_game/live_run.h"

#include <SDL.h>

#include <ostream>
#include <thread>

#include "bench/whole_game/recording.h"
#include "engine/audio/audio_player.h"
#include "engine/draw/render/frame.h"

namespace gh {
namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

}  // namespace

// Members are made in the header's order, so _video is there before the window, and the window
// before the renderer that draws in it.
LiveRun::LiveRun(GameOptions options)
    : _game(std::move(options)),
      _window(
          OwnOrThrow(SDL_CreateWindow("Glimmerholt", 0, 0, kWindowWidth, kWindowHeight, SDL_WINDOW_OPENGL),
                     "Cannot open a window")),
      _renderer(*_window) {
    AudioPlayer::Instance().OpenDevice();
}

FrameTimes LiveRun::Play(int frames, const std::function<void()>& action) {
    FrameTimes times;
    for (int i = 0; i < frames; ++i) times.push_back(PlayFrame(i == 0 ? action : nullptr));
    return times;
}

// The condition is asked before each frame, so the result is empty if it holds from the start.
FrameTimes LiveRun::PlayUntil(const std::function<bool()>& isReached) {
    FrameTimes times;
    while (!isReached()) {
        // 3600 frames are a minute at 60 frames a second.
        if (times.size() == 60 * 60) throw std::runtime_error("stuck in " + World::Current().SceneName());
        times.push_back(PlayFrame({}));
    }
    return times;
}

FrameTime LiveRun::PlayFrame(const std::function<void()>& action) {
    const Clock::time_point start = Clock::now();
    SDL_PumpEvents();
    const Milliseconds pumping = Clock::now() - start;
    if (action) action();
    Milliseconds presenting{};
    _game.GetWorld().Step(World::kSteppedFrame, [&] {
        const Clock::time_point before = Clock::now();
        _renderer.Present();
        presenting = Clock::now() - before;
    });
    const Milliseconds whole = Clock::now() - start;

    // Comes after `whole` is taken, so the writing is not timed. It only shortens the sleep below.
    if (recording) Record();
    std::this_thread::sleep_until(start + std::chrono::microseconds(16'667));
    const DrawStatistics& drawn = _renderer.Statistics();
    // Presenting ran within the step and is taken out again; the action stays in. With whole 10,
    // pumping 1 and presenting 6, stepping is 3.
    const Milliseconds stepping = whole - pumping - presenting;
    // Adds back the engine's share of presenting.
    const Milliseconds own = stepping + drawn.preparing + drawn.choosing + drawn.settling;
    return {.own = own.count(),
            .whole = whole.count(),
            .stepping = stepping.count(),
            .preparing = Milliseconds(drawn.preparing).count(),
            .waiting = Milliseconds(drawn.waiting + drawn.settling).count(),
            .choosing = Milliseconds(drawn.choosing).count(),
            .quads = drawn.quads,
            .drawCalls = drawn.drawCalls};
}

void LiveRun::Record() const {
    const DrawList& list = _renderer.LastFrame().List();
    std::vector<RecordedQuad> quads;
    // The shapes of masks are left out, since they are not part of the picture.
    for (const Frame::Pass& pass : _renderer.LastFrame().Passes()) {
        for (const auto& batch : list.Batches().subspan(pass.firstBatch, pass.endBatch - pass.firstBatch)) {
            for (std::size_t i = 0; i < batch.vertexCount; ++i) {
                // Four vertices make a quad: vertex 5 of a batch is corner 1 of its second quad.
                if (i % 4 == 0) quads.push_back({.isTextured = batch.sprite || batch.glyphs});
                const DrawList::Vertex& vertex = list.Vertices()[batch.firstVertex + i];
                quads.back().corners[i % 4] = {vertex.position.x, vertex.position.y, vertex.color};
            }
        }
    }
    const auto count = static_cast<std::uint32_t>(quads.size());
    // Raw bytes, so bare_sdl must be built with the same RecordedQuad.
    recording->write(reinterpret_cast<const char*>(&count), sizeof(count));
    recording->write(reinterpret_cast<const char*>(quads.data()),
                     std::streamsize{count} * sizeof(RecordedQuad));
}

}  // namespace gh
