#include <fmt/core.h>
#include <gtest/gtest.h>
#include <map>

#include "engine/draw/drawables/image.h"
#include "engine/draw/drawables/sprite_mask.h"
#include "engine/draw/drawables/sprite_renderer.h"
#include "engine/draw/list/pictures_ahead.h"
#include "engine/draw/render/renderer.h"
#include "engine/draw/views/camera.h"
#include "engine/draw/views/canvas.h"
#include "engine/draw/views/screen.h"
#include "engine/resources/files/read_file.h"
#include "engine/scene/world.h"
#include "engine/template/template.h"
#include "tests/support/folders.h"

namespace gh {
namespace {

// Eight by eight pixels: red and green above, blue and white below.
constexpr unsigned char kQuartersPng[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00,
    0x00, 0x00, 0x08, 0x00, 0x00, 0x00, 0x08, 0x08, 0x06, 0x00, 0x00, 0x00, 0xc4, 0x0f, 0xbe, 0x8b, 0x00,
    0x00, 0x00, 0x19, 0x49, 0x44, 0x41, 0x54, 0x78, 0xda, 0x63, 0xf8, 0xcf, 0xc0, 0xf0, 0x1f, 0x19, 0x63,
    0x81, 0x34, 0x57, 0x80, 0x26, 0x8f, 0x01, 0xe8, 0xa0, 0x00, 0x00, 0xcc, 0x30, 0x9f, 0x61, 0x2b, 0x85,
    0x26, 0x46, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

// One unit to a pixel, with the origin in the middle.
class DrawTest : public testing::Test {
protected:
    DrawTest() { Resize({60, 20}); }

    void Resize(Vec2 size) { world.SetScreenSize(size); }

    // Builds the nodes below a top node, beside a camera that clears to black.
    Node& Build(const std::string& nodes) {
        const std::string camera =
            "Top:\n  Eye: tag=MainCamera\n    + Camera background=#000000 hiddenLayers=[11]\n";
        Node& top = Template::Parse(camera + nodes).Instantiate();
        Camera::Main()->SetOrthographicSize(world.ScreenSize().y / 2);
        return top;
    }

    // `reads` counts the times that its page is read.
    static Sprite Quarters(Vec2 size, Insets borders = {}, const std::shared_ptr<int>& reads = nullptr) {
        const auto read = [reads] {
            if (reads) ++*reads;
            return std::string(std::begin(kQuartersPng), std::end(kQuartersPng));
        };
        return SpriteOf(AtlasPage{"quarters", 8, 8, read}, size, borders);
    }

    // The whole of a page of its own, drawn at `size`.
    static Sprite SpriteOf(AtlasPage page, Vec2 size, Insets borders = {}) {
        return Sprite(
            std::make_shared<SpriteData>(SpriteData{.sourceRect = {{}, size},
                                                    .borders = borders,
                                                    .uv = {{0, 0}, {1, 1}},
                                                    .page = std::make_shared<AtlasPage>(std::move(page))}));
    }

    // Each pixel as `colourAt` gives it, from the top left.
    static Screenshot Painted(glm::ivec2 size, const std::function<Color(int x, int y)>& colourAt) {
        Screenshot picture{size.x, size.y, {}};
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                const Color pixel = colourAt(x, y);
                for (const float channel : {pixel.r, pixel.g, pixel.b, pixel.a})
                    picture.rgba.push_back(static_cast<std::uint8_t>(channel * 255));
            }
        }
        return picture;
    }

    // Writes the picture into the folder, and gives what reads it from there.
    std::function<std::optional<std::string>()> Saved(const std::string& name, Screenshot picture) const {
        const std::filesystem::path file = folder.Path() / (name + ".png");
        picture.Save(file);
        return [png = ReadWholeFile(file)] { return png; };
    }

    // A letter for each square of ten pixels, with a slash between rows.
    static std::string Picture() {
        const Screenshot shot = TakeScreenshot();
        std::string picture;
        for (int y = shot.height - 5; y > 0; y -= 10) {
            for (int x = 5; x < shot.width; x += 10) {
                const Color c = shot.At(x, y);
                picture += ".rgybmcw"[(c.r > 0.5f) + 2 * (c.g > 0.5f) + 4 * (c.b > 0.5f)];
            }
            if (y > 10) picture += '/';
        }
        return picture;
    }

    // The largest difference of a channel between two shots of one size.
    static int WorstDifference(const Screenshot& a, const Screenshot& b) {
        EXPECT_EQ(a.rgba.size(), b.rgba.size());
        int worst = 0;
        for (std::size_t i = 0; i < std::min(a.rgba.size(), b.rgba.size()); ++i)
            worst = std::max(worst, std::abs(a.rgba[i] - b.rgba[i]));
        return worst;
    }

