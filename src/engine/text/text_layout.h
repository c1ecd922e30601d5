#pragma once

#include <vector>

#include "engine/text/shaping.h"

namespace gh {

// The room that a text has. A side of zero length sets no limit.
struct TextLimits {
    Vec2 box{};
    float size = 0;
    float minSize = 0;
    float lineSpacing = 1;
    bool wrap = true;
    bool evensLines = false;  // so that the last line is not one stray word

    bool operator==(const TextLimits&) const = default;
};

// A shaped text broken into lines. Lengths are in the node's units.
struct TextLayout {
    // At the largest size that fits, or else at the least.
    static TextLayout Of(const ShapedText& text, const TextLimits& limits);

    struct Line {
        int first = 0;
        int end = 0;      // after any spaces and line break that end it
        float width = 0;  // without those
    };
    // Where a character begins.
    struct Place {
        int line = 0;
        float x = 0;
    };

    // The height of one line's letters.
    float LineHeight() const;
    Vec2 Extent() const;

    std::vector<Line> lines;    // at least one
    std::vector<Place> places;  // one for each character, and one for the end
    float size = 0;
    float linePitch = 0;
    bool fits = true;
};

}  // namespace gh
