/*
 * Draws and measures a text component, doing the costly work only when something has changed. Draw
 * and the measuring methods go through Layout, which calls Shaped; each compares what it was last
 * built from with the present values and rebuilds on a difference. Draw then places every glyph
 * from its line's origin, its character's place and its own offset, and hands it to a GlyphPen,
 * which picks a raster size, fetches the picture from the shared GlyphCache and adds a quad to the
 * list. The caret methods use the same layout and line origins, so carets agree with the drawn
 * letters.
 */
#include "engine/text/text.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/draw/list/draw_list.h"
#include "engine/scene/world.h"
#include "engine/template/declaration.h"
#include "engine/text/glyph_cache.h"
#include "engine/text/markup.h"
#include "engine/text/text_layout.h"
#include "engine/text/unicode.h"

namespace gh {
namespace {

// From the middle of a line down to its baseline, in ems: this centres capitals and digits.
constexpr float kBaselineDrop = 0.36f;
// All three in pixels. Larger letters are magnified; smaller ones than the last are placed between pixels.
constexpr float kLargestGlyph = 256;
constexpr float kWidestOutline = 32;
constexpr float kLargestSubpixelGlyph = 36;

// How far across and up the spare room a text sits.
Vec2 FractionsOf(TextAlign align) {
    // Reads the enum as a grid of three columns and three rows, with y up: TopLeft (0) gives {0,
    // 1} and BottomRight (8) gives {1, 0}. The order of TextAlign must therefore stay as it is.
    const int index = static_cast<int>(align);
    return Vec2{index % 3, 2 - index / 3} * 0.5f;
}

int InSubpixels(float pixels) {
    return static_cast<int>(std::lround(pixels * GlyphCache::kSubpixels));
}

// Puts glyphs of one size on the screen. Upright text at rest gets pictures of exactly its size, laid on the
// pixel grid. Text that is growing or shrinking borrows from a few sizes, so an animation makes few pictures.
class GlyphPen {
public:
    GlyphPen(DrawList& list, float size, float pixelSize, bool isAtRest) : _list(list) {
        const Affine& toScreen = list.ToScreen();
        // In motion the size snaps to a power of two, and the 0.2 leans towards the larger one: 40
        // pixels use pictures of 64, while 36 use those of 32.
        _rasterSize = std::min(isAtRest ? pixelSize : std::exp2(std::round(std::log2(pixelSize) + 0.2f)),
                               kLargestGlyph);
        _pixelsPerUnit = _rasterSize / size;
        // The grid serves only when one picture pixel covers exactly one screen pixel: no
        // magnifying, turning, mirroring or uneven scale.
        _isOnGrid =
            _rasterSize == pixelSize && toScreen.xAxis.y == 0 && toScreen.yAxis.x == 0 &&
            std::abs(toScreen.xAxis.x - _pixelsPerUnit) + std::abs(toScreen.yAxis.y - _pixelsPerUnit) < 1e-3f;
        _cache.Trim();
    }

    void Draw(const ShapedText::Glyph& glyph, Vec2 position, float outline, Color color) {
        GlyphCache::Key key{glyph.font, glyph.id, InSubpixels(_rasterSize),
                            InSubpixels(std::clamp(outline * _pixelsPerUnit, 0.0f, kWidestOutline))};
        // Takes the picture's pixels to text units, then to the glyph's position, then to the
        // screen.
        Affine place = _list.ToScreen() * Affine{{1 / _pixelsPerUnit, 0}, {0, 1 / _pixelsPerUnit}, position};
        if (_isOnGrid) {
            const bool isSmall = _rasterSize <= kLargestSubpixelGlyph;
            const Vec2 pixel{isSmall ? std::floor(place.origin.x) : std::round(place.origin.x),
                             std::round(place.origin.y)};
            // The part of a pixel lost by floor goes into the picture itself: at x = 10.6 the
            // pixel is 10 and the shift is 2, half a pixel. Larger letters are just rounded.
            if (isSmall)
                key.shift = static_cast<int>(Clamp01(place.origin.x - pixel.x) * GlyphCache::kSubpixels);
            // The picture already has the screen's scale, so only the snapped origin is kept.
            place = {.origin = pixel};
        }
        const GlyphCache::Picture& picture = _cache.Get(key);
        if (!picture.page) return;
        Quad corners = CornersOf({picture.corner, picture.pixels.size});
        for (Vec2& corner : corners) corner = place.Point(corner);
        _list.AddGlyph(*picture.page, corners, picture.pixels, color);
    }

private:
    DrawList& _list;
    GlyphCache& _cache = GlyphCache::Instance();
    float _rasterSize = 0;
    float _pixelsPerUnit = 0;
    bool _isOnGrid = false;
};

}  // namespace

struct Text::Cache {
    std::string text;
    std::string language;
    ShapedText shaped;
    std::optional<TextLimits> limits;
    TextLayout layout;
    float drawnScale = 0;
    std::optional<std::int64_t> drawnFrame;

