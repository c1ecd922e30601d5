#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/geometry.h"

namespace gh {

// How much of each pixel a shape covers, in rows from the top.
struct Coverage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> values;
};

// A texture's worth of glyphs. It only grows, so a renderer uploads just the entries that it has not seen.
class GlyphPage : public std::enable_shared_from_this<GlyphPage> {
public:
    static constexpr int kSide = 1024;

    struct Entry {
        int x = 0;
        int y = 0;
        Coverage picture;
    };

    // Where it was put, in pixels from the top left; none when the page has no room for it.
    std::optional<Rect> Add(const Coverage& picture);
    std::span<const Entry> Entries() const { return _entries; }

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int used = 0;
    };
    std::vector<Shelf> _shelves;
    std::vector<Entry> _entries;
};

}  // namespace gh
