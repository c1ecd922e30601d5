/*
 * Checks the path from folders or packed bytes to a decoded picture: files are looked up by
 * relative path, an atlas index gives sprites and their pages, and a page's PNG becomes pixels.
 * Bad input is expected to give an empty result rather than an exception. Folders and bundles are
 * filled from the same small index, so both ways in are tested on the same sprite.
 */
#include "engine/resources/resources.h"

#include <gmock/gmock.h>

#include "engine/base/log.h"
#include "engine/resources/files/pack.h"
#include "engine/resources/sprites/bundle.h"
#include "engine/resources/sprites/png.h"
#include "engine/scene/world.h"
#include "tests/support/folders.h"

namespace gh {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kIndex =
    "page 64 32\nsprite stool 16 8 32 16  100 200 16 8  960 1680  0.5 0  0 0 0 0\n";

TEST(Resources, TheFirstFolderWinsAndNoPathLeadsOutside) {
    TemporaryFolder top;
    top.Write("first/Data/a", "first");
    top.Write("second/Data/a", "second");
    top.Write("second/Data/deep/b", "");
    top.Write("secret", "outside");
    // The order of this list decides: both folders hold Data/a, which reads as the first one's
    // text and is listed once.
    const Resources resources({top.Path() / "first", top.Path() / "second"});

    EXPECT_EQ(resources.Read("Data/a"), "first");
    // A file that exists but is empty reads as an empty string, distinct from the nullopt of a
    // path that leads to no file.
    EXPECT_EQ(resources.Read("Data/deep/b"), "");
    EXPECT_THAT(resources.List("Data"), ElementsAre("Data/a", "Data/deep/b"));
    EXPECT_THAT(resources.List(".."), ElementsAre());
    EXPECT_THAT(resources.List("Missing"), ElementsAre());
    // The file named secret does exist above both folders, so a path that got out would read
    // "outside" and fail the test. The explicit length of 8 keeps the null character and the b
    // after it; without it the string would end as Data/a, which can be read.
    const std::string kNothing[] = {
        "Data", "", "../secret", "Data/../../secret", top.Path() / "secret", std::string("Data/a\0b", 8)};
    for (const std::string& path : kNothing) EXPECT_EQ(resources.Read(path), std::nullopt) << path;
}

TEST(Sprites, AreFoundWithoutTheirPictureWhichIsReadOnlyWhenDecoded) {
    TemporaryFolder folder;
    folder.Write("Atlases/room.atlas", kIndex);
    folder.Write("Atlases/room.0.png", "not a picture");
    const World world({.resourceFolders = {folder.Path()}});
    const LogCapture log;

    const Sprite stool = Sprite::Find("room/stool");
    EXPECT_EQ(stool, SpriteAtlas::Find("room").GetSprite("stool"));
    // In fractions of the 64 by 32 page: 16/64 and 8/32 give the corner, 32/64 and 16/32 the size.
    EXPECT_EQ(stool.Uv(), (Rect{{0.25f, 0.25f}, {0.5f, 0.5f}}));
    for (const char* path : {"room/table", "hall/stool", "stool", ""}) {
        EXPECT_FALSE(Sprite::Find(path)) << path;
        EXPECT_EQ(Sprite::Find(path).Size(), Vec2());
    }
    EXPECT_THAT(log.Errors(), ElementsAre());

    EXPECT_THAT(stool.Page()->Decode(), ElementsAre());
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("room.0.png")));
}

TEST(Pictures, AnyFormOfPngIsReadButNoneThatIsCutShortOrOfAnotherSize) {
    // Red and blue, from a palette.
    constexpr unsigned char kPalettePng[] = {
        0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
        0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x03, 0x00, 0x00, 0x00, 0xc3,
        0xfc, 0x8f, 0xb8, 0x00, 0x00, 0x00, 0x06, 0x50, 0x4c, 0x54, 0x45, 0xff, 0x00, 0x00, 0x00,
        0x00, 0xff, 0x6c, 0xa1, 0xfd, 0x8e, 0x00, 0x00, 0x00, 0x0b, 0x49, 0x44, 0x41, 0x54, 0x08,
        0xd7, 0x63, 0x60, 0x60, 0x04, 0x00, 0x00, 0x04, 0x00, 0x02, 0x27, 0x02, 0x91, 0xee, 0x00,
        0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
    const std::string palette(std::begin(kPalettePng), std::end(kPalettePng));
    EXPECT_THAT(DecodePng(palette, 2, 1), ElementsAre(255, 0, 0, 255, 0, 0, 255, 255));
    // Has as many pixels as 2 by 1, so a check of the total alone would let it through.
    EXPECT_THAT(DecodePng(palette, 1, 2), ElementsAre());

    const World world;
    const AtlasPage& page = *Sprite::Find("kit/tick").Page();
    const std::string baked = page.readPng().value();
    EXPECT_EQ(std::ssize(DecodePng(baked, page.width, page.height)), 4 * page.width * page.height);
    for (const std::size_t length : {std::size_t{0}, std::size_t{20}, std::size_t{41}, baked.size() / 2}) {
        EXPECT_THAT(DecodePng(baked.substr(0, length), page.width, page.height), ElementsAre()) << length;
    }
}

TEST(Bundles, ASpriteOutlivesItsBundleAndThenFreesItsPage) {
    // The bundle is a temporary that is gone after this statement, so from here on only the sprite
    // can keep the page alive.
    Sprite stool =
        Bundle::FromBytes(Pack({{"room.atlas", kIndex}, {"room.0.png", "bytes"}})).GetSprite("stool");
    ASSERT_TRUE(stool);
    EXPECT_EQ(stool.Page()->readPng(), "bytes");
    // Held weakly, as a shared pointer here would itself keep the page from expiring.
    const std::weak_ptr page = stool.Page();
    stool = {};
    EXPECT_TRUE(page.expired());
}

TEST(Bundles, AnyDamageIsRefused) {
    const std::string whole = Pack({{"room.atlas", kIndex}, {"room.0.png", "bytes"}});
    for (std::size_t i = 0; i < whole.size(); ++i) {
        std::string flipped = whole;
        // Changes a single bit, so each byte of the pack is tried with the least possible damage.
        flipped[i] ^= 4;
        EXPECT_FALSE(Bundle::FromBytes(flipped)) << i;
        EXPECT_FALSE(Bundle::FromBytes(whole.substr(0, i))) << i;
    }
    const LogCapture log;
    // These packs are whole, so the refusal has to come from reading the index: a page size of 0
    // or 99999, a sprite before any page, and a sprite with too few numbers.
    for (const char* index : {"page 0 8", "page 8 99999", "sprite early", "page 8 8 sprite short 1 2"}) {
        EXPECT_FALSE(Bundle::FromBytes(Pack({{"room.atlas", index}}))) << index;
    }
    EXPECT_FALSE(Bundle::FromFile("/no/such/bundle"));
}

}  // namespace
}  // namespace gh
