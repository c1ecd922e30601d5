#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/base/geometry.h"

struct SDL_Window;

namespace gh {

class Frame;

struct Screenshot {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // rows from the top

    // At a screen point, so from the bottom left.
    Color At(int x, int y) const;
    // Throws on failure.
    void Save(const std::filesystem::path& png);
};

struct DrawStatistics {
    int drawCalls = 0;
    int quads = 0;
    // Left out, or drawn only in part, under opaque quads drawn after them.
    int coveredQuads = 0;
    // Of the pictures that are in textures.
    std::size_t pictureBytes = 0;
    // Spent on making the quads and loading their pictures, before the first draw call.
    std::chrono::nanoseconds preparing{};
    // Of that, waiting for the helper threads to finish their shares.
    std::chrono::nanoseconds waiting{};
    // After painting, waiting for helpers that were left drawing.
    std::chrono::nanoseconds settling{};
    // Spent in painting but not in SDL's calls: choosing what each draw call takes and keeping the mask.
    std::chrono::nanoseconds choosing{};
};

// Draws the current world with OpenGL. A picture is loaded when it is first drawn.
class Renderer {
public:
    // Both throw std::runtime_error when there is no OpenGL to be had.
    explicit Renderer(SDL_Window& window);
    // One with no window, which needs no display.
    Renderer();
    ~Renderer();

    // Shows a frame in the window, the world's screen in the middle and bars at its sides.
    void Present();
    Screenshot Capture();
    // Of the last frame.
    const DrawStatistics& Statistics() const;
    const Frame& LastFrame() const;

private:
    struct Device;
    std::unique_ptr<Device> _device;
};

// These draw the world as it stands, opening its offscreen renderer at first use. They throw on failure.
Screenshot TakeScreenshot();
void SaveScreenshot(const std::filesystem::path& png);
// The picture as a window shows it with bars of that width at its sides.
Screenshot WithBars(const Screenshot& shot, int barWidth);

}  // namespace gh
