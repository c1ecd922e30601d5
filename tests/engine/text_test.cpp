/*
 * Checks text from single characters up to drawn pixels: shaping, line breaking, shrinking to fit,
 * markup, carets and colours. The lower-level tests call Shape, TextLayout and the string helpers
 * directly, while the others build a Text component through Make and question it or count pixels
 * of a screenshot. The world in the fixture has to exist for both, and its small screen keeps the
 * pixel counts cheap.
 */
#include "engine/text/text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/draw/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/template/template.h"
#include "engine/text/shaping.h"
#include "engine/text/text_layout.h"
#include "engine/text/unicode.h"

namespace gh {
namespace {

using testing::ElementsAre;
using Lines = std::vector<std::string>;

class TextTest : public testing::Test {
protected:
    // Puts nodeFields on the Label node and textFields on its Text component, through the template
    // parser, so escapes and quotes in them follow template syntax. The camera's black background
    // keeps unpainted pixels apart from the colours that are counted. A second call adds another
    // tree to the same world.
    static Text& Make(const std::string& nodeFields, const std::string& textFields) {
        const std::string source =
            "Top:\n  + Camera background=#000000\n  Label: " + nodeFields + "\n    + Text " + textFields;
        return *Template::Parse(source).Instantiate().Find("Label")->Get<Text>();
    }

    // In a column that many ems wide.
    static Lines Wrapped(std::string_view text, float width) {
        // Line bounds count whole characters, not bytes, so the text is split the same way before
        // the half-open range from first to end is copied out.
        const std::vector<std::string> characters = SplitCharacters(text);
        Lines lines;
        for (const TextLayout::Line& line : TextLayout::Of(Shape(text), {{width * 10, 0}, 10, 10}).lines) {
            std::string& written = lines.emplace_back();
            for (int i = line.first; i < line.end; ++i) written += characters.at(i);
        }
        return lines;
    }

    // Counts exact matches, so the blended pixels along a glyph's edge are left out. Each call
    // takes a new screenshot and therefore sees fields changed since the last one.
    static int PixelsOf(Color color) {
        const Screenshot shot = TakeScreenshot();
        int count = 0;
        for (int y = 0; y < shot.height; ++y) {
            for (int x = 0; x < shot.width; ++x) count += shot.At(x, y) == color;
        }
        return count;
    }

