#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/drawables/graphic.h"

namespace gh {

struct ShapedText;
struct TextLayout;

enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
void ReadField(const Value& value, TextAlign& out, const FieldContext&);

// Makes a text safe to put into markup: use it on every name that a player typed.
std::string EscapeMarkup(std::string_view plain);
// What the player reads of a text with markup.
std::string StripMarkup(std::string_view markup);

// Shaped UTF-8 text in the node's rectangle. A side of zero length sets no limit. The only markup is
// <color=#rrggbb>...</color> (or #rrggbbaa, or a common colour's name). Nothing is laid out until it is drawn
// or measured.
class Text final : public Graphic {
public:
    Text();
    ~Text() override;
    static void Declare(Declaration<Text>& d);
    void Draw(DrawList& list) override;

    // As it was set, markup included.
    const std::string& GetText() const { return _text; }
    void SetText(std::string markup) { _text = std::move(markup); }
    void SetPlainText(std::string_view plain) { _text = EscapeMarkup(plain); }
    std::string PlainText() const { return StripMarkup(_text); }

    // At the full size: on unbroken lines, or wrapped to `width` when that is above zero.
    Vec2 PreferredSize(float width = 0) const;
    // Whether it lies within the rectangle, after any shrinking, without a word being split.
    bool Fits() const;
    float UsedSize() const;
    int LineCount() const;

    // Characters as a reader counts them: a letter with its marks is one. Markup is not counted.
    int CharacterCount() const;
    // The caret before that character (CharacterCount(): after the last), in the node's space; it has no
    // width.
    Rect CaretRect(int character) const;
    // The character whose caret is nearest to a point in the node's space.
    int CaretAt(Vec2 point) const;

    float size = 32;
    // It shrinks as far as this to fit. 0 stands for half of `size`; `size` or more turns shrinking off.
    float minSize = 0;
    TextAlign align = TextAlign::Center;
    bool wrap = true;
    float lineSpacing = 1;
    // These widths and offsets hold at the full size, and shrink with the letters.
    float outline = 0;
    Color outlineColor{0.29f, 0.165f, 0.09f, 1};
    Vec2 shadow{};                  // its offset; zero for no shadow
    Color shadowColor{0, 0, 0, 0};  // wholly transparent stands for the outline's colour
    // For a typewriter: only so many characters are drawn, each where it will stay. Negative: all.
    int visibleCharacters = -1;

private:
    struct Cache;
    const ShapedText& Shaped() const;
    const TextLayout& Layout() const;
    // The left end of each line, half way up its letters.
    std::vector<Vec2> LineOrigins(const TextLayout& layout) const;

    std::string _text;
    std::unique_ptr<Cache> _cache;
};

}  // namespace gh
