#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

namespace gh {

struct AtlasPage;

// A picture as textures take it: RGBA with premultiplied alpha, top row first.
struct Pixels {
    // Rows from `first`, top first.
    struct Rows {
        int first = 0;
        int count = 0;
    };

    glm::ivec2 size{};
    std::vector<std::uint8_t> rgba;
    // The longest run of rows of which every pixel is opaque, as Of finds it; none in pixels made otherwise.
    Rows opaqueRows;

    // The page, halved so many times; odd sides round up. Empty when the page cannot be read.
    // Any thread may call it.
    static Pixels Of(const AtlasPage& page, int halvings);
    // The size that Of gives, without reading the page.
    static glm::ivec2 SizeOf(const AtlasPage& page, int halvings);
    // With the outermost pixels repeated once all round, so that filtering never reaches a neighbour.
    Pixels WithBorder() const;
};

}  // namespace gh
