#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"

namespace gh {

class Font;

// A text as glyphs. Lengths are in ems, so one shaping serves every size and every width of line.
struct ShapedText {
    enum class Break { Never, Allowed, Forced };

    struct Character {
        float advance = 0;
        Break after = Break::Never;
        bool isSpace = false;
        std::optional<Color> color;
    };
    struct Glyph {
        const Font* font = nullptr;
        unsigned id = 0;
        int character = 0;
        Vec2 offset{};  // from where its character begins
    };

    std::vector<Character> characters;
    std::vector<Glyph> glyphs;
    float lineHeight = 1.2f;
};

// In the run's language.
ShapedText Shape(std::string_view markup);

}  // namespace gh
