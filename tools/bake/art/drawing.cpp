/*
 * Renders a sprite's SVG with librsvg and cairo, and tells which part of the source the pixels
 * show. A sprite that is not trimmed is rendered whole, once. A trimmed one may be rendered twice:
 * as a small sketch to find roughly where it draws, then at its full scale over that area alone,
 * from which the exact bounds are cut.
 */
#include "tools/bake/art/drawing.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace gh::bake {
namespace {

// The deleter is the release function as a type, which converts to the function pointer when
// called. What is owned is thus freed on a throw too.
template <class T, auto Release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Release), Release>>;

// A small thing on a large picture is first found in a sketch this many times smaller.
constexpr int kSketchStep = 6;
// In pixels of the sketch, so 3 * 6 = 18 of the full picture.
constexpr int kSketchMargin = 3;
constexpr int kSketchedFromPixels = 600 * 600;

// Takes over the error, which may be null, and frees it as the exception leaves.
[[noreturn]] void Fail(const SpriteSource& sprite, GError* error) {
    const Owned<GError, g_error_free> owned(error);
    throw BakeError(sprite.place, error ? error->message : "cannot be drawn");
}

// Cairo stores colours already multiplied by alpha. This divides with rounding: 64 at alpha 128
// becomes (64 * 255 + 64) / 128 = 128. Clear pixels return early, as they would divide by zero.
Pixel Unpremultiplied(std::uint32_t argb) {
    const std::uint32_t alpha = argb >> 24;
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        return static_cast<std::uint8_t>(std::min(255u, ((argb >> shift & 255) * 255 + alpha / 2) / alpha));
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

Bitmap Render(const SpriteSource& sprite, Vec2 pixelsPerUnit, const Area& area) {
    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> svg(rsvg_handle_new_from_data(
        reinterpret_cast<const guint8*>(sprite.svg.data()), sprite.svg.size(), &error));
    if (!svg) Fail(sprite, error);

    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, area.width, area.height));
    const Owned<cairo_t, cairo_destroy> pen(cairo_create(surface.get()));
    // The shift comes before the scale, so that it is in pixels and not in units.
    cairo_translate(pen.get(), -area.x, -area.y);
    cairo_scale(pen.get(), pixelsPerUnit.x, pixelsPerUnit.y);
    // The viewport is the full sprite whatever the area, so the area picks what is seen without
    // changing its size.
    const RsvgRectangle viewport{0, 0, sprite.size.x, sprite.size.y};
    if (!rsvg_handle_render_document(svg.get(), pen.get(), &viewport, &error)) Fail(sprite, error);
    // Cairo asks for a flush before the pixels are read directly.
    cairo_surface_flush(surface.get());

    Bitmap bitmap(area.width, area.height);
    const unsigned char* bytes = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            std::uint32_t argb = 0;
            std::memcpy(&argb, bytes + y * stride + x * sizeof argb, sizeof argb);
            bitmap.At(x, y) = Unpremultiplied(argb);
        }
    }
    return bitmap;
}

// Filters cost by the size of the surface, and a cushion covers little of its room.
Area RoughlyDrawnArea(const SpriteSource& sprite, Vec2 pixelsPerUnit, const Area& whole) {
    if (whole.width * whole.height < kSketchedFromPixels) return whole;
    // The extra pixel covers what the division drops: 1000 / 6 is 166, and 167 sketch pixels reach
    // 1002.
    const Area sketch{0, 0, whole.width / kSketchStep + 1, whole.height / kSketchStep + 1};
    const Area drawn = Render(sprite, pixelsPerUnit / float{kSketchStep}, sketch).DrawnArea();
    // Something very thin may vanish in the sketch, so an empty one proves nothing and the whole
    // is rendered.
    if (drawn.width == 0) return whole;
    // A sketch drawn from 20 to 30 gives (20 - 3) * 6 = 102 to (30 + 3) * 6 = 198, kept within the
    // picture.
    const int left = std::max(0, (drawn.x - kSketchMargin) * kSketchStep);
    const int top = std::max(0, (drawn.y - kSketchMargin) * kSketchStep);
    const int right = std::min(whole.width, (drawn.x + drawn.width + kSketchMargin) * kSketchStep);
    const int bottom = std::min(whole.height, (drawn.y + drawn.height + kSketchMargin) * kSketchStep);
    return {left, top, right - left, bottom - top};
}

}  // namespace

DrawnSprite Draw(const SpriteSource& sprite) {
    const auto pixels = [&](float units) {
        return std::max(1, static_cast<int>(std::lround(units * sprite.scale)));
    };
    const Area whole{0, 0, pixels(sprite.size.x), pixels(sprite.size.y)};
    // Taken from the rounded size and not from the scale, so that the sprite fills its pixels
    // exactly: 10.3 units on 10 pixels give about 0.971.
    const Vec2 pixelsPerUnit = Vec2(whole.width, whole.height) / sprite.size;
    if (!sprite.isTrimmed) return {Render(sprite, pixelsPerUnit, whole), {{0, 0}, sprite.size}};

    const Area rough = RoughlyDrawnArea(sprite, pixelsPerUnit, whole);
    const Bitmap bitmap = Render(sprite, pixelsPerUnit, rough);
    const Area drawn = bitmap.DrawnArea();
    if (drawn.width == 0) throw BakeError(sprite.place, sprite.name + " is to be trimmed, but draws nothing");
    // Bitmaps count from the top and sourceRect from the bottom: in a height of 100, rows 20 to 50
    // have their corner at 100 - 50 = 50. The rough area's offset is added because the bounds were
    // found inside it.
    const Vec2 corner(rough.x + drawn.x, whole.height - (rough.y + drawn.y + drawn.height));
    return {bitmap.Cut(drawn), {corner / pixelsPerUnit, Vec2(drawn.width, drawn.height) / pixelsPerUnit}};
}

}  // namespace gh::bake
