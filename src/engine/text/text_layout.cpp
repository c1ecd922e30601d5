/*
 * Breaks shaped text into lines and finds the size at which they fit the box. TextLayout::Of calls
 * ShrinkToFit to search for a size, may pass the result to EvenLines to search for a narrower
 * width, and then works out where each character begins. Both searches lay the text out again with
 * BreakLines at every step, which takes its lines one at a time from TakeLine. Nothing is shaped
 * again, since the advances are in ems and are merely multiplied by the size.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <limits>

namespace gh {
namespace {

using Break = ShapedText::Break;

constexpr float kLineHeight = 1.2f;
constexpr float kNoLimit = std::numeric_limits<float>::infinity();
// So that a box of exactly the preferred size is not lost to rounding.
constexpr float kSlack = 0.01f;
// Each step halves the gap: between 16 and 32 it ends at 16 / 128, an eighth of a unit.
constexpr int kShrinkSteps = 7;
constexpr int kEveningSteps = 6;

float LimitOf(float side) {
    return side > 0 ? side + kSlack : kNoLimit;
}

struct TakenLine {
    TextLayout::Line line;
    bool splitsWord = false;
};

// As much from `first` on as `room` holds, and at least one character. Spaces may hang over the end.
TakenLine TakeLine(const ShapedText& text, int first, float size, float room) {
    TextLayout::Line line{first, first, 0};
    TextLayout::Line lastBreak = line;
    float pen = 0;
    while (line.end < std::ssize(text.characters)) {
        const ShapedText::Character& character = text.characters[static_cast<std::size_t>(line.end)];
        pen += character.advance * size;
        if (!character.isSpace) {
            // The first character is taken even if it is too wide; otherwise BreakLines would
            // never advance. Past that, the line goes back to its last allowed break, or splits
            // the word if it has none.
            if (pen > room && line.end > first)
                return lastBreak.end > first ? TakenLine{lastBreak} : TakenLine{line, true};
            // Only visible characters set the width, so trailing spaces move the pen but do not
            // count.
            line.width = pen;
        }
        ++line.end;
        if (character.after == Break::Forced) break;
        if (character.after == Break::Allowed) lastBreak = line;
    }
    return {line};
}

// For the height, the first and last lines count by their letters alone: two lines of size 20 at
// pitch 24 need 44, not the 48 of Extent.
TextLayout BreakLines(const ShapedText& text, const TextLimits& limits, float size) {
    TextLayout layout{.size = size, .linePitch = size * text.lineHeight * limits.lineSpacing};
    const float width = LimitOf(limits.box.x);
    const int count = static_cast<int>(text.characters.size());
    for (int first = 0; first < count; first = layout.lines.back().end) {
        const auto [line, splitsWord] = TakeLine(text, first, size, limits.wrap ? width : kNoLimit);
        layout.lines.push_back(line);
        layout.fits &= !splitsWord && line.width <= width;
    }
    // An empty text, or one that ends in a line break, gets an empty last line. The caret can
    // stand there, and `lines` is never empty.
    if (count == 0 || text.characters.back().after == Break::Forced)
        layout.lines.push_back({count, count, 0});
    // The air above the first line and below the last may lie outside the box.
    layout.fits &= layout.Extent().y - layout.LineHeight() + size <= LimitOf(limits.box.y);
    return layout;
}

TextLayout ShrinkToFit(const ShapedText& text, const TextLimits& limits) {
    TextLayout full = BreakLines(text, limits, limits.size);
    if (full.fits || limits.minSize >= limits.size) return full;

    TextLayout best = BreakLines(text, limits, limits.minSize);
    float tooLarge = limits.size;
    // `best` fits and `tooLarge` does not, so the answer is a size that was really tried. If even
    // the least size fails, the loop is skipped and that layout is returned with `fits` false.
    for (int step = 0; best.fits && step < kShrinkSteps; ++step) {
        TextLayout tried = BreakLines(text, limits, (best.size + tooLarge) / 2);
        if (tried.fits) {
            best = std::move(tried);
        } else {
            tooLarge = tried.size;
        }
    }
    return best;
}

// The same number of lines, in the narrowest box that holds them.
TextLayout EvenLines(const ShapedText& text, TextLimits limits, TextLayout best) {
    float enough = best.Extent().x;
    float tooNarrow = enough / 2;
    for (int step = 0; step < kEveningSteps; ++step) {
        limits.box.x = (enough + tooNarrow) / 2;
        TextLayout tried = BreakLines(text, limits, best.size);
        // A narrower box counts only if it adds no line and splits no word.
        if (tried.fits && tried.lines.size() == best.lines.size()) {
            best = std::move(tried);
            enough = limits.box.x;
        } else {
            tooNarrow = limits.box.x;
        }
    }
    return best;
}

}  // namespace

TextLayout TextLayout::Of(const ShapedText& text, const TextLimits& limits) {
    TextLayout layout = ShrinkToFit(text, limits);
    if (limits.evensLines && layout.fits && layout.lines.size() > 1)
        layout = EvenLines(text, limits, std::move(layout));
    Place place{-1, 0};
    for (const Line& line : layout.lines) {
        place = {place.line + 1, 0};
        for (int i = line.first; i < line.end; ++i) {
            layout.places.push_back(place);
            place.x += text.characters[static_cast<std::size_t>(i)].advance * layout.size;
        }
    }
    // The pen after the last character is the caret's place at the end of the text.
    layout.places.push_back(place);
    return layout;
}

float TextLayout::LineHeight() const {
    return size * kLineHeight;
}

Vec2 TextLayout::Extent() const {
    // Needs at least one line, or size() - 1 would wrap around.
    return {std::ranges::max(lines, {}, &Line::width).width,
            static_cast<float>(lines.size() - 1) * linePitch + LineHeight()};
}

}  // namespace gh
