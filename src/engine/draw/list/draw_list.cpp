/*
 * Turns quads in a node's space into screen vertices, grouped in batches for one draw call each.
 * Begin sets a drawable's context; stretched, sliced and tiled sprites then go through AddPart,
 * which applies the crop, and AddQuad, which maps them to the screen and the atlas page. Push
 * drops what cannot be seen and writes the vertices. Clear comes first in a frame, since it sets
 * the height that Push measures from. AppendRoom and CopyIn bring in quads from another list, the
 * one laying out batches and room, the other filling it.
 */
#include "engine/draw/list/draw_list.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "engine/draw/list/glyph_page.h"
#include "engine/template/declaration.h"

namespace gh {
namespace {

constexpr Rect kWholeSprite{{0, 0}, {1, 1}};
// Bounds a tiled sprite to 256 by 256 quads, however small the sprite; what lies beyond is not
// drawn.
constexpr float kMostTilesAcross = 256;

Rect Around(const Quad& quad) {
    // All four corners count, since a rotation can make any of them the outermost.
    const Vec2 low = glm::min(glm::min(quad[0], quad[1]), glm::min(quad[2], quad[3]));
    const Vec2 high = glm::max(glm::max(quad[0], quad[1]), glm::max(quad[2], quad[3]));
    return {low, high - low};
}

bool HasArea(const Rect& rect) {
    return rect.size.x > 0 && rect.size.y > 0;
}

Quad Transformed(Quad quad, const Affine& transform) {
    for (Vec2& corner : quad) corner = transform.Point(corner);
    return quad;
}

// With premultiplied colours, light that covers nothing is just an alpha of zero.
std::array<std::uint8_t, 4> Premultiplied(Color color, Blend blend) {
    const float alpha = Clamp01(color.a);
    const auto byte = [alpha](float value) {
        // Never below 0, where adding a half and truncating rounds to the nearest.
        // NOLINTNEXTLINE(bugprone-incorrect-roundings)
        return static_cast<std::uint8_t>(Clamp01(value) * alpha * 255 + 0.5f);
    };
    // Red at half alpha gives (128, 0, 0, 128) when normal and (128, 0, 0, 0) when additive.
    return {byte(color.r), byte(color.g), byte(color.b), byte(blend == Blend::Additive ? 0 : 1)};
}

}  // namespace

void ReadField(const Value& value, Blend& out, const FieldContext&) {
    out = static_cast<Blend>(ReadChoice(value, {"normal", "additive"}));
}

Quad CornersOf(const Rect& rect) {
    const Vec2 max = rect.Max();
    return {rect.min, Vec2{max.x, rect.min.y}, max, Vec2{rect.min.x, max.y}};
}

Rect BoundsOf(const Rect& rect, const Affine& transform) {
    return Around(Transformed(CornersOf(rect), transform));
}

Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 low = glm::max(a.min, b.min);
    // Rectangles that are apart give a negative difference, which is raised to zero: 0 to 10
    // against 20 to 30 would be -10 wide.
    return {low, glm::max(glm::min(a.Max(), b.Max()) - low, Vec2{})};
}

void DrawList::SetTransform(const Affine& toWorld) {
    _toScreen = _context.worldToScreen * toWorld;
}

void DrawList::AddSprite(const Sprite& sprite, const Affine& place, Color color, Blend blend) {
    const Rect rect{-sprite.Pivot() * sprite.Size(), sprite.Size()};
    AddQuad(sprite, Transformed(CornersOf(rect), place), CornersOf(kWholeSprite), color, blend);
}

void DrawList::AddStretched(const Sprite& sprite, const Rect& rect, Color color, Blend blend) {
    AddPart(sprite, rect, kWholeSprite, color, blend);
}