    static std::string NameAt(Vec2 point) {
        const Graphic* hit = GraphicAt(point);
        return hit ? hit->GetNode().Name() : "";
    }

    TemporaryFolder folder;
    World world{{.resourceFolders = {folder.Path()}}};
};

TEST_F(DrawTest, DrawsAndHitsByCameraThenLayerThenOrderThenTree) {
    Resize({60, 10});
    Build(R"(
  Overlay:
    + Canvas mode=overlay sortingLayer=Background
    Sheet: anchor=0,0,0.15,1
      + Image color=#ffffff
  LaterCamera:
    + Camera depth=1 layers=[11] orthographicSize=5
  Lifted: pos=-20,0 size=20,10 layer=11
    + Image color=#00ffff sortingLayer=Background
  Layer: pos=-15,0 size=30,10
    + Image color=#ffff00 sortingLayer=WarpBlock sortingOrder=-9
  Order: pos=-10,0 size=40,10
    + Image color=#0000ff sortingOrder=1
  First: size=60,10
    + Image color=#ff0000
  Second: pos=-5,0 size=50,10
    + Image color=#00ff00
  Hidden: size=60,10 active=false
    + Image sortingLayer=UI
)");
    EXPECT_EQ(Picture(), "wcybgr");
    float x = -5;
    for (const char* name : {"Sheet", "Lifted", "Layer", "Order", "Second", "First"})
        EXPECT_EQ(NameAt({x += 10, 5}), name);
}

TEST_F(DrawTest, ACanvasDrawsInTreeOrderUnlessANestedOneSortsItself) {
    Resize({30, 10});
    Build(R"(
  Group:
    + Canvas mode=world
    Raised: pos=-10,0 size=10
      + Image color=#0000ff
      + Canvas sortingOrder=1 mode=world
    First: size=30,10
      + Image color=#ff0000 sortingOrder=99
    Second: pos=-5,0 size=20,10
      + Image color=#00ff00
)");
    EXPECT_EQ(Picture(), "bgr");
}

TEST_F(DrawTest, MasksKeepDrawablesInsideOrOutside) {
    Node& top = Build(R"(
  Floor: pos=0,5 size=60,10
    + Image color=#0000ff
  Inside: size=60,20
    + Image color=#ff0000 maskInteraction=inside blend=additive
  Outside: pos=0,-5 size=60,10
    + Image color=#00ff00 maskInteraction=outside
  Mask: pos=10,0
    + SpriteMask
)");
    EXPECT_EQ(Picture(), "mmmmmm/gggggg") << "with no shape there is no masking";

    Node& mask = *top.Find("Mask");
    mask.Get<SpriteMask>()->tiles = {{{}, {{-40, 0}, {10, 10}}}};
    mask.Get<SpriteMask>()->sprite = Quarters({20, 20});
    EXPECT_EQ(Picture(), "mbbmmb/gggrrg");
    mask.SetLocalPosition({20, 0});
    EXPECT_EQ(Picture(), "bmbbmm/ggggrr");

    mask.SetLayer(11);
    EXPECT_EQ(Picture(), "mmmmmm/gggggg") << "the camera does not see that layer";
}

// A mask that has held still is read back, so that what it shows whole is drawn straight and what it hides is
// left out. That must give the picture that the layer gives, whatever the quads' order, overlaps and cuts.
TEST_F(DrawTest, AMaskThatHoldsStillCutsAsItDidAtFirst) {
    Resize({64, 32});
    Node& top = Build(R"(
  Floor: size=64,32
    + Image color=#204080
  Across: pos=-20,4 size=30,8 rotation=10
    + Image color=#ff000080 maskInteraction=inside
  Atop: pos=-6,2 size=4,4
    + Image color=#0000ff maskInteraction=inside
  Within: pos=18,0 size=8,8
    + Image color=#00ff00c0 maskInteraction=inside
  Over: pos=16,2 size=8,8
    + Image color=#ffffff60 maskInteraction=inside
  Edge: pos=22,12 size=8,8
    + Image color=#ffff00 maskInteraction=inside
  Beyond: pos=-28,-14 size=6,4
    + Image color=#ff00ff maskInteraction=inside
  Around: pos=0,-10 size=60,8
    + Image color=#00ffff90 maskInteraction=outside
  Turned: rotation=30
    + SpriteMask
  Upright: pos=19,0
    + SpriteMask
)");
    top.Find("Turned")->Get<SpriteMask>()->tiles = {{{}, {{-18, -8}, {30, 16}}}};
    top.Find("Upright")->Get<SpriteMask>()->tiles = {{{}, {{-9, -9}, {18, 24}}}};

    const Screenshot first = TakeScreenshot();
    const Screenshot steady = TakeScreenshot();
    EXPECT_LE(WorstDifference(first, steady), 1) << "only rounding may differ where quads overlap";
    EXPECT_NE(first.At(4, 27), steady.At(4, 5)) << "the scene has something in it";

    top.Find("Turned")->SetRotation(-30);
    const Screenshot moved = TakeScreenshot();
    EXPECT_NE(moved.rgba, steady.rgba);
    EXPECT_LE(WorstDifference(moved, TakeScreenshot()), 1) << "a mask that moves is read again once it stops";
}

// Hundreds of small quads in five colours, turned every way and overlapping, across the edges of two masks:
// once the masks hold still, each is left out, drawn straight, clipped or layered, in an order that must come
// to what the layer alone gave.
TEST_F(DrawTest, ACrowdThatMasksCutIsDrawnAsTheLayerWouldDrawIt) {
    Resize({160, 32});
    std::string crowd = "  Turned: rotation=20\n    + SpriteMask\n  Upright: pos=56,0\n    + SpriteMask\n";
    const char* const colours[] = {"#ff000080", "#00ff00", "#0000ffc0", "#ffffff40", "#ff00ff"};
    // Those kept outside come last, since a run of them ends a run of those kept inside.
    for (int i = 0; i < 1200; ++i) {
        crowd +=
            fmt::format("  Dot{}: pos={},{} size=3,5 rotation={}\n    + Image color={} maskInteraction={}\n",
                        i, i * 37 % 157 - 78, i * 13 % 31 - 15, i * 7 % 180, colours[i % 5],
                        i < 1000 ? "inside" : "outside");
    }
    Node& top = Build(crowd);
    top.Find("Turned")->Get<SpriteMask>()->tiles = {{{}, {{-50, -9}, {90, 18}}}};
    top.Find("Upright")->Get<SpriteMask>()->tiles = {{{}, {{-8, -10}, {20, 20}}}};

    const Screenshot layered = TakeScreenshot();
    const Screenshot steady = TakeScreenshot();
    EXPECT_LE(WorstDifference(layered, steady), 1);
    // Within the upright mask only those kept inside are drawn.
    int lit = 0;
    for (int y = 8; y < 24; ++y) {
        for (int x = 130; x < 146; ++x) lit += steady.At(x, y) != Color{0, 0, 0, 1};
    }
    EXPECT_GT(lit, 100) << "those kept inside are seen";
}

// Quads lie one column or one row within each side of a mask, or wholly within it or outside it, and the
// mask moves a pixel at a time, so that they meet whatever the painter divides the mask into at every offset.
// The screen is no multiple of a power of two beyond 2.
TEST_F(DrawTest, AQuadThatAMaskShowsOneLineOfIsDrawnThere) {
    Resize({60, 30});
    Node& top = Build(R"(
  Left: size=4,4
    + Image color=#ff0000 maskInteraction=inside
  Right: size=4,4
    + Image color=#ff0000 maskInteraction=inside
  Below: size=4,4
    + Image color=#00ff00 maskInteraction=inside
  Above: size=4,4
    + Image color=#00ff00 maskInteraction=inside
  Within: size=4,4
    + Image color=#0000ff maskInteraction=inside
  Beyond: size=4,4
    + Image color=#ffffff maskInteraction=inside
  Shape:
    + SpriteMask
)");
    for (int offset = 0; offset < 16; ++offset) {
        const Vec2 corner{-20.0f + static_cast<float>(offset), -14.0f + static_cast<float>(offset)};
        top.Find("Shape")->Get<SpriteMask>()->tiles = {{{}, {corner, {30, 12}}}};
        top.Find("Left")->SetLocalPosition({corner.x - 1, corner.y + 6});
        top.Find("Right")->SetLocalPosition({corner.x + 31, corner.y + 6});
        top.Find("Below")->SetLocalPosition({corner.x + 15, corner.y - 1});
        top.Find("Above")->SetLocalPosition({corner.x + 8, corner.y + 13});
        top.Find("Within")->SetLocalPosition({corner.x + 22, corner.y + 4});
        top.Find("Beyond")->SetLocalPosition({corner.x - 8, corner.y + 2});
        const Screenshot layered = TakeScreenshot();
        const Screenshot steady = TakeScreenshot();
        EXPECT_LE(WorstDifference(layered, steady), 1) << "at offset " << offset;
        // The world's origin is in the middle of the shot.
        const int column = 30 + static_cast<int>(corner.x);
        const int row = 15 + static_cast<int>(corner.y);
        EXPECT_EQ(steady.At(column, row + 6), (Color{1, 0, 0, 1})) << "at offset " << offset;
        EXPECT_EQ(steady.At(column + 29, row + 6), (Color{1, 0, 0, 1})) << "at offset " << offset;
        EXPECT_EQ(steady.At(column + 15, row), (Color{0, 1, 0, 1})) << "at offset " << offset;
        EXPECT_EQ(steady.At(column + 8, row + 11), (Color{0, 1, 0, 1})) << "at offset " << offset;
        EXPECT_EQ(steady.At(column + 22, row + 4), (Color{0, 0, 1, 1})) << "at offset " << offset;
        EXPECT_EQ(steady.At(column - 8, row + 2), (Color{0, 0, 0, 1})) << "at offset " << offset;
    }
}

TEST_F(DrawTest, ClipsNestAndHoldForHitsAndVisibility) {
    Node& top = Build(R"(
  Outer: pos=-10,0 size=40,20
    + RectClip
    Inner: pos=20,5 size=60,10
      + RectClip
      Sheet: size=500
        + Image color=#ff0000
      Away: pos=20,0 size=10
  After: pos=25,-5 size=10
    + Image color=#00ff00
)");
    EXPECT_EQ(Picture(), ".rrr../.....g");
    EXPECT_EQ(NameAt({15, 15}), "Sheet");
    EXPECT_EQ(NameAt({15, 5}), "");
    EXPECT_EQ(NameAt({45, 15}), "");
    EXPECT_TRUE(IsVisibleOnScreen(*top.Find("Outer/Inner/Sheet")));
    EXPECT_FALSE(IsVisibleOnScreen(*top.Find("Outer/Inner/Away")));
}

TEST_F(DrawTest, GroupsMultiplyAndCanLetThePointerThrough) {
    Node& top = Build(R"(
  Back: size=60,20
    + Image color=#0000ff
  Outer:
    + CanvasGroup alpha=0.5 blocksRaycasts=false interactable=false
    Inner: size=60,20
      + Image color=#ff0000
      + CanvasGroup alpha=0.5
  Flat: size=60,20 scale=0
    + Image
)");
    const Color mixed = TakeScreenshot().At(30, 10);
    EXPECT_NEAR(mixed.r, 0.25, 0.01);
    EXPECT_NEAR(mixed.b, 0.75, 0.01);
    EXPECT_EQ(mixed.a, 1);
    EXPECT_EQ(NameAt({30, 10}), "Back");
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(*top.Find("Outer/Inner")));
    EXPECT_TRUE(CanvasGroup::AllowsInteraction(*top.Find("Back")));
}

