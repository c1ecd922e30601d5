/*
 * Bakes small drawings into atlases and bundles, loads the results back through the engine and
 * looks at single pixels, so that the baker and the reader are tested together. A test writes SVG
 * sources through the fixture, bakes, then finds a sprite by its path. The fixture also counts
 * cache misses, which shows how much a bake made again. Later bakes in one test share the content,
 * output and cache folders of the earlier ones.
 */
#include "engine/resources/sprites/bundle.h"
#include "engine/scene/world.h"
#include "tests/tools/bakery.h"
#include "tools/bake/art/atlases.h"
#include "tools/bake/art/contact_sheet.h"

namespace gh::bake {
namespace {

using testing::HasSubstr;

constexpr Pixel kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};

std::string Svg(std::string_view inside) {
    return fmt::format("<svg xmlns='http://www.w3.org/2000/svg'>\n{}</svg>", inside);
}

// Ends with a line break, so a second square lands on the next line of the source.
std::string Square(std::string_view id, std::string_view fill) {
    return fmt::format("<svg id='{0}' width='8' height='8'><rect width='8' height='8' fill='{1}'/></svg>\n",
                       id, fill);
}

// In pixels from the sprite's top left, as a renderer would find it.
Pixel PixelOf(const Sprite& sprite, int x, int y) {
    const AtlasPage& page = *sprite.Page();
    // The texture coordinates are fractions of the page, so the page size turns them back into
    // pixels. Rounding takes away float error that would otherwise pick the pixel beside it.
    const Vec2 corner = sprite.Uv().min * Vec2(page.width, page.height);
    // Four bytes to a pixel, row by row from the top. On a page 64 wide with the sprite's corner
    // at (8, 2), pixel (1, 0) starts at byte 4 * (2 * 64 + 8 + 1) = 548.
    const std::size_t at = 4 * ((std::lround(corner.y) + y) * page.width + std::lround(corner.x) + x);
    const std::vector<std::uint8_t> bytes = page.Decode();
    return {bytes.at(at), bytes.at(at + 1), bytes.at(at + 2), bytes.at(at + 3)};
}

class BakeArt : public Bakery {
protected:
    std::string BakeIt() { return Run({BakeAtlases, BakeBundles}); }
    Sprite Find(std::string_view path) const {
        // Sprite::Find is given no world, so one that reads the baked output has to be alive
        // during the call. It is gone once the sprite is returned.
        const World world({.resourceFolders = {Output()}});
        return Sprite::Find(path);
    }
};

TEST_F(BakeArt, ASheetGivesSpritesThatShareDefinitionsAndEachOther) {
    Write("art/_defs.svg", Svg("<defs><rect id='dot' width='8' height='8' fill='lime'/></defs>"
                               "<style>.cold{fill:blue}</style>"));
    // Redefines dot for this folder alone. The frame below must come out red, not lime, while the
    // style from the outer file still colours whole.svg.
    Write("art/a/_defs.svg", Svg("<defs><rect id='dot' width='8' height='8' fill='red'/></defs>"));
    // The data-for rows give n and c in turn, so this makes gem0 in red and gem1 in blue. Without
    // data-for the braces in frame{0} are kept as part of the name.
    Write("art/a/sheet.svg", Svg(R"(
        <svg id="gem{n}" data-for="n,c=0 red,1 blue" x="40" width="8" height="8"><rect width="8" height="8" fill="{c}"/></svg>
        <svg id="frame{0}" width="8" height="6" data-slice="1 2 3 4" data-pivot="0 1"><use href="#dot"/></svg>
        <svg id="borrowed" width="8" height="8"><use href="#gem1"/></svg>)"));
    Write("art/a/whole.svg", "<svg viewBox='0 0 5 5'><rect class='cold' width='5' height='5'/></svg>");
    ASSERT_EQ(BakeIt(), "");

    // The atlas holds two pixels to a unit, so 15 is the last pixel of an 8 unit square, as 9 is
    // of a 5 unit one.
    EXPECT_EQ(PixelOf(Find("a/gem0"), 15, 15), kRed);
    EXPECT_EQ(PixelOf(Find("a/gem1"), 0, 0), kBlue);
    EXPECT_EQ(PixelOf(Find("a/borrowed"), 0, 0), kBlue);
    EXPECT_EQ(PixelOf(Find("a/whole"), 9, 9), kBlue);
    const Sprite frame = Find("a/frame{0}");
    EXPECT_EQ(PixelOf(frame, 0, 0), kRed);
    EXPECT_EQ(frame.Size(), Vec2(8, 6));
    EXPECT_EQ(frame.Pivot(), Vec2(0, 1));
    // The slice 1 2 3 4 has the top second and the right third.
    EXPECT_EQ(frame.Borders().top, 2);
    EXPECT_EQ(frame.Borders().right, 3);
    // A file that holds sprites with ids gives no sprite under its own name, unlike whole.svg,
    // which has none inside.
    EXPECT_FALSE(Find("a/sheet"));
}

TEST_F(BakeArt, APictureFollowsTheDrawingsThatItIncludes) {
    Write("art/a/card.svg",
          "<svg viewBox='0 0 5 5' data-include='drawings/room.svg'><use href='#wall'/></svg>");
    EXPECT_THAT(BakeIt(), HasSubstr("there is no file drawings/room.svg"));

    // On the second round only the included drawing differs. The card's own file is untouched, so
    // a cache that looked at nothing else would still give red.
    for (const auto& [fill, pixel] : {std::pair{"red", kRed}, {"blue", kBlue}}) {
        Write("drawings/room.svg",
              Svg(fmt::format("<rect id='wall' width='5' height='5' fill='{}'/>", fill)));
        ASSERT_EQ(BakeIt(), "");
        EXPECT_EQ(PixelOf(Find("a/card"), 0, 0), pixel);
    }
}

TEST_F(BakeArt, ATrimmedSpriteInABundleRemembersItsPlaceFromTheBottomLeft) {
    Write("art/_defs.svg",
          Svg("<defs><rect id='stool' x='100' y='1440' width='80' height='40' fill='red'/></defs>"));
    Write("bundles/room/Atlas/r.svg",
          Svg("<svg id='stool_1' width='960' height='1680' data-trim='true'><use href='#stool'/></svg>"));
    ASSERT_EQ(BakeIt(), "");
    const Sprite stool = Bundle::FromFile(Output() / "Bundles/room").GetAtlas("Atlas").GetSprite("stool_1");
    // SVG measures y from the top and the source rectangle from the bottom: 1680 - 1440 - 40 =
    // 200.
    EXPECT_EQ(stool.SourceRect(), (Rect{{100, 200}, {80, 40}}));
    EXPECT_EQ(stool.SourceSize(), Vec2(960, 1680));
    EXPECT_EQ(PixelOf(stool, 159, 79), kRed);
}

TEST_F(BakeArt, OnlyWhatChangedIsMadeAgainAndWhatIsGoneIsRemoved) {
    const auto define = [&](std::string_view colour) {
        Write("art/_defs.svg",
              Svg(fmt::format("<linearGradient id='g'><stop stop-color='{}'/></linearGradient>", colour)));
    };
    define("red");
    Write("art/a/s.svg", Svg(Square("plain", "red") + Square("shaded", "url(#g)")));
    ASSERT_EQ(BakeIt(), "");
    ASSERT_EQ(BakeIt(), "");
    EXPECT_EQ(misses, 0);

    // Only the shaded square refers to the gradient, so the plain one must still come from the
    // cache.
    define("blue");
    ASSERT_EQ(BakeIt(), "");
    EXPECT_EQ(misses, 2) << "one sprite and its atlas";
    EXPECT_EQ(PixelOf(Find("a/shaded"), 1, 1), kBlue);

    // Cuts the cache entries short, so both sprites and the atlas have to be made again. The
    // renamed folder must also take the old atlas files out of the output.
    for (const fs::path& entry : FilesBelow(CacheFolder())) fs::resize_file(entry, 30);
    fs::rename(Content() / "art/a", Content() / "art/b");
    ASSERT_EQ(BakeIt(), "");
    EXPECT_EQ(misses, 3) << "a damaged cache is not believed";
    EXPECT_EQ(FilesBelow(Output()), (std::vector{Output() / "Atlases/b.0.png", Output() / "Atlases/b.1.png",
                                                 Output() / "Atlases/b.atlas"}));
}

TEST_F(BakeArt, AFaultNamesItsFileAndLine) {
    // The group that uses itself checks that following references comes to an end, and that the
    // bad fill within it is still reported.
    const std::pair<std::string, const char*> kCases[] = {
        {"\n<g></h>", "s.svg:3: "},
        {"<svg id='a' width='4' height='4'>\n<use href='#gone'/></svg>", "s.svg:3: nothing has the id gone"},
        {"<defs><g id='loop'>\n<use href='#loop' fill='url(#gone)'/></g></defs>"
         "<svg id='a' width='4' height='4'><use href='#loop'/></svg>",
         "s.svg:3: nothing has the id gone"},
        {"<svg id='a'/>", "s.svg:2: a sprite needs a width"},
        {"<svg id='a' width='4px' height='4'/>", "s.svg:2: width must be"},
        {"<svg id='a' width='4' width='4'/>", "s.svg:2: width is given twice"},
        {"<svg id='a' width='4' height='4' data-slice='3 0 3 0'/>", "s.svg:2: the borders"},
        {"<svg id='a' width='4' height='4' data-trim='true'/>", "s.svg:2: a is to be trimmed"},
        {"<svg id='a' width='4' height='3000'/>", "s.svg:2: a is too large"},
        {"<svg id='a{n}' data-for='n,c=0 red,1'/>", "s.svg:2: data-for needs 2 values"},
        {Square("a", "red") + Square("a", "blue"), "s.svg:2 already has a sprite a"},
    };
    for (const auto& [inside, fault] : kCases) {
        Write("art/a/s.svg", Svg(inside));
        EXPECT_THAT(BakeIt(), HasSubstr(fault));
    }
}

TEST_F(BakeArt, AContactSheetShowsTheChosenSprites) {
    Write("art/a/s.svg", Svg(Square("berry", "red") + Square("drop", "blue")));
    EXPECT_EQ(DrawContactSheet(Content(), {.filter = "drop"}).At(12, 12), kBlue);
    // Without a filter berry comes first, and pure red turns to 0.299 * 255, about 76, in grey.
    EXPECT_EQ(DrawContactSheet(Content(), {.isGrey = true}).At(12, 12), (Pixel{76, 76, 76, 255}));
}

}  // namespace
}  // namespace gh::bake