    World world{{.screenSize = {180, 320}}};
};

TEST_F(TextTest, EveryLanguageHasItsLetters) {
    const std::pair<const char*, const char*> samples[] = {
        {"en", "Level 12: “Play” ×3…"},
        {"de", "Größe ändern"},
        {"fr", "Cœur brisé, ça"},
        {"es", "¡Añade más!"},
        {"pt", "Decoração"},
        {"it", "Più città"},
        {"id", "Ayo main"},
        {"tr", "Işığı değiştir İ"},
        {"vi", "Tiếng Việt được"},
        {"ru", "Уровень ещё"},
        {"ko", "레벨을 시작"},
        {"ja", "ステージを開始。"},
        {"zh-Hans", "开始关卡！"},
        {"zh-Hant", "開始關卡"},
        {"th", "ด่านที่ 12"},
        {"hi", "स्तर शुरू करें।"},
    };
    for (const auto& [language, sample] : samples) {
        SetTextLanguage(language);
        const ShapedText shaped = Shape(sample);
        for (const auto& character : shaped.characters) EXPECT_GT(character.advance, 0) << sample;
        // Glyph 0 is the one a font shows for a character it lacks.
        for (const auto& glyph : shaped.glyphs) EXPECT_NE(glyph.id, 0u) << sample;
    }
}

TEST_F(TextTest, ShapesMarksConjunctsAndRegionalForms) {
    // The vowel sign is stored after its consonant but drawn before it, so the consonant's glyph
    // is at index 1.
    EXPECT_EQ(Shape("कि").glyphs.at(1).id, Shape("क").glyphs.at(0).id)
        << "the vowel sign goes before its consonant";
    // Three code points, two consonants joined by a virama, merge into one glyph.
    EXPECT_EQ(Shape("क्ष").glyphs.size(), 1u);

    const ShapedText::Glyph low = Shape("ท่").glyphs.back();
    const ShapedText::Glyph stacked = Shape("ที่").glyphs.back();
    // Fonts may raise the mark by choosing another glyph or by moving the same one, so either
    // counts.
    EXPECT_TRUE(stacked.id != low.id || stacked.offset.y > low.offset.y) << "a tone mark rises above a vowel";

    const ShapedText mixed = Shape("Türkçe");
    EXPECT_EQ(mixed.glyphs.at(0).font, mixed.glyphs.at(1).font) << "a word keeps to one font";

    SetTextLanguage("ja");
    const unsigned japanese = Shape("直").glyphs.at(0).id;
    SetTextLanguage("zh-Hans");
    // One code point has different regional shapes, and the language set beforehand picks between
    // them.
    EXPECT_NE(Shape("直").glyphs.at(0).id, japanese);
}

TEST_F(TextTest, WrapsByEachScriptsRules) {
    EXPECT_THAT(Wrapped("one two three", 4.5f), ElementsAre("one two ", "three"));
    // A newline belongs to the line it ends, and one at the very end opens an empty line.
    EXPECT_THAT(Wrapped("a\n\nb\n", 9), ElementsAre("a\n", "\n", "b\n", ""));
    // Three characters would fit, but a full stop may not begin a line, so the character before it
    // moves down too.
    EXPECT_THAT(Wrapped("一二三。四", 3.1f), ElementsAre("一二", "三。四"));
    // Korean breaks at the space here, not between syllables.
    EXPECT_THAT(Wrapped("가나 다라마", 4.4f), ElementsAre("가나 ", "다라마"));
    EXPECT_THAT(Wrapped("เริ่ม\u200Bด่าน", 2.6f), ElementsAre("เริ่ม\u200B", "ด่าน"));
    // A column too narrow for anything still takes one character per line, so wrapping always
    // advances.
    EXPECT_THAT(Wrapped("WW", 0.1f), ElementsAre("W", "W"));
    EXPECT_THAT(Wrapped("", 1), ElementsAre(""));
}

TEST_F(TextTest, CentredLinesAreEvenedOut) {
    const auto isOnFirstLine = [](const Text& text, int character) {
        return text.CaretRect(character).min.y == text.CaretRect(0).min.y;
    };
    const std::string fields = "size=10 text=\"mm mm mm mm mm mm\" align=";
    // Each "mm " is three characters, so the third word starts at 2 * 3 = 6 and the fourth at 9.
    // Left alignment fills the first line with at least four of the six words, while centring
    // splits them three and three.
    constexpr int kThirdWord = 6, kFourthWord = 9;
    EXPECT_TRUE(isOnFirstLine(Make("size=105,100", fields + "left"), kFourthWord));
    const Text& centred = Make("size=105,100", fields + "center");
    EXPECT_TRUE(isOnFirstLine(centred, kThirdWord));
    EXPECT_FALSE(isOnFirstLine(centred, kFourthWord));
}

TEST_F(TextTest, ShrinksBeforeItSplitsAWord) {
    Text& text = Make("size=200,200", "size=40 text=Play");
    EXPECT_EQ(text.UsedSize(), 40);

    text.SetText("Einstellungen");
    EXPECT_TRUE(text.Fits());
    EXPECT_EQ(text.LineCount(), 1);
    // PreferredSize is measured at the full size of 40, so it is scaled down to the size in use.
    // The result must come within about two units of the 200 available.
    EXPECT_NEAR(text.PreferredSize().x * text.UsedSize() / 40, 199, 1.1) << "no smaller than it must be";

    // With the floor at 38 the word no longer fits, and the size stops there instead of shrinking
    // further.
    text.minSize = 38;
    EXPECT_FALSE(text.Fits());
    EXPECT_EQ(text.UsedSize(), 38);

    text.SetText("two lines of text");
    text.GetNode().SetSize(text.PreferredSize(200));
    EXPECT_EQ(text.LineCount(), 2);
    EXPECT_EQ(text.UsedSize(), 40);
}

TEST_F(TextTest, OnlyWellFormedTagsAreMarkup) {
    EXPECT_EQ(StripMarkup("a<color=#ff0000>b<color=blue>c</color></color>d"), "abcd");
    // Each of these stays as plain text: bad or unfinished colours, a closing tag with nothing
    // open, an unknown tag. The last has eight characters after the #, but a minus sign is no hex
    // digit.
    for (const char* literal :
         {"1 < 2 > 0", "<color=#12>x", "<color=", "</color>", "<b>x</b>", "<color=#-1234567>"}) {
        EXPECT_EQ(StripMarkup(literal), literal);
    }
    for (const std::string name : {"<color=red>Fox</color>", "</color>", "<\u2060<", ""}) {
        // The name sits inside an open colour, so a </color> in it would close that colour if it
        // were not escaped.
        EXPECT_EQ(StripMarkup("<color=red>" + EscapeMarkup(name) + "</color>"), name);
    }
    // Neither byte forms valid UTF-8, and each becomes its own replacement character.
    EXPECT_EQ(StripMarkup("a\xff\xc3"), "a\uFFFD\uFFFD");
}

TEST_F(TextTest, CountsAndPlacesCaretsByWholeCharacters) {
    EXPECT_THAT(SplitCharacters("e\u0301ที่स्ते"), ElementsAre("e\u0301", "ที่", "स्ते"));

    Text& text = Make("size=400,200", R"(align=top-left text="f<color=red>i</color>\nที่")");
    // The tags don't count but the newline does: f, i, newline and one Thai cluster.
    ASSERT_EQ(text.CharacterCount(), 4);
    // An index below zero acts as 0, whose caret touches the top left corner of the 400 by 200 box
    // around the origin.
    EXPECT_EQ(text.CaretRect(-1).Max(), Vec2(-200, 100));
    EXPECT_LT(text.CaretRect(3).min.y, text.CaretRect(2).min.y);
    for (int i = 0; i <= 4; ++i) EXPECT_EQ(text.CaretAt(text.CaretRect(i).Center() + Vec2{2, 3}), i);
    // Far above and to the right means the end of the first line, before its newline.
    EXPECT_EQ(text.CaretAt({900, 900}), 2);
    EXPECT_EQ(text.CaretRect(99), text.CaretRect(4));
}

TEST_F(TextTest, DrawsColoursOutlineShadowAndOnlyWhatIsTyped) {
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1};
    Text& text =
        Make("", R"(size=200 text="H<color=#ff0000>H</color>" outlineColor=#00ff00 shadowColor=#0000ff)");
    EXPECT_GT(PixelsOf(kWhite), 300);
    EXPECT_EQ(PixelsOf(red), PixelsOf(kWhite));
    // The colours alone draw nothing until outline and shadow are given a size.
    EXPECT_EQ(PixelsOf(green) + PixelsOf(blue), 0);

    text.outline = 16;
    text.shadow = {0, -16};
    text.visibleCharacters = 1;
    EXPECT_GT(PixelsOf(kWhite), 300);
    EXPECT_GT(PixelsOf(green), 300);
    EXPECT_GT(PixelsOf(blue), 50);
    EXPECT_EQ(PixelsOf(red), 0);
}

TEST_F(TextTest, LooksTheSameAfterItsGlyphsWereDropped) {
    Text& text = Make("", "size=100 text=ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    const Screenshot before = TakeScreenshot();
    // Draws the alphabet at fifteen large sizes, 1000 down to 860, before going back to 100.
    for (text.size = 1000; text.size > 850; text.size -= 10) world.Step(World::kSteppedFrame, TakeScreenshot);
    text.size = 100;
    world.Step();
    EXPECT_TRUE(TakeScreenshot().rgba == before.rgba);
}

}  // namespace
}  // namespace gh