TEST_F(DrawTest, ImagesStretchSliceTileAndFill) {
    struct Case {
        const char* fields;
        const char* picture;
    };
    const Case cases[] = {
        {"type=simple", "rrrggg/bbbwww"},
        {"type=sliced", "rrrrrg/bbbbbw"},
        {"type=tiled", "rgrgrg/bwbwbw"},
        {"type=simple preserveAspect=true", "..rg../..bw.."},
        {"type=simple fill=horizontal fillAmount=0.67", "rrrg../bbbw.."},
        {"type=simple fill=horizontal fillAmount=0.33 fillReversed=true", "....gg/....ww"},
        {"type=simple fill=vertical fillAmount=0.5", "....../bbbwww"},
        {"fill=radial fillAmount=0.75", "...ggg/bbbwww"},
        {"fill=radial fillAmount=0.25 fillReversed=true", "rrr.../......"},
        {"fill=gauge fillAmount=0.5", "rrg.../bbw..."},
        {"fill=gauge fillAmount=-1", "....../......"},
    };
    Node& top = Build("");
    for (const Case& c : cases) {
        Node& node =
            Template::Parse(std::string("Shown: size=60,20\n  + Image ") + c.fields).Instantiate(&top);
        node.Get<Image>()->sprite = Quarters({20, 20}, {.left = 2, .top = 2, .right = 12, .bottom = 2});
        EXPECT_EQ(Picture(), c.picture) << c.fields;
        node.SetActive(false);
    }
}