    // Notes that it is drawn at this scale now, and tells whether the frame before had another.
    bool IsRescaledTo(float scale) {
        const std::int64_t frame = World::Current().Frame();
        // A first drawing, or one after a gap, does not follow the frame before and so counts as
        // at rest.
        const bool follows = std::exchange(drawnFrame, frame) == frame - 1;
        // The exchange stands left of && so that the new scale is stored even when `follows` is
        // false.
        return std::abs(std::exchange(drawnScale, scale) - scale) > 1e-5f && follows;
    }
};

void ReadField(const Value& value, TextAlign& out, const FieldContext&) {
    // The words must keep the order of TextAlign, because the result is cast straight to it.
    out = static_cast<TextAlign>(ReadChoice(value, {"top-left", "top", "top-right", "left", "center", "right",
                                                    "bottom-left", "bottom", "bottom-right"}));
}

Text::Text() : _cache(std::make_unique<Cache>()) {
    raycastTarget = false;
}

// Defined here because unique_ptr needs the complete Cache to destroy it.
Text::~Text() = default;

void Text::Declare(Declaration<Text>& d) {
    d.Base<Graphic>();
    // Written without telling the cache; Shaped finds the change by comparison.
    d.Field("text", &Text::_text);
    d.Field("size", &Text::size);
    d.Field("minSize", &Text::minSize);
    d.Field("align", &Text::align);
    d.Field("wrap", &Text::wrap);
    d.Field("lineSpacing", &Text::lineSpacing);
    d.Field("outline", &Text::outline);
    d.Field("outlineColor", &Text::outlineColor);
    d.Field("shadow", &Text::shadow);
    d.Field("shadowColor", &Text::shadowColor);
}
GH_COMPONENT(Text);

const ShapedText& Text::Shaped() const {
    if (_cache->text != _text || _cache->language != TextLanguage()) {
        _cache->shaped = Shape(_text);
        _cache->text = _text;
        _cache->language = TextLanguage();
        // The limits may be unchanged while the text is new, so they are cleared to make Layout
        // build again.
        _cache->limits.reset();
    }
    return _cache->shaped;
}

const TextLayout& Text::Layout() const {
    // Must come before the limits are compared, since it may clear them.
    const ShapedText& shaped = Shaped();
    const bool isCentred = FractionsOf(align).x == 0.5f;
    const TextLimits limits{GetNode().Size(), size, minSize > 0 ? minSize : size / 2,
                            lineSpacing,      wrap, isCentred};
    if (_cache->limits != limits) {
        _cache->layout = TextLayout::Of(shaped, limits);
        _cache->limits = limits;
    }
    return _cache->layout;
}

std::vector<Vec2> Text::LineOrigins(const TextLayout& layout) const {
    const Rect box = Bounds();
    const Vec2 fractions = FractionsOf(align);
    const float height = layout.Extent().y;
    // The middle of the first line. In a box 100 high from y = 0, two centred lines with height
    // and pitch 24 take 48, so the first lies at 26 + 48 - 12 = 62 and the second at 38. A text
    // taller than its box makes the spare room negative and, when centred, hangs over equally at
    // both ends.
    float y = box.min.y + (box.size.y - height) * fractions.y + height - layout.LineHeight() / 2;
    std::vector<Vec2> origins;
    for (const TextLayout::Line& line : layout.lines) {
        origins.emplace_back(box.min.x + (box.size.x - line.width) * fractions.x, y);
        y -= layout.linePitch;
    }
    return origins;
}

void Text::Draw(DrawList& list) {
    if (_text.empty() || !(color.a > 0)) return;
    const TextLayout& layout = Layout();
    const float scale = std::max(glm::length(list.ToScreen().xAxis), glm::length(list.ToScreen().yAxis));
    // Asked before the early return below, so the scale is noted even for a text too small to
    // draw.
    const bool isAtRest = !_cache->IsRescaledTo(scale);
    if (!(layout.size * scale >= 1)) return;

    GlyphPen pen(list, layout.size, layout.size * scale, isAtRest);
    // Layout has just brought this up to date.
    const ShapedText& shaped = _cache->shaped;
    const std::vector<Vec2> origins = LineOrigins(layout);
    // Brings outline and shadow down with the letters: at size 16 out of 32, an outline of 4 is
    // drawn as 2.
    const float shrink = layout.size / size;
    const auto drawAll = [&](Vec2 offset, float grown, std::optional<Color> tint) {
        for (const ShapedText::Glyph& glyph : shaped.glyphs) {
            // Stopping here relies on glyphs being in the order of their characters.
            if (visibleCharacters >= 0 && glyph.character >= visibleCharacters) break;
            const auto character = static_cast<std::size_t>(glyph.character);
            const TextLayout::Place& place = layout.places[character];
            const Vec2 position = origins[static_cast<std::size_t>(place.line)] + Vec2{place.x, 0} +
                                  (glyph.offset - Vec2{0, kBaselineDrop}) * layout.size + offset * shrink;
            // The text's own alpha is left out here because it multiplies every ink on the next
            // line; otherwise it would count twice for letters without a tag.
            const Color ink = tint.value_or(shaped.characters[character].color.value_or(color.WithAlpha(1)));
            pen.Draw(glyph, position, grown * shrink, ink.WithAlpha(ink.a * color.a));
        }
    };
    // Each pass covers the whole text, from back to front, so one letter's outline does not cover
    // its neighbour's face.
    if (shadow != Vec2{}) drawAll(shadow, outline, shadowColor.a > 0 ? shadowColor : outlineColor);
    if (outline > 0) drawAll({}, outline, outlineColor);
    drawAll({}, 0, std::nullopt);
}

Vec2 Text::PreferredSize(float width) const {
    // Passing `size` as the least size too turns shrinking off, and the zero height sets no limit.
    return TextLayout::Of(Shaped(), {{width, 0}, size, size, lineSpacing, wrap}).Extent();
}

bool Text::Fits() const {
    return Layout().fits;
}

float Text::UsedSize() const {
    return Layout().size;
}

int Text::LineCount() const {
    return static_cast<int>(Layout().lines.size());
}

int Text::CharacterCount() const {
    return static_cast<int>(SplitCharacters(ParseMarkup(_text).text).size());
}

Rect Text::CaretRect(int character) const {
    const TextLayout& layout = Layout();
    // Out-of-range indexes are clamped. The subtraction cannot wrap, because places holds an entry
    // for the end even in an empty text.
    const auto index = std::min(static_cast<std::size_t>(std::max(character, 0)), layout.places.size() - 1);
    const TextLayout::Place& place = layout.places[index];
    const Vec2 origin = LineOrigins(layout)[static_cast<std::size_t>(place.line)];
    return {origin + Vec2{place.x, -layout.LineHeight() / 2}, {0, layout.LineHeight()}};
}

int Text::CaretAt(Vec2 point) const {
    const TextLayout& layout = Layout();
    const std::vector<Vec2> origins = LineOrigins(layout);
    // The nearest line first, and then the nearest place on it.
    const auto nearest = std::ranges::min_element(layout.places, {}, [&](const TextLayout::Place& place) {
        const Vec2 away = glm::abs(origins[static_cast<std::size_t>(place.line)] + Vec2{place.x, 0} - point);
        // Pairs compare by the first member, so the distance across decides only between places
        // equally far up or down.
        return std::pair(away.y, away.x);
    });
    return static_cast<int>(nearest - layout.places.begin());
}

}  // namespace gh
