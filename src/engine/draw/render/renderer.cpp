/*
 * Drives a frame through building, preparing, aiming, painting and settling, either into a window
 * or into a texture that is read back as a screenshot. Present and Capture share Device::Draw, and
 * differ in the aim that they hand it and in what they do once it returns. The rest reads, saves
 * or frames screenshots.
 */
#include "engine/draw/render/renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/base/helper_threads.h"
#include "engine/draw/render/painter.h"
#include "engine/scene/world.h"

namespace gh {
namespace {

constexpr SDL_Color kBarColor{0x17, 0x14, 0x2e, 0xff};

SdlHandle<SDL_Renderer> OpenRenderer(SDL_Window& window) {
    // SDL reads this hint when it creates the renderer, so it has to be set first.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    return OwnOrThrow(SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE),
                      "OpenGL is not available");
}

}  // namespace

// Members are destroyed from the last to the first, so their order matters: the frame and the
// painter go before the helpers that they point to, textures before the renderer, the renderer
// before its window, and the window before SDL's video.
struct Renderer::Device {
    // These two only for a renderer that was given no window.
    std::optional<SdlVideo> video;
    SdlHandle<SDL_Window> hiddenWindow;

    SdlHandle<SDL_Renderer> renderer;
    HelperThreads helpers{HelperThreads::Spare()};
    std::optional<Painter> painter;
    SdlHandle<SDL_Texture> capture;
    Frame frame{&helpers};
    DrawStatistics statistics;

    void Open(SDL_Window& window) {
        renderer = OpenRenderer(window);
        painter.emplace(*renderer, &helpers);
    }

    // `aim` sets the target and the viewport, once the frame's size is known.
    void Draw(const std::function<void()>& aim) {
        const auto start = std::chrono::steady_clock::now();
        // The helpers' count runs on from frame to frame, so only the difference belongs to this
        // one.
        const auto waited = helpers.Waited();
        try {
            frame.Build();
            painter->Prepare(frame);
            // Taken before aiming, so that setting the target or clearing the bars is not counted
            // as preparing.
            const auto preparing = std::chrono::steady_clock::now() - start;
            const auto waiting = helpers.Waited() - waited;
            aim();
            // Paint's result replaces the whole structure, so the times measured here are filled
            // in after it. When something throws before this, the figures of the earlier frame
            // stay.
            statistics = painter->Paint(frame);
            statistics.preparing = preparing;
            statistics.waiting = waiting;
        } catch (...) {
            // A frame that failed must be settled too, before the error goes on to a caller who
            // may change the world.
            frame.Settle();
            throw;
        }
        // Before the world may change.
        const auto painted = std::chrono::steady_clock::now();
        frame.Settle();
        statistics.settling = std::chrono::steady_clock::now() - painted;
    }
};

Renderer::Renderer(SDL_Window& window) : _device(std::make_unique<Device>()) {
    _device->Open(window);
}

Renderer::Renderer() : _device(std::make_unique<Device>()) {
    // Nobody reads events here, so SDL must not turn an interrupt into one.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    _device->video.emplace("offscreen");
    // The window's size does not limit a picture, since Capture draws into a texture of the
    // world's screen size.
    _device->hiddenWindow = OwnOrThrow(
        SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN), "Cannot draw offscreen");
    _device->Open(*_device->hiddenWindow);
}

Renderer::~Renderer() = default;

void Renderer::Present() {
    SDL_Renderer* renderer = _device->renderer.get();
    _device->Draw([&] {
        glm::ivec2 output{};
        SDL_GetRendererOutputSize(renderer, &output.x, &output.y);
        const glm::ivec2 size = _device->frame.Size();
        // In an output of 1920x1080, a frame of 1440x1080 begins at x = 240. A frame larger than
        // the output gets a negative corner, and loses as much on both sides.
        const SDL_Rect viewport{(output.x - size.x) / 2, (output.y - size.y) / 2, size.x, size.y};
        SDL_RenderSetViewport(renderer, &viewport);
        // Every frame begins by filling its viewport.
        if (size == output) return;
        SDL_SetRenderDrawColor(renderer, kBarColor.r, kBarColor.g, kBarColor.b, kBarColor.a);
        // Clearing ignores the viewport, and so reaches the bars outside it.
        SDL_RenderClear(renderer);
    });
    SDL_RenderPresent(renderer);
}

Screenshot Renderer::Capture() {
    SDL_Renderer* renderer = _device->renderer.get();
    SDL_Texture* target = _device->painter->FitTarget(_device->capture, World::Current().ScreenSize());
    // The target stays set after drawing, because the pixels are read from whichever target is
    // current.
    _device->Draw([&] { SDL_SetRenderTarget(renderer, target); });

    Screenshot shot;
    SDL_QueryTexture(target, nullptr, nullptr, &shot.width, &shot.height);
    shot.rgba.resize(static_cast<std::size_t>(shot.width) * shot.height * 4);
    const int result =
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot.rgba.data(), shot.width * 4);
    // Set back before the result is looked at, so that a failed read does not leave later frames
    // going into the texture.
    SDL_SetRenderTarget(renderer, nullptr);
    if (result != 0) ThrowSdlError("Cannot read the picture back");
    return shot;
}

const DrawStatistics& Renderer::Statistics() const {
    return _device->statistics;
}

const Frame& Renderer::LastFrame() const {
    return _device->frame;
}

Color Screenshot::At(int x, int y) const {
    // Rows are stored from the top, so with a height of 10, y = 0 reads row 9. x must lie within
    // the width: the bounds check below is against the whole buffer, not the row.
    const std::size_t first = (static_cast<std::size_t>(height - 1 - y) * width + x) * 4;
    const auto channel = [&](std::size_t i) { return rgba.at(first + i) / 255.0f; };
    return {channel(0), channel(1), channel(2), channel(3)};
}

Screenshot TakeScreenshot() {
    return World::Current().State<Renderer>().Capture();
}

void SaveScreenshot(const std::filesystem::path& png) {
    TakeScreenshot().Save(png);
}

// A shot 100 wide with bars of 20 becomes 140 wide, each row being bar, picture, bar. A width of
// zero or less gives a plain copy.
Screenshot WithBars(const Screenshot& shot, int barWidth) {
    if (barWidth <= 0) return shot;
    Screenshot framed{.width = shot.width + 2 * barWidth, .height = shot.height};
    framed.rgba.reserve(static_cast<std::size_t>(framed.width) * framed.height * 4);
    const auto bar = [&] {
        for (int x = 0; x < barWidth; ++x)
            framed.rgba.insert(framed.rgba.end(), {kBarColor.r, kBarColor.g, kBarColor.b, kBarColor.a});
    };
    const std::size_t row = static_cast<std::size_t>(shot.width) * 4;
    for (int y = 0; y < shot.height; ++y) {
        bar();
        const auto first = shot.rgba.begin() + static_cast<std::ptrdiff_t>(y * row);
        framed.rgba.insert(framed.rgba.end(), first, first + static_cast<std::ptrdiff_t>(row));
        bar();
    }
    return framed;
}

void Screenshot::Save(const std::filesystem::path& png) {
    // The surface borrows the pixels of rgba instead of copying them, so they must stay in place
    // until it is freed at the end of this call.
    const auto surface = OwnOrThrow(
        SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32),
        "Cannot hold the picture");
    if (IMG_SavePNG(surface.get(), png.c_str()) != 0) ThrowSdlError("Cannot write " + png.string());
}

}  // namespace gh