TEST_F(DrawTest, SpritesFlipTurnAndShareADrawCall) {
    Node& top = Build("");
    const Sprite sprite = Quarters({20, 20});
    for (const float x : {-20.0f, 0.0f, 20.0f}) {
        Node& node = top.AddChild("Sprite");
        node.SetLocalPosition({x, 0});
        node.SetRotation(x > 0 ? 90 : 0);
        SpriteRenderer& renderer = node.Add<SpriteRenderer>();
        renderer.sprite = sprite;
        renderer.flipX = x == 0;
        renderer.blend = x == 0 ? Blend::Additive : Blend::Normal;
    }
    EXPECT_EQ(Picture(), "rggrgw/bwwbrb");
    EXPECT_EQ(world.State<Renderer>().Statistics().drawCalls, 2) << "the background, and the sprites";
}

TEST_F(DrawTest, PicturesShareASheetWithoutTouchingAtAnySize) {
    Node& top = Build("");
    // Whole, halved and quartered; each has a page of its own.
    for (const auto& [x, side] : {std::pair{-20.0f, 20.0f}, {0.0f, 20.0f}, {20.0f, 2.0f}, {25.5f, 1.0f}}) {
        Node& node = top.AddChild("Sprite");
        node.SetLocalPosition({x, side == 1 ? 0.5f : 0});
        node.Add<SpriteRenderer>().sprite = Quarters({side, side});
    }
    const Screenshot shot = TakeScreenshot();
    EXPECT_EQ(world.State<Renderer>().Statistics().drawCalls, 2) << "the background, and the sprites";
    for (const int left : {0, 20}) {
        EXPECT_EQ(shot.At(left, 19), (Color{1, 0, 0, 1}));
        EXPECT_EQ(shot.At(left + 19, 19), (Color{0, 1, 0, 1}));
        EXPECT_EQ(shot.At(left, 0), (Color{0, 0, 1, 1}));
    }
    EXPECT_EQ(shot.At(49, 10), (Color{1, 0, 0, 1}));
    EXPECT_EQ(shot.At(50, 9), (Color{1, 1, 1, 1}));
    const Color blend = shot.At(55, 10);
    for (const float channel : {blend.r, blend.g, blend.b}) EXPECT_NEAR(channel, 0.5f, 0.02f);
}

