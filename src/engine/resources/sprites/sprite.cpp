/*
 * Decodes the pages of atlases and finds sprites by path, for code and for template fields.
 * Decoding reads the PNG anew through the page's own reader, so nothing decoded is kept here.
 */
#include "engine/resources/sprites/sprite.h"

#include "engine/base/log.h"
#include "engine/resources/sprites/png.h"
#include "engine/resources/sprites/sprite_atlas.h"
#include "engine/template/value.h"

namespace gh {

std::vector<std::uint8_t> AtlasPage::Decode() const {
    const std::optional<std::string> png = readPng ? readPng() : std::nullopt;
    std::vector<std::uint8_t> pixels = png ? DecodePng(*png, width, height) : std::vector<std::uint8_t>();
    if (pixels.empty()) LogError("{}: the picture is missing or damaged", name);
    return pixels;
}

Sprite Sprite::Find(std::string_view path) {
    // The last slash parts the two, so "menu/icons/star" is the sprite "star" of the atlas
    // "menu/icons". A path without a slash names no sprite.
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
