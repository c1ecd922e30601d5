#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"

namespace gh {

class FieldContext;
struct Value;

// One picture of an atlas (the baker makes one for each sprite), kept encoded until a renderer asks for it.
// A renderer can key its texture by the page's address and hold a weak_ptr to learn when to free it.
struct AtlasPage {
    std::string name;
    int width = 0;
    int height = 0;
    std::function<std::optional<std::string>()> readPng;

    // RGBA bytes, top row first, with straight alpha. Any thread may call it.
    // Decodes at every call. Empty, with a logged error, when the picture is missing or damaged.
    std::vector<std::uint8_t> Decode() const;
};

struct SpriteData {
    std::string name;
    Rect sourceRect;
    Vec2 sourceSize{};
    Vec2 pivot{0.5f, 0.5f};
    Insets borders;
    Rect uv;
    std::shared_ptr<const AtlasPage> page;
};

// A picture in an atlas. Cheap to copy, keeps its page alive, and may be none: none has no name and no size.
class Sprite {
public:
    static constexpr bool kIsRequiredField = true;

    Sprite() = default;
    explicit Sprite(std::shared_ptr<const SpriteData> data) : _data(std::move(data)) {}
    // By "atlas/name", among the resources; none when there is none.
    static Sprite Find(std::string_view path);

    explicit operator bool() const { return _data != nullptr; }
    bool operator==(const Sprite&) const = default;

    // Within its atlas.
    const std::string& Name() const { return Data().name; }
    // In design units; of what is left, for a trimmed sprite.
    Vec2 Size() const { return Data().sourceRect.size; }
    // Fractions of Size from the bottom left.
    Vec2 Pivot() const { return Data().pivot; }
    // Of a nine-slice picture, in units; all zero otherwise.
    const Insets& Borders() const { return Data().borders; }
    // Where it lay in the whole picture before trimming, in units from that picture's bottom left.
    const Rect& SourceRect() const { return Data().sourceRect; }
    Vec2 SourceSize() const { return Data().sourceSize; }

    const std::shared_ptr<const AtlasPage>& Page() const { return Data().page; }
    // Fractions of the page as textures count them: `min` is the sprite's TOP left, and v runs down.
    const Rect& Uv() const { return Data().uv; }

private:
    static const SpriteData& NoData();
    const SpriteData& Data() const { return _data ? *_data : NoData(); }

    std::shared_ptr<const SpriteData> _data;
};

void ReadField(const Value& value, Sprite& out, const FieldContext&);

}  // namespace gh
