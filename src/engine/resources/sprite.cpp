/*
 * Turns an atlas page's PNG into RGBA bytes and resolves "atlas/name" paths to sprites. Template
 * fields take the same way through Sprite::Find, and a path that finds nothing fails the value.
 */
#include "engine/resources/sprite.h"

#include <SDL_image.h>

#include "engine/base/log.h"
#include "engine/resources/sprite_atlas.h"
#include "engine/template/value.h"

namespace gh {

std::vector<std::uint8_t> AtlasPage::Decode() const {
    const std::optional<std::string> png = readPng ? readPng() : std::nullopt;
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture(nullptr, SDL_FreeSurface);
    if (png) {
        // The stream reads straight from `png`, which must therefore outlive the load. The 1 makes
        // SDL_image close the stream itself.
        picture.reset(
            IMG_LoadTyped_RW(SDL_RWFromConstMem(png->data(), static_cast<int>(png->size())), 1, "PNG"));
    }
    // Width and height come from the index, so a picture of another size counts as damaged. A page
    // of 64 by 32 gives 8192 bytes, 256 to a row.
    if (picture && picture->w == width && picture->h == height) {
        std::vector<std::uint8_t> pixels(std::size_t{4} * width * height);
        if (SDL_ConvertPixels(width, height, picture->format->format, picture->pixels, picture->pitch,
                              SDL_PIXELFORMAT_RGBA32, pixels.data(), 4 * width) == 0) {
            return pixels;
        }
    }
    LogError("{}: the picture is missing or damaged", name);
    return {};
}

Sprite Sprite::Find(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return {};
    return SpriteAtlas::Find(path.substr(0, slash)).GetSprite(path.substr(slash + 1));
}

const SpriteData& Sprite::NoData() {
    static const SpriteData kNone;
    return kNone;
}

void ReadField(const Value& value, Sprite& out, const FieldContext&) {
    out = Sprite::Find(value.Text());
    if (!out) value.Fail("there is no sprite " + value.Text());
}

}  // namespace gh
