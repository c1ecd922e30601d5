#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"

namespace gh {

struct ColoredText {
    std::u32string text;
    std::vector<std::optional<Color>> colors;  // one for each code point
};

// Whatever is not a well-formed tag stays as text.
ColoredText ParseMarkup(std::string_view markup);

}  // namespace gh