// Enough quads for the textures' work to be shared out among the helpers, on a machine that has them, in two
// stretches of 1,200: a batch for each quad, then one batch of a page drawn at one size in the first stretch
// and at another in the second, then a batch for each again. Each quad must find its own page's picture, and
// each size of a page must be made that a quad is drawn at; as the sizes of a page look alike, the bytes made
// tell them.
TEST_F(DrawTest, ThousandsOfQuadsEachFindTheirPictureAtTheirSize) {
    Resize({240, 90});
    Node& top = Build("");
    const auto page = [&](const std::string& name, Color colour) {
        return std::make_shared<AtlasPage>(
            AtlasPage{name, 12, 12, Saved(name, Painted({12, 12}, [&](int, int) { return colour; }))});
    };
    const auto sprite = [](const std::shared_ptr<AtlasPage>& from, float part) {
        return Sprite(std::make_shared<SpriteData>(
            SpriteData{.sourceRect = {{}, {3, 3}}, .uv = {{0, 0}, {part, part}}, .page = from}));
    };
    const auto red = page("red", {1, 0, 0, 1});
    // Twelve texels across three pixels are halved once; six are not.
    const Sprite reds[] = {sprite(red, 1), sprite(red, 0.5f)};
    const Sprite others[] = {sprite(page("green", {0, 1, 0, 1}), 1), sprite(page("blue", {0, 0, 1, 1}), 1)};
    for (int row = 0; row < 30; ++row) {
        for (int column = 0; column < 80; ++column) {
            Node& node = top.AddChild("Cell");
            node.SetLocalPosition({-118.5f + 3.0f * column, -43.5f + 3.0f * row});
            node.Add<SpriteRenderer>().sprite =
                row < 8 || row >= 23 ? others[column % 2] : reds[row < 15 ? 0 : 1];
        }
    }
    const Screenshot shot = TakeScreenshot();
    ASSERT_GE(world.State<Renderer>().Statistics().quads, 2400);
    std::map<std::string, int> cells;
    for (int y = 1; y < 90; y += 3) {
        for (int x = 1; x < 240; x += 3) {
            const Color c = shot.At(x, y);
            // Green and blue take turns along each row.
            const std::string name = c == Color{1, 0, 0, 1} ? "red"
                                     : c == (x / 3 % 2 ? Color{0, 0, 1, 1} : Color{0, 1, 0, 1})
                                         ? "green or blue"
                                         : "wrong";
            ++cells[name];
        }
    }
    EXPECT_EQ(cells, (std::map<std::string, int>{{"green or blue", 1200}, {"red", 1200}}));
    // The red page at two sizes, the others at one.
    EXPECT_EQ(world.State<Renderer>().Statistics().pictureBytes,
              std::size_t{4} * (14 * 14 + 8 * 8 + 2 * 8 * 8));
}

