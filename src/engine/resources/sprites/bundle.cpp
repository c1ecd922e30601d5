/*
 * Unpacks a bundle in memory and loads each atlas index found in it, through a reader that looks
 * files up in the unpacked set instead of on disk. Lookups then go through the atlases in the
 * order they were loaded.
 */
#include "engine/resources/sprites/bundle.h"

#include "engine/resources/files/pack.h"
#include "engine/resources/files/read_file.h"
#include "engine/resources/sprites/atlas_index.h"

namespace gh {

Bundle Bundle::FromBytes(std::string_view bytes) {
    std::optional<PackedFiles> unpacked = Unpack(bytes);
    if (!unpacked) return {};
    const auto files = std::make_shared<const PackedFiles>(std::move(*unpacked));
    // Holds a share of the files. The atlas pages keep this reader, so the bytes live on after the
    // bundle is gone.
    const auto read = [files](const std::string& file) -> std::optional<std::string> {
        const auto found = files->find(file);
        if (found == files->end()) return std::nullopt;
        return found->second;
    };

    Bundle bundle;
    for (const auto& file : *files) {
        std::string_view name = file.first;
        if (!name.ends_with(AtlasIndex::kExtension)) continue;
        name.remove_suffix(AtlasIndex::kExtension.size());
        // One atlas that fails to load makes the whole bundle none, never a partial one.
        if (!bundle._atlases.emplace_back(SpriteAtlas::Load(name, read))) return {};
    }
    return bundle;
}

Bundle Bundle::FromFile(const std::filesystem::path& file) {
    return FromBytes(ReadWholeFile(file).value_or(""));
}

SpriteAtlas Bundle::GetAtlas(std::string_view name) const {
    for (const SpriteAtlas& atlas : _atlases) {
        if (atlas.Name() == name) return atlas;
    }
    return {};
}

Sprite Bundle::GetSprite(std::string_view name) const {
    for (const SpriteAtlas& atlas : _atlases) {
        if (Sprite sprite = atlas.GetSprite(name)) return sprite;
    }
    return {};
}

}  // namespace gh
