#include "tools/bake/art/atlases.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>

#include "engine/resources/atlas_index.h"
#include "tools/bake/art/drawing.h"
#include "tools/bake/run/bake.h"

namespace gh::bake {
namespace {

constexpr const char* kRecipe = "art 3";
// A page grows downward as far as it may, since each change of page costs a draw call.
constexpr int kPageWidth = 2048;
// Each sprite's edge is repeated this far, so that filtering never reaches a neighbour.
constexpr int kPadding = 4;
// Sprites lie on a grid of the renderer's coarsest mipmap, so that none of its texels mixes two of them.
constexpr int kGrid = 4;

int PaddedLength(int length) {
    return (length + 2 * kPadding + kGrid - 1) / kGrid * kGrid;
}

// A sprite that is ready to be pasted. Its padded pixels stay compressed until then, to spare memory.
struct Tile {
    AtlasIndex::Entry entry;
    int width = 0;
    int height = 0;
    std::string deflated;
};

// Gives the sprite as an atlas of one page, which is a form that can be cached.
PackedFiles DrawTile(const SpriteSource& sprite) {
    DrawnSprite drawn = Draw(sprite);
    const int width = drawn.bitmap.Width(), height = drawn.bitmap.Height();
    if (PaddedLength(std::max(width, height)) > AtlasIndex::kLargestPage) {
        throw BakeError(sprite.place, sprite.name + " is too large for a page: lower its data-scale");
    }
    drawn.bitmap.BleedColours();
    const Bitmap padded = drawn.bitmap.Cut({-kPadding, -kPadding, PaddedLength(width), PaddedLength(height)});
    const AtlasIndex::Entry entry{sprite.name,      {Vec2(kPadding), Vec2(width, height)},
                                  drawn.sourceRect, sprite.size,
                                  sprite.pivot,     sprite.borders};
    const AtlasIndex index{{{padded.Width(), padded.Height(), {entry}}}};
    return {{"index", index.Text()}, {"pixels", padded.Deflated()}};
}

Tile TileOf(Bake& bake, const SpriteSource& sprite) {
    PackedFiles files =
        bake.cache.Get({kRecipe, "sprite", sprite.name, sprite.svg}, [&] { return DrawTile(sprite); });
    const AtlasIndex::Page page = AtlasIndex::Parse(files.at("index")).value().pages.at(0);
    return {page.sprites.at(0), page.width, page.height, std::move(files.at("pixels"))};
}

std::vector<Tile> TilesOf(Bake& bake, const std::vector<fs::path>& files) {
    std::vector<std::vector<SpriteSource>> byFile(files.size());
    bake.workers.ForEach(files.size(), [&](std::size_t i) { byFile[i] = ReadSprites(files[i]); });

    std::vector<const SpriteSource*> sprites;
    std::map<std::string, Place> places;
    for (const std::vector<SpriteSource>& ofFile : byFile) {
        for (const SpriteSource& sprite : ofFile) {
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

// Gives each page's rectangles, whose ids are positions in `tiles`. One too large to share gets its own page.
std::vector<std::vector<stbrp_rect>> Arrange(const std::vector<Tile>& tiles) {
    std::vector<std::vector<stbrp_rect>> pages;
    std::vector<stbrp_rect> waiting;
    for (int i = 0; i < std::ssize(tiles); ++i) {
        const stbrp_rect rect{.id = i, .w = tiles[i].width, .h = tiles[i].height};
        (rect.w > kPageWidth ? pages.emplace_back() : waiting).push_back(rect);
    }
    std::vector<stbrp_node> nodes(kPageWidth);
    while (!waiting.empty()) {
        stbrp_context packer;
        stbrp_init_target(&packer, kPageWidth, AtlasIndex::kLargestPage, nodes.data(), kPageWidth);
        stbrp_pack_rects(&packer, waiting.data(), static_cast<int>(waiting.size()));
        const auto isPacked = [](const stbrp_rect& rect) { return rect.was_packed != 0; };
        std::copy_if(waiting.begin(), waiting.end(), std::back_inserter(pages.emplace_back()), isPacked);
        std::erase_if(waiting, isPacked);
    }
    return pages;
}

// Fills in `page` and gives its picture, which is no larger than it has to be.
Bitmap Compose(const std::vector<Tile>& tiles, const std::vector<stbrp_rect>& rects, AtlasIndex::Page& page) {
    for (const stbrp_rect& rect : rects) {
        page.width = std::max(page.width, rect.x + rect.w);
        page.height = std::max(page.height, rect.y + rect.h);
    }
    Bitmap picture(page.width, page.height);
    for (const stbrp_rect& rect : rects) {
        const Tile& tile = tiles.at(rect.id);
        picture.Paste(Bitmap::Inflate(tile.width, tile.height, tile.deflated), rect.x, rect.y);
        page.sprites.emplace_back(tile.entry).pixels.min += Vec2(rect.x, rect.y);
    }
    return picture;
}

PackedFiles MakeAtlas(Bake& bake, const std::string& name, const std::vector<fs::path>& sources) {
    const std::vector<Tile> tiles = TilesOf(bake, sources);
    const auto pages = Arrange(tiles);
    AtlasIndex index;
    index.pages.resize(pages.size());
    std::vector<std::string> pictures(pages.size());
    bake.workers.ForEach(
        pages.size(), [&](std::size_t i) { pictures[i] = Compose(tiles, pages[i], index.pages[i]).Png(); });

    PackedFiles files{{AtlasIndex::FileName(name), index.Text()}};
    for (std::size_t i = 0; i < pages.size(); ++i)
        files[AtlasIndex::PageFileName(name, i)] = std::move(pictures[i]);
    return files;
}

PackedFiles AtlasOf(Bake& bake, const fs::path& folder) {
    const std::string name = folder.filename();
    const std::vector<fs::path> sources = FilesBelow(folder, ".svg");
    std::vector<std::string> inputs{kRecipe, "atlas", name};
    for (const fs::path& file : SharedDefinitions(folder)) inputs.push_back(ReadFile(file));
    for (const fs::path& file : sources) {
        inputs.insert(inputs.end(), {file.lexically_relative(folder), ReadFile(file)});
        for (const fs::path& included : IncludedFiles(file)) inputs.push_back(ReadFile(included));
    }
    PackedFiles files = bake.cache.Get(inputs, [&] { return MakeAtlas(bake, name, sources); });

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
        PackedFiles files;
        for (const fs::path& folder : FoldersIn(bundles[i])) files.merge(AtlasOf(bake, folder));
        bake.Emit("Bundles" / bundles[i].filename(), Pack(files));
    });
}

}  // namespace gh::bake