void DrawList::AddSliced(const Sprite& sprite, const Rect& rect, Color color, Blend blend) {
    const Insets& borders = sprite.Borders();
    const Vec2 low{borders.left, borders.bottom};
    const Vec2 high{borders.right, borders.top};
    if (low + high == Vec2{}) return AddStretched(sprite, rect, color, blend);

    // Borders shrink alike on both axes, and follow an axis that is not sliced, so round corners stay round.
    Vec2 room{};
    for (const int axis : {0, 1}) {
        const float both = low[axis] + high[axis];
        // How many times the borders fit on this axis, or the sprite's whole size where it has
        // none. Borders of 20 and 20 in a width of 30 give 0.75.
        room[axis] = rect.size[axis] / (both > 0 ? both : sprite.Size()[axis]);
    }
    const bool isSlicedBothWays = low.x + high.x > 0 && low.y + high.y > 0;
    const float most = std::min(room.x, room.y);
    // Sliced both ways, borders may shrink but not grow. Sliced one way, they scale with the other
    // axis: a 40 by 20 sprite with side borders of 10, drawn at 200 by 40, has room 10 and 2, so
    // its borders become 20 wide.
    const float scale = isSlicedBothWays ? std::min(most, 1.0f) : most;

    // Four grid lines on each axis, in the rectangle and in the sprite's fractions, bound the nine
    // cells.
    const std::array<Vec2, 4> at{rect.min, rect.min + low * scale, rect.Max() - high * scale, rect.Max()};
    const std::array<Vec2, 4> from{Vec2{0, 0}, low / sprite.Size(), 1.0f - high / sprite.Size(), Vec2{1, 1}};
    const auto cell = [](const std::array<Vec2, 4>& lines, std::size_t x, std::size_t y) {
        return Rect{{lines[x].x, lines[y].y}, {lines[x + 1].x - lines[x].x, lines[y + 1].y - lines[y].y}};
    };
    for (std::size_t y = 0; y < 3; ++y) {
        // Cells without width or height, as for a missing border, are dropped by AddPart.
        for (std::size_t x = 0; x < 3; ++x) AddPart(sprite, cell(at, x, y), cell(from, x, y), color, blend);
    }
}

void DrawList::AddTiled(const Sprite& sprite, const Rect& rect, Color color, Blend blend) {
    // A sprite without area would make the count below a division by zero.
    if (!HasArea({{}, sprite.Size()})) return AddStretched(sprite, rect, color, blend);
    const Vec2 count = glm::min(rect.size / sprite.Size(), Vec2{kMostTilesAcross});
    for (float y = 0; y < count.y; ++y) {
        for (float x = 0; x < count.x; ++x) {
            // The last column and row are cut, not squeezed: over 2.5 sprites the third tile is
            // half as wide and shows half the picture.
            const Vec2 part = glm::min(count - Vec2{x, y}, Vec2{1, 1});
            AddPart(sprite, {rect.min + sprite.Size() * Vec2{x, y}, sprite.Size() * part}, {{}, part}, color,
                    blend);
        }
    }
}

void DrawList::AddPart(const Sprite& sprite, const Rect& rect, const Rect& part, Color color, Blend blend) {
    const Rect kept = _crop ? Intersection(rect, *_crop) : rect;
    if (!HasArea(kept)) return;
    // Moves the sprite's part along with the cut. If the crop keeps the left 30 of 100 units, the
    // part 0 to 1 becomes 0 to 0.3. The division is sound because a kept area implies that the
    // rectangle has one.
    const Vec2 perUnit = part.size / rect.size;
    const Rect keptPart{part.min + (kept.min - rect.min) * perUnit, kept.size * perUnit};
    AddQuad(sprite, CornersOf(kept), CornersOf(keptPart), color, blend);
}

void DrawList::AddQuad(const Sprite& sprite, const Quad& corners, const Quad& part, Color color,
                       Blend blend) {
    const Rect& whole = sprite.Uv();
    Quad uv = part;
    // Parts count up from the bottom of the sprite while its place on the page counts down from
    // the top, hence the turned y.
    for (Vec2& corner : uv) corner = whole.min + whole.size * Vec2{corner.x, 1 - corner.y};
    Push(sprite, nullptr, Transformed(corners, _toScreen), uv, color, blend);
}

void DrawList::AddGlyph(const GlyphPage& page, const Quad& corners, const Rect& pixels, Color color) {
    const float side = GlyphPage::kSide;
    Quad uv = CornersOf({pixels.min / side, pixels.size / side});
    // Pixels count downwards, so the corners come out from the top left, clockwise. Reversed, they
    // start at the bottom left like the corners on the screen.
    std::ranges::reverse(uv);
    Push({}, &page, corners, uv, color, Blend::Normal);
}

void DrawList::Clear(Vec2 screenSize) {
    _screenHeight = screenSize.y;
    _vertices.clear();
    _batches.clear();
    _isBatchOpen = false;
}

