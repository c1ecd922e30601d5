#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/resources/sprites/sprite_atlas.h"

namespace gh {

// Atlases that come as one checksummed file; the baker puts them at the resource path "Bundles/<bundle>".
// Cheap to copy; may be none. Dropping it unloads it, but sprites and atlases taken from it stay valid.
class Bundle {
public:
    Bundle() = default;
    // Both give none for anything missing, cut short or damaged. They need no world, so a worker may call
    // them.
    static Bundle FromBytes(std::string_view bytes);
    static Bundle FromFile(const std::filesystem::path& file);

    explicit operator bool() const { return !_atlases.empty(); }

    const std::vector<SpriteAtlas>& Atlases() const { return _atlases; }
    SpriteAtlas GetAtlas(std::string_view name) const;
    // By its bare name, from the first atlas that has it.
    Sprite GetSprite(std::string_view name) const;

private:
    std::vector<SpriteAtlas> _atlases;
};

}  // namespace gh
