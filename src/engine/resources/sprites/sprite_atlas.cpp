/*
 * Builds atlases from their index files and keeps those found by name in the state of the current
 * world. Load reads only the index; each page gets a reader for its PNG, which is first called
 * when the page is decoded. The sprites of a page share that page, and copies of an atlas share
 * one map of sprites.
 */
#include "engine/resources/sprites/sprite_atlas.h"

#include "engine/base/log.h"
#include "engine/resources/resources.h"
#include "engine/resources/sprites/atlas_index.h"
#include "engine/scene/world.h"

namespace gh {
namespace {

struct LoadedAtlases {
    std::map<std::string, SpriteAtlas, std::less<>> byName;
};

Sprite MakeSprite(const AtlasIndex::Entry& entry, const std::shared_ptr<const AtlasPage>& page) {
    const Vec2 pageSize(page->width, page->height);
    // Pixels become fractions of the page: on a page of 64 by 32, a sprite at (16, 8) of size (32,
    // 16) gets the uv (0.25, 0.25) with size (0.5, 0.5).
    return Sprite(std::make_shared<const SpriteData>(SpriteData{
        .name = entry.name,
        .sourceRect = entry.sourceRect,
        .sourceSize = entry.sourceSize,
        .pivot = entry.pivot,
        .borders = entry.borders,
        .uv = {entry.pixels.min / pageSize, entry.pixels.size / pageSize},
        .page = page,
    }));
}

}  // namespace

SpriteAtlas SpriteAtlas::Find(std::string_view name) {
    auto& atlases = World::Current().State<LoadedAtlases>().byName;
    if (const auto found = atlases.find(name); found != atlases.end()) return found->second;
    // Takes its own copy of the resources, since pages may call it later on a thread that has no
    // world.
    const auto read = [resources = Resources::Instance()](const std::string& file) {
        return resources.Read("Atlases/" + file);
    };
    // A failed load is stored as well, so a missing atlas is looked for once in a world and not at
    // every call.
    return atlases.emplace(name, Load(name, read)).first->second;
}

SpriteAtlas SpriteAtlas::Load(std::string_view name, const FileReader& read) {
    const std::optional<std::string> text = read(AtlasIndex::FileName(name));
    if (!text) return {};
    const std::optional<AtlasIndex> index = AtlasIndex::Parse(*text);
    if (!index) {
        LogError("{}: the atlas is damaged", AtlasIndex::FileName(name));
        return {};
    }

    auto sprites = std::make_shared<std::map<std::string, Sprite, std::less<>>>();
    for (std::size_t i = 0; i < index->pages.size(); ++i) {
        const AtlasIndex::Page& listed = index->pages[i];
        const std::string file = AtlasIndex::PageFileName(name, i);
        const auto page = std::make_shared<const AtlasPage>(
            AtlasPage{file, listed.width, listed.height, [read, file] { return read(file); }});
        // emplace keeps the first of two sprites with the same name, even across pages.
        for (const AtlasIndex::Entry& entry : listed.sprites)
            sprites->emplace(entry.name, MakeSprite(entry, page));
    }
    SpriteAtlas atlas;
    atlas._name = name;
    atlas._sprites = std::move(sprites);
    return atlas;
}

Sprite SpriteAtlas::GetSprite(std::string_view name) const {
    if (!_sprites) return {};
    const auto found = _sprites->find(name);
    return found == _sprites->end() ? Sprite() : found->second;
}

std::vector<Sprite> SpriteAtlas::Sprites() const {
    if (!_sprites) return {};
    std::vector<Sprite> sprites;
    for (const auto& named : *_sprites) sprites.push_back(named.second);
    return sprites;
}

}  // namespace gh