void DrawList::Begin(const Context& context) {
    // Clip and mask belong to the batch, so a change of either ends it. Transform and alpha are
    // worked into the vertices and need no new one.
    if (context.clip != _context.clip || context.mask != _context.mask) EndBatch();
    _context = context;
    _crop.reset();
    // Needs the new context in place, since it reads the camera's transform from there.
    SetTransform(context.toWorld);
}

void DrawList::AppendRoom(const DrawList& part, std::size_t firstVertex, std::size_t endVertex,
                          std::vector<Copy>& copies) {
    endVertex = std::min(endVertex, part._vertices.size());
    // Also makes sure that some batch begins at or before the first vertex, so that stepping back
    // by one below stays inside the list.
    if (firstVertex >= endVertex || part._batches.empty() || part._batches.front().firstVertex > firstVertex)
        return;
    // The last batch that begins at or before the first vertex holds it.
    auto batch = std::ranges::upper_bound(part._batches, firstVertex, {}, &Batch::firstVertex) - 1;
    for (; batch != part._batches.end() && batch->firstVertex < endVertex; ++batch) {
        // Only the overlap with the wanted run is taken: with batches 0 to 8 and 8 to 20, a run
        // from 4 to 12 gives 4 to 8 and 8 to 12.
        const std::size_t from = std::max(batch->firstVertex, firstVertex);
        const std::size_t to = std::min(batch->firstVertex + batch->vertexCount, endVertex);
        // The batch takes clip and mask from this list's context, and may be one already open here
        // if the page is the same.
        OpenBatchFor(batch->sprite, batch->glyphs);
        const std::size_t at = _vertices.size();
        _vertices.resize(at + (to - from));
        _batches.back().vertexCount += to - from;
        // One copy for the run, whose batches follow one another in both lists.
        Copy* const last = copies.empty() ? nullptr : &copies.back();
        // Extends the last copy only if both its source and its destination end where this piece
        // begins.
        if (last && last->from == &part && last->fromVertex + last->count == from &&
            last->toVertex + last->count == at) {
            last->count += to - from;
        } else if (to > from) {
            copies.push_back({&part, from, at, to - from});
        }
    }
}

void DrawList::CopyIn(const Copy& copy) {
    // Writes just the copy's own range and resizes nothing, so copies with separate ranges do not
    // disturb one another.
    std::copy_n(copy.from->_vertices.begin() + static_cast<std::ptrdiff_t>(copy.fromVertex), copy.count,
                _vertices.begin() + static_cast<std::ptrdiff_t>(copy.toVertex));
}

std::size_t DrawList::EndBatch() {
    _isBatchOpen = false;
    // The next batch will be pushed at this index; if no quad follows, no batch has it.
    return _batches.size();
}

void DrawList::OpenBatchFor(const Sprite& sprite, const GlyphPage* glyphs) {
    if (_isBatchOpen && _batches.back().glyphs == glyphs && _batches.back().sprite.Page() == sprite.Page())
        return;
    // Starts empty at the present end of the vertices. Whoever opens it must add to its count as
    // the vertices grow, or later batches would leave a gap.
    _batches.push_back({sprite, glyphs, _context.clip, _context.mask, _vertices.size(), 0});
    _isBatchOpen = true;
}

void DrawList::Push(const Sprite& sprite, const GlyphPage* glyphs, const Quad& onScreen, const Quad& uv,
                    Color color, Blend blend) {
    color.a *= _context.alpha;
    // Tested before a batch is opened, so that unseen quads neither leave empty batches nor split
    // a run. The test uses the quad's bounds, so a rotated one may pass without touching the clip.
    if (!(color.a > 0) || !HasArea(Intersection(Around(onScreen), _context.clip))) return;

    OpenBatchFor(sprite, glyphs);
    const auto bytes = Premultiplied(color, blend);
    // Grown once for the four, since a busy frame adds thousands.
    const std::size_t first = _vertices.size();
    _vertices.resize(first + 4);
    // Taken after the resize, which may move the vertices. The loop turns y to count from the top:
    // on a screen 1080 high, 100 becomes 980.
    Vertex* const to = _vertices.data() + first;
    for (std::size_t i = 0; i < 4; ++i)
        to[i] = {{onScreen[i].x, _screenHeight - onScreen[i].y}, bytes, uv[i]};
    _batches.back().vertexCount += 4;
}

}  // namespace gh
