/*
 * Bakes folders of SVG files into atlases, which are an index plus a PNG page for each sprite, and
 * emits them as loose files or as one pack to a bundle. Both ways go through AtlasOf, which asks
 * the cache for the finished atlas and then defines its sprites' names. When an atlas must be
 * made, its files are read first, then its sprites are drawn, each under a cache key of its own.
 */
#include "tools/bake/art/atlases.h"

#include <algorithm>

#include "engine/resources/sprites/atlas_index.h"
#include "tools/bake/art/drawing.h"
#include "tools/bake/run/bake.h"

namespace gh::bake {
namespace {

// Part of the keys of both sprites and atlases. Change it when the drawing or the packing changes,
// or results of the old way can be found in the cache again.
constexpr const char* kRecipe = "art 4";

// Each sprite is a page of its own, so that the game decodes only what it shows. The renderer packs them.
struct Tile {
    AtlasIndex::Page page;
    std::string png;
};

// Gives the sprite as an atlas of one page, which is a form that can be cached.
PackedFiles DrawTile(const SpriteSource& sprite) {
    const DrawnSprite drawn = Draw(sprite);
    const int width = drawn.bitmap.Width(), height = drawn.bitmap.Height();
    if (std::max(width, height) > AtlasIndex::kLargestPage) {
        throw BakeError(sprite.place, sprite.name + " is too large for a page: lower its data-scale");
    }
    const AtlasIndex::Entry entry{
        sprite.name, {{}, Vec2(width, height)}, drawn.sourceRect, sprite.size, sprite.pivot, sprite.borders};
    const AtlasIndex index{{{width, height, {entry}}}};
    return {{"index", index.Text()}, {"png", drawn.bitmap.Png()}};
}

Tile TileOf(Bake& bake, const SpriteSource& sprite) {
    // The key needs no scale, pivot or borders, because Extraction leaves those attributes in the
    // SVG text. The name is added because the text has lost its id.
    PackedFiles files =
        bake.cache.Get({kRecipe, "sprite", sprite.name, sprite.svg}, [&] { return DrawTile(sprite); });
    return {AtlasIndex::Parse(files.at("index")).value().pages.at(0), std::move(files.at("png"))};
}

std::vector<Tile> TilesOf(Bake& bake, const std::vector<fs::path>& files) {
    // A slot for each file lets the workers finish in any order, while page numbers still follow
    // the order of the files.
    std::vector<std::vector<SpriteSource>> byFile(files.size());
    bake.workers.ForEach(files.size(), [&](std::size_t i) { byFile[i] = ReadSprites(files[i]); });

    std::vector<const SpriteSource*> sprites;
    std::map<std::string, Place> places;
    for (const std::vector<SpriteSource>& ofFile : byFile) {
        for (const SpriteSource& sprite : ofFile) {
            // A failed emplace gives back the earlier entry, so the error stands at the later
            // sprite and names the place of the first.
            if (const auto [first, isNew] = places.emplace(sprite.name, sprite.place); !isNew) {
                throw BakeError(sprite.place,
                                fmt::format("{}:{} already has a sprite {}", first->second.file.string(),
                                            first->second.line, sprite.name));
            }
            sprites.push_back(&sprite);
        }
    }
    std::vector<Tile> tiles(sprites.size());
    bake.workers.ForEach(tiles.size(), [&](std::size_t i) { tiles[i] = TileOf(bake, *sprites[i]); });
    return tiles;
}

PackedFiles MakeAtlas(Bake& bake, const std::string& name, const std::vector<fs::path>& sources) {
    AtlasIndex index;
    PackedFiles files;
    for (Tile& tile : TilesOf(bake, sources)) {
        // The page is numbered before it is added, so the first gets 0.
        files[AtlasIndex::PageFileName(name, index.pages.size())] = std::move(tile.png);
        index.pages.push_back(std::move(tile.page));
    }
    files[AtlasIndex::FileName(name)] = index.Text();
    return files;
}

PackedFiles AtlasOf(Bake& bake, const fs::path& folder) {
    const std::string name = folder.filename();
    const std::vector<fs::path> sources = FilesBelow(folder, ".svg");
    std::vector<std::string> inputs{kRecipe, "atlas", name};
    for (const fs::path& file : SharedDefinitions(folder)) inputs.push_back(ReadFile(file));
    for (const fs::path& file : sources) {
        // The path counts as well as the text, since a file's name can become the name of its
        // sprite.
        inputs.insert(inputs.end(), {file.lexically_relative(folder), ReadFile(file)});
        for (const fs::path& included : IncludedFiles(file)) inputs.push_back(ReadFile(included));
    }
    PackedFiles files = bake.cache.Get(inputs, [&] { return MakeAtlas(bake, name, sources); });

    // Names are defined out here, from the index, because MakeAtlas does not run when the cache
    // already has the atlas.
    const AtlasIndex index = AtlasIndex::Parse(files.at(AtlasIndex::FileName(name))).value();
    for (const AtlasIndex::Page& page : index.pages) {
        for (const AtlasIndex::Entry& sprite : page.sprites)
            bake.Define(NameKind::Sprite, name + "/" + sprite.name);
    }
    return files;
}

}  // namespace

void BakeAtlases(Bake& bake) {
    const std::vector<fs::path> folders = FoldersIn(bake.Content() / "art");
    bake.workers.ForEach(folders.size(), [&](std::size_t i) {
        for (const auto& [file, bytes] : AtlasOf(bake, folders[i])) bake.Emit("Atlases/" + file, bytes);
    });
}

void BakeBundles(Bake& bake) {
    const std::vector<fs::path> bundles = FoldersIn(bake.Content() / "bundles");
    bake.workers.ForEach(bundles.size(), [&](std::size_t i) {
        // Gathered apart for each bundle, so that no two workers write to the same map.
        PackedFiles files;
        for (const fs::path& folder : FoldersIn(bundles[i])) files.merge(AtlasOf(bake, folder));
        bake.Emit("Bundles" / bundles[i].filename(), Pack(files));
    });
}

}  // namespace gh::bake
