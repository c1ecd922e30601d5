#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace gh::bake {

// In pixels, from the top left.
struct Area {
    int x = 0, y = 0, width = 0, height = 0;
};

// Red, green, blue and straight alpha.
using Pixel = std::array<std::uint8_t, 4>;

class Bitmap {
public:
    explicit Bitmap(int width = 0, int height = 0)
        : _width(width), _height(height), _pixels(width * height) {}

    int Width() const { return _width; }
    int Height() const { return _height; }
    Pixel& At(int x, int y) { return _pixels[y * _width + x]; }
    const Pixel& At(int x, int y) const { return _pixels[y * _width + x]; }

    // The least area that holds all that is not clear; empty when all is.
    Area DrawnArea() const;
    // Where the area goes past an edge, that edge's pixels are repeated.
    Bitmap Cut(const Area& area) const;

    std::string Png() const;

private:
    int _width;
    int _height;
    std::vector<Pixel> _pixels;
};

}  // namespace gh::bake
