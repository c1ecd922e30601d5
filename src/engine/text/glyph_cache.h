#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/draw/list/glyph_page.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace gh {

class Font;

// The pictures of glyphs, each made at the pixel size at which it is shown.
class GlyphCache {
public:
    // Lengths in a key count quarters of a pixel.
    static constexpr int kSubpixels = 4;

    struct Key {
        const Font* font = nullptr;
        unsigned glyph = 0;
        int size = 0;
        int outline = 0;  // how far it is grown on every side
        int shift = 0;    // to the right

        bool operator==(const Key&) const = default;
    };
    struct Picture {
        const GlyphPage* page = nullptr;  // null for a glyph that draws nothing
        Rect pixels;
        Vec2 corner{};  // from the pen to its bottom left, in pixels with y up
    };

    GlyphCache();
    static GlyphCache& Instance();

    // Its page lasts at least to the end of the frame.
    const Picture& Get(const Key& key);
    // Starts afresh when many sizes have piled up. Call it before each text; it acts only before a frame's
    // first.
    void Trim();

private:
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    Picture Make(const Key& key);
    FT_FaceRec_* FaceOf(const Font& font);

    std::shared_ptr<FT_LibraryRec_> _library;
    std::map<const Font*, FT_FaceRec_*> _faces;  // the library owns them
    std::unordered_map<Key, Picture, KeyHash> _pictures;
    std::vector<std::shared_ptr<GlyphPage>> _pages;
    std::int64_t _lastFrame = -1;
};

}  // namespace gh
