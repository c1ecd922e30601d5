/*
 * Turns markup into plain code points with a colour beside each, and back again for typed text.
 * ParseMarkup walks the bytes once: TakeTag eats a tag and changes the stack of open colours, and
 * anything else becomes a run of text in the colour on top. EscapeMarkup writes the bracket that
 * this walk later restores.
 */
#include "engine/text/markup.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "engine/text/text.h"
#include "engine/text/unicode.h"

namespace gh {
namespace {

constexpr std::string_view kOpening = "<color=";
constexpr std::string_view kClosing = "</color>";
// A word joiner after the bracket: it begins no tag, and is harmless wherever else the text ends up.
constexpr std::string_view kEscapedBracket = "<\u2060";
// Bounds the search for '>' after a stray bracket. The longest hex form, <color=#rrggbbaa>, takes
// 17 bytes.
constexpr std::size_t kLongestTag = 24;

constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"white", "#ffffff"},  {"black", "#000000"},  {"grey", "#808080"},
    {"red", "#ff0000"},    {"green", "#008000"},  {"blue", "#0000ff"},
    {"yellow", "#ffff00"}, {"orange", "#ffa500"}, {"purple", "#800080"},
};

std::optional<Color> ParseColor(std::string_view word) {
    for (const auto& [name, code] : kNamedColors) {
        if (word == name) word = code;
    }
    if (!word.starts_with('#') || (word.size() != 7 && word.size() != 9)) return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = word.data() + word.size();
    if (std::from_chars(word.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // Six digits gain an opaque alpha: ff0000 becomes ff0000ff.
    if (word.size() == 7) bits = bits << 8 | 0xff;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

// Takes a tag off the front of `markup`, if one stands there.
bool TakeTag(std::string_view& markup, std::vector<Color>& open) {
    const std::size_t end = markup.substr(0, kLongestTag).find('>');
    // With nothing open, a closing tag is refused here and stays as text.
    if (markup.starts_with(kClosing) && !open.empty()) {
        open.pop_back();
    } else if (markup.starts_with(kOpening) && end != std::string_view::npos) {
        const std::optional<Color> color = ParseColor(markup.substr(kOpening.size(), end - kOpening.size()));
        if (!color) return false;
        open.push_back(*color);
    } else {
        return false;
    }
    markup.remove_prefix(end + 1);
    return true;
}

}  // namespace

ColoredText ParseMarkup(std::string_view markup) {
    ColoredText parsed;
    std::vector<Color> open;
    while (!markup.empty()) {
        if (TakeTag(markup, open)) continue;
        const bool isEscape = markup.starts_with(kEscapedBracket);
        // Searching from 1 lets a bracket that TakeTag refused stand as text, and takes at least
        // one byte on each pass, so the loop ends.
        const std::string_view run = markup.substr(0, isEscape ? 1 : markup.find('<', 1));
        parsed.text += DecodeUtf8(run);
        parsed.colors.resize(parsed.text.size(), open.empty() ? std::nullopt : std::optional(open.back()));
        // After an escape the joiner is dropped too, though only the bracket reached the text.
        markup.remove_prefix(isEscape ? kEscapedBracket.size() : run.size());
    }
    return parsed;
}

std::string EscapeMarkup(std::string_view plain) {
    std::string escaped;
    for (const char& byte : plain) escaped += byte == '<' ? kEscapedBracket : std::string_view(&byte, 1);
    return escaped;
}

std::string StripMarkup(std::string_view markup) {
    return EncodeUtf8(ParseMarkup(markup).text);
}

}  // namespace gh
