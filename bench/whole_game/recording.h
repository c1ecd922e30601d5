#pragma once

#include <array>
#include <cstdint>

// What game_bench writes and bare_sdl draws: for each frame a count of quads, then those quads.
namespace gh {

constexpr int kWindowWidth = 720;
constexpr int kWindowHeight = 1280;

struct RecordedQuad {
    struct Corner {
        float x, y;
        std::array<std::uint8_t, 4> color;
    };
    std::array<Corner, 4> corners;
    std::int32_t isTextured;
};

}  // namespace gh