TEST_F(DrawTest, PicturesThatAreNoLongerShownDoNotPileUp) {
    folder.Write("Templates/Scenes/empty.tpl", "Empty:\n");
    SpriteRenderer& renderer = Build("").AddChild("Sprite").Add<SpriteRenderer>();
    // Small ones crowd the sheet and spill over; large ones never go on it.
    for (const int side : {320, 1024}) {
        const auto read =
            Saved("white", {side, side, std::vector<std::uint8_t>(std::size_t{4} * side * side, 255)});
        std::vector<Sprite> kept;
        for (int bytes = 0; bytes < 64 << 20; bytes += 4 * side * side) {
            renderer.sprite = kept.emplace_back(SpriteOf(AtlasPage{"white", side, side, read}, Vec2(side)));
            ASSERT_EQ(Picture(), "wwwwww/wwwwww");
        }
        EXPECT_LT(world.State<Renderer>().Statistics().pictureBytes, 56u << 20);
        renderer.sprite = kept.front();
        EXPECT_EQ(Picture(), "wwwwww/wwwwww") << "one that was freed is loaded again";
    }

    const Sprite shown = renderer.sprite;
    world.LoadScene("Empty");
    world.Step();
    Build("").AddChild("Sprite").Add<SpriteRenderer>().sprite = shown;
    EXPECT_EQ(Picture(), "wwwwww/wwwwww");
    EXPECT_EQ(world.State<Renderer>().Statistics().pictureBytes, 4u << 20) << "a new scene empties the sheet";
}

TEST_F(DrawTest, LargePicturesLoadedInOneFrameEachShowTheirOwn) {
    Resize({900, 330});
    Node& top = Build("");
    struct Case {
        glm::ivec2 page;
        Vec2 drawn;
        float x;  // of its middle
        Color colour;
    };
    // Too large for the sheet, each gets a texture of its own. The last is halved, its odd sides rounding up.
    const Case cases[] = {{{330, 330}, {330, 330}, -285, {1, 0, 0, 1}},
                          {{330, 330}, {330, 330}, 45, {0, 1, 0, 1}},
                          {{721, 601}, {240, 200}, 330, {0, 0, 1, 1}}};
    for (const Case& c : cases) {
        // White on the left, and its colour on the right.
        Screenshot picture = Painted(c.page, [&](int x, int) {
            return x < c.page.x / 2 ? Color{1, 1, 1, 1} : c.colour;
        });
        const std::string name = fmt::format("large{}", c.x);
        Node& node = top.AddChild(name);
        node.SetLocalPosition({c.x, 0});
        node.Add<SpriteRenderer>().sprite =
            SpriteOf(AtlasPage{name, c.page.x, c.page.y, Saved(name, std::move(picture))}, c.drawn);
    }
    const Screenshot shot = TakeScreenshot();
    for (const Case& c : cases) {
        const int middle = static_cast<int>(c.x) + 450;
        const int quarter = static_cast<int>(c.drawn.x / 4);
        EXPECT_EQ(shot.At(middle - quarter, 165), (Color{1, 1, 1, 1})) << c.x;
        EXPECT_EQ(shot.At(middle + quarter, 165), c.colour) << c.x;
    }
    EXPECT_EQ(world.State<Renderer>().Statistics().pictureBytes,
              std::size_t{4} * (2 * 330 * 330 + 361 * 301));
}

