#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/sprites/sprite.h"

namespace gh {

// Sprites by name. Cheap to copy; may be none, and none has no sprites.
class SpriteAtlas {
public:
    static constexpr bool kIsRequiredField = true;
    // Gives one of the atlas's files by its name. The atlas's pages keep it, to call when they are decoded.
    using FileReader = std::function<std::optional<std::string>(const std::string& file)>;

    SpriteAtlas() = default;
    // The atlas baked from content/art/<name>, loaded once for each world; none when there is none.
    static SpriteAtlas Find(std::string_view name);
    // None when its index is missing or damaged.
    static SpriteAtlas Load(std::string_view name, const FileReader& read);

    explicit operator bool() const { return _sprites != nullptr; }
    bool operator==(const SpriteAtlas&) const = default;

    const std::string& Name() const { return _name; }
    // None when it has no such sprite.
    Sprite GetSprite(std::string_view name) const;
    // In the order of their names.
    std::vector<Sprite> Sprites() const;

private:
    std::string _name;
    std::shared_ptr<const std::map<std::string, Sprite, std::less<>>> _sprites;
};

}  // namespace gh
