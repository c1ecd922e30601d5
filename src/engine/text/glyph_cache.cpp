#include "engine/text/glyph_cache.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"
#include "engine/text/fonts.h"

namespace gh {
namespace {

constexpr std::size_t kMostPages = 8;
// FreeType counts 64ths of a pixel.
constexpr int kFreeTypeUnits = 64 / GlyphCache::kSubpixels;

bool Render(FT_Face face, const GlyphCache::Key& key) {
    const int size = key.size * kFreeTypeUnits;
    if (!face || FT_Set_Char_Size(face, 0, size, 72, 72) != 0) return false;
    if (FT_Load_Glyph(face, key.glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return false;
    // Emboldening grows a glyph up and to the right only.
    const FT_Pos weight = std::lround(key.font->ExtraWeight() * static_cast<float>(size));
    FT_Outline_Embolden(&face->glyph->outline, 2 * weight);
    FT_Outline_Translate(&face->glyph->outline, key.shift * kFreeTypeUnits - weight / 2, -weight);
    return FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) == 0 && face->glyph->bitmap.width > 0;
}

Coverage WithMargin(const FT_Bitmap& bitmap, int margin) {
    Coverage picture{
        static_cast<int>(bitmap.width) + 2 * margin, static_cast<int>(bitmap.rows) + 2 * margin, {}};
    picture.values.resize(static_cast<std::size_t>(picture.width) * picture.height);
    for (int y = 0; y < static_cast<int>(bitmap.rows); ++y) {
        std::copy_n(bitmap.buffer + y * bitmap.pitch, bitmap.width,
                    picture.values.begin() + (y + margin) * picture.width + margin);
    }
    return picture;
}

// Sweeps a disc along the shape's edge. A stroker would leave specks where a thick outline closes a letter's
// hollow. The picture needs a clear margin wider than `radius`.
void Grow(Coverage& picture, float radius) {
    // The disc a row at a time, so that each row of it is added and compared along memory. Its corners,
    // which could raise no pixel, are left out.
    struct Span {
        int offset;     // of its first pixel from the centre
        int firstGain;  // in `gains`
        int length;
    };
    const int row = picture.width;
    const int reach = static_cast<int>(std::ceil(radius));
    // Beyond a byte either way a gain changes nothing.
    const auto gainAt = [&](int x, int y) {
        return std::clamp(static_cast<int>((radius - std::hypot(x, y)) * 255), -255, 255);
    };
    std::vector<std::int16_t> gains;
    std::vector<Span> spans;
    for (int y = -reach; y <= reach; ++y) {
        int first = -reach;
        while (first <= 0 && gainAt(first, y) == -255) ++first;
        if (first > 0) continue;
        spans.push_back({y * row + first, static_cast<int>(gains.size()), 1 - 2 * first});
        for (int x = first; x <= -first; ++x) gains.push_back(static_cast<std::int16_t>(gainAt(x, y)));
    }

    // Wide enough for a pixel and a gain, and cut to a byte at the end.
    std::vector<std::int16_t> grown(picture.values.begin(), picture.values.end());
    const std::uint8_t* from = picture.values.data();
    for (int i = 0; i < std::ssize(grown); ++i) {
        if (from[i] == 0 || (from[i - 1] & from[i + 1] & from[i - row] & from[i + row]) == 255) continue;
        const auto value = static_cast<std::int16_t>(from[i]);
        for (const Span& span : spans) {
            std::int16_t* __restrict to = grown.data() + i + span.offset;
            const std::int16_t* __restrict gain = gains.data() + span.firstGain;
            for (int k = 0; k < span.length; ++k)
                to[k] = std::max(to[k], static_cast<std::int16_t>(value + gain[k]));
        }
    }
    std::ranges::transform(grown, picture.values.begin(), [](std::int16_t value) {
        return static_cast<std::uint8_t>(std::min<int>(value, 255));
    });
}

}  // namespace

std::size_t GlyphCache::KeyHash::operator()(const Key& key) const {
    std::size_t hash = std::hash<const Font*>()(key.font) + key.glyph;
    for (const int part : {key.size, key.outline, key.shift})
        hash = hash * 1021 + static_cast<std::size_t>(part);
    return hash;
}

GlyphCache::GlyphCache() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) == 0) _library.reset(library, FT_Done_FreeType);
}

GlyphCache& GlyphCache::Instance() {
    return World::Current().State<GlyphCache>();
}

const GlyphCache::Picture& GlyphCache::Get(const Key& key) {
    const auto found = _pictures.find(key);
    return found != _pictures.end() ? found->second : _pictures.emplace(key, Make(key)).first->second;
}

void GlyphCache::Trim() {
    const std::int64_t frame = World::Current().Frame();
    if (std::exchange(_lastFrame, frame) == frame || _pages.size() <= kMostPages) return;
    _pictures.clear();
    _pages.clear();
}

GlyphCache::Picture GlyphCache::Make(const Key& key) {
    const FT_Face face = FaceOf(*key.font);
    if (!Render(face, key)) return {};

    const float radius = static_cast<float>(key.outline) / kSubpixels;
    const int margin = static_cast<int>(std::ceil(radius)) + 1;
    Coverage picture = WithMargin(face->glyph->bitmap, margin);
    if (radius > 0) Grow(picture, radius);

    std::optional<Rect> pixels = _pages.empty() ? std::nullopt : _pages.back()->Add(picture);
    if (!pixels) pixels = _pages.emplace_back(std::make_shared<GlyphPage>())->Add(picture);
    if (!pixels) return {};
    return {_pages.back().get(),
            *pixels,
            {face->glyph->bitmap_left - margin, face->glyph->bitmap_top + margin - picture.height}};
}

FT_Face GlyphCache::FaceOf(const Font& font) {
    const auto [entry, isNew] = _faces.try_emplace(&font, nullptr);
    if (isNew) FT_New_Face(_library.get(), font.File().c_str(), font.FaceIndex(), &entry->second);
    return entry->second;
}

}  // namespace gh
