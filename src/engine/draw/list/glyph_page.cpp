/*
 * Packs glyphs into shelves, each of one height and filled from the left; a glyph that no shelf
 * takes opens a new one below the last.
 */
#include "engine/draw/list/glyph_page.h"

#include <algorithm>

namespace gh {

std::optional<Rect> GlyphPage::Add(const Coverage& picture) {
    // Heights are rounded up so that glyphs of about one size share a shelf.
    const int height = (picture.height + 8) / 8 * 8;
    // One column stays free to the right of each glyph, as the rounding leaves at least one row
    // free below: 7 rows take 8, and 8 take 16.
    const int width = picture.width + 1;
    auto shelf = std::ranges::find_if(
        _shelves, [&](const Shelf& s) { return s.height == height && s.used + width <= kSide; });
    if (shelf == _shelves.end()) {
        const int y = _shelves.empty() ? 0 : _shelves.back().y + _shelves.back().height;
        if (y + height > kSide || width > kSide) return std::nullopt;
        shelf = _shelves.insert(shelf, {y, height, 0});
    }
    const Entry& entry = _entries.emplace_back(Entry{shelf->used, shelf->y, picture});
    shelf->used += width;
    return Rect{{entry.x, entry.y}, {picture.width, picture.height}};
}

}  // namespace gh