TEST_F(DrawTest, ALargePictureUnderOpaqueOnesIsDrawnOnlyWhereItShows) {
    Resize({600, 600});
    struct Case {
        const char* name;
        float gap;       // between the two on top, where the one beneath shows
        float alpha;     // of the two on top
        int rowOfAlpha;  // of each of them, from its top, that has this alpha in its picture; none below 0
        int covered;
        float stretch = 1;  // of the two on top, across
    };
    const Case cases[] = {{"with no gap", 0, 1, -1, 1},
                          {"with a gap", 20, 1, -1, 1},
                          {"see-through", 0, 0.5f, -1, 0},
                          {"with a clear row in its pictures", 0, 1, 200, 1},
                          {"drawn out nearly as far as a float goes", 0, 1, -1, 0, 1e36f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node& top = Build("");
        const auto add = [&](const std::string& name, glm::ivec2 size, float y, Color colour, int clearRow) {
            Screenshot picture = Painted(size, [&](int, int row) {
                return row == clearRow ? Color{colour.r, colour.g, colour.b, 0} : colour;
            });
            Node& node = top.AddChild(name);
            node.SetLocalPosition({0, y});
            auto& renderer = node.Add<SpriteRenderer>();
            renderer.sprite =
                SpriteOf(AtlasPage{name, size.x, size.y, Saved(name, std::move(picture))}, size);
            return &renderer;
        };
        // Too large for the sheet, each has a texture of its own.
        const int height = static_cast<int>(300 - c.gap / 2);
        add(fmt::format("under{}", c.name), {600, 600}, 0, {1, 0, 0, 1}, -1);
        for (auto* over : {add(fmt::format("above{}", c.name), {600, height}, 300 - height / 2.0f,
                               {0, 1, 0, 1}, c.rowOfAlpha),
                           add(fmt::format("below{}", c.name), {600, height}, height / 2.0f - 300,
                               {0, 0, 1, 1}, c.rowOfAlpha)}) {
            over->color = kWhite.WithAlpha(c.alpha);
            over->GetNode().SetScale({c.stretch, 1});
        }
        const Screenshot shot = TakeScreenshot();
        EXPECT_EQ(world.State<Renderer>().Statistics().coveredQuads, c.covered);
        if (c.stretch > 1) {
            // Where such quads are drawn, if at all, is the driver's affair.
        } else if (c.alpha < 1) {
            EXPECT_LE(std::abs(shot.At(300, 450).r - 0.5f), 0.01f) << "the one beneath shows through";
        } else if (c.rowOfAlpha >= 0) {
            EXPECT_EQ(shot.At(300, 599 - c.rowOfAlpha), (Color{1, 0, 0, 1})) << "through the clear row";
        } else {
            EXPECT_EQ(shot.At(300, 450), (Color{0, 1, 0, 1}));
            EXPECT_EQ(shot.At(300, 150), (Color{0, 0, 1, 1}));
        }
        if (c.gap > 0) {
            for (const int y : {291, 300, 308}) EXPECT_EQ(shot.At(300, y), (Color{1, 0, 0, 1})) << y;
        }
        top.Destroy();
        world.Step();
    }
}

TEST_F(DrawTest, PicturesAskedForAheadAreMadeAtEverySizeThoughNotShown) {
    Node& top = Build("");
    Node& spare = top.AddChild("Spare");
    spare.SetActive(false);
    spare.AddChild("Effect").Add<SpriteRenderer>().sprite = Quarters({20, 20});
    {
        Node& gone = top.AddChild("Gone");
        gone.Add<SpriteRenderer>().sprite = Quarters({20, 20});
        PicturesAhead::Instance().AddTree(top);
        gone.Destroy();
    }
    world.Step();
    EXPECT_EQ(Picture(), "....../......");
    // Eight, four and two pixels a side, each with a border on the sheet; the page that went is not made.
    constexpr std::size_t kMade = 4 * (10 * 10 + 6 * 6 + 4 * 4);
    EXPECT_EQ(world.State<Renderer>().Statistics().pictureBytes, kMade);

    PicturesAhead::Instance().AddTree(top);
    spare.SetActive(true);
    EXPECT_EQ(Picture(), "..rg../..bw..");
    EXPECT_EQ(world.State<Renderer>().Statistics().pictureBytes, kMade) << "each is made once";
}

TEST_F(DrawTest, AFlipbooksNextPageIsReadAheadAtTheSizeThatItsPresentOneIsDrawnAt) {
    SpriteRenderer& book = Build("").AddChild("Book").Add<SpriteRenderer>();
    const auto secondReads = std::make_shared<int>(0);
    const auto thirdReads = std::make_shared<int>(0);
    const auto unshownReads = std::make_shared<int>(0);
    const Sprite second = Quarters({20, 20}, {}, secondReads);
    const Sprite third = Quarters({20, 20}, {}, thirdReads);
    const Sprite unshown = Quarters({20, 20});
    const Sprite afterUnshown = Quarters({20, 20}, {}, unshownReads);
    book.sprite = Quarters({20, 20});
    PicturesAhead::Instance().Follow(book.sprite, second);
    PicturesAhead::Instance().Follow(unshown, afterUnshown);
    EXPECT_EQ(Picture(), "..rg../..bw..");
    const std::size_t bytes = world.State<Renderer>().Statistics().pictureBytes;
    world.Step();
    EXPECT_EQ(Picture(), "..rg../..bw..");
    EXPECT_EQ(*secondReads, 1) << "read beside the frames";
    EXPECT_EQ(*unshownReads, 0) << "what follows a picture that is not drawn is not read";
    EXPECT_EQ(world.State<Renderer>().Statistics().pictureBytes, bytes) << "and placed only once it is drawn";

    book.sprite = second;
    EXPECT_EQ(Picture(), "..rg../..bw..");
    EXPECT_EQ(*secondReads, 1) << "it is not read again";

    // Drawn at a tenth, a page of eight pixels is halved once.
    book.GetNode().SetScale(0.1f);
    PicturesAhead::Instance().Follow(second, third);
    EXPECT_EQ(Picture(), "....../......");
    world.Step();
    book.sprite = third;
    EXPECT_EQ(Picture(), "....../......");
    EXPECT_EQ(*thirdReads, 1) << "read at the size that the page before it was drawn at";
    book.GetNode().SetScale(1);
    EXPECT_EQ(Picture(), "..rg../..bw..");
    EXPECT_EQ(*thirdReads, 2) << "and at no other";
}

// Four pictures are read ahead at once. Another waits until one of them is done, and then the oldest of those
// that no frame has wanted yet makes room.
TEST_F(DrawTest, APageReadAheadThatIsNotWantedMakesRoomOnceItIsDone) {
    Node& top = Build("");
    std::vector<SpriteRenderer*> books;
    std::vector<Sprite> nexts;
    std::vector<std::shared_ptr<int>> reads;
    for (int i = 0; i < 5; ++i) {
        Node& node = top.AddChild("Book");
        node.SetLocalPosition({-20.0f + 10.0f * static_cast<float>(i), 0});
        node.SetScale(0.25f);
        books.push_back(&node.Add<SpriteRenderer>());
        books.back()->sprite = Quarters({20, 20});
        reads.push_back(std::make_shared<int>(0));
        nexts.push_back(Quarters({20, 20}, {}, reads.back()));
    }
    const auto readsSoFar = [&] {
        std::vector<int> counts;
        for (const auto& count : reads) counts.push_back(*count);
        return counts;
    };
    const auto drawFollowing = [&] {
        for (int i = 0; i < 5; ++i) PicturesAhead::Instance().Follow(books[i]->sprite, nexts[i]);
        TakeScreenshot();
        world.Step();
    };
    drawFollowing();
    EXPECT_EQ(readsSoFar(), (std::vector{1, 1, 1, 1, 0})) << "the fifth waits, since none was done";
    drawFollowing();
    EXPECT_EQ(readsSoFar(), (std::vector{1, 1, 1, 1, 1}));

    // Those wanted in a frame are taken before another is read ahead in it.
    const Sprite after = Quarters({20, 20});
    for (int i = 0; i < 5; ++i) books[i]->sprite = nexts[i];
    PicturesAhead::Instance().Follow(nexts[0], after);
    TakeScreenshot();
    EXPECT_EQ(readsSoFar(), (std::vector{2, 1, 1, 1, 1})) << "only the first had made room";
}

TEST_F(DrawTest, ACanvasCoversItsCameraAtNoLessThanTheDesignSize) {
    Resize({360, 800});
    Node& top = Template::Parse(R"(
Top:
  Hud:
    + Canvas
    Corner: anchor=top-right pos=-20,-20 size=40
      + Image
  Eye: pos=1000,0
    + Camera orthographicSize=400
)")
                    .Instantiate();
    const Node& hud = *top.Find("Hud");
    const Node& corner = *top.Find("Hud/Corner");
    EXPECT_EQ(hud.Size(), Vec2(720, 1600));
    EXPECT_EQ(corner.WorldPosition(), Vec2(1170, 390));
    EXPECT_EQ(ScreenPosition(corner), Vec2(350, 790));
    EXPECT_EQ(Camera::Main()->ScreenToWorldPoint({350, 790}), corner.WorldPosition());

    Resize({480, 640});
    top.Find("Eye")->SetLocalPosition({0, 0});
    world.Step();
    EXPECT_EQ(hud.Size(), Vec2(960, 1280));
    EXPECT_NEAR(Distance(hud.WorldPosition(), {}), 0, 1e-3);
    EXPECT_EQ(NameAt({470, 630}), "Corner");

    top.Find("Eye")->SetActive(false);
    EXPECT_EQ(NameAt({470, 630}), "Corner") << "with no camera it is still shown";
}

}  // namespace
}  // namespace gh
