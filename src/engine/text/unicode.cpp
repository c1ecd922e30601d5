/*
 * Converts text between UTF-8 and code points and cuts it into the units a reader sees as single
 * characters. The UTF-8 split decodes first, lets the code point split find the boundaries, then
 * encodes each piece again. The language tag is kept in the world's Fonts state, so it belongs to
 * the current world.
 */
#include "engine/text/unicode.h"

#include <utf8proc.h>

#include <array>

#include "engine/scene/world.h"
#include "engine/text/fonts.h"

namespace gh {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kDevanagariVirama = 0x094D;

}  // namespace

// Not in fonts.cpp, which the baker shares without having a world.
Fonts& Fonts::Instance() {
    return World::Current().State<Fonts>();
}

void SetTextLanguage(std::string tag) {
    Fonts::Instance().language = std::move(tag);
}

const std::string& TextLanguage() {
    return Fonts::Instance().language;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    while (!text.empty()) {
        utf8proc_int32_t point = 0;
        const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                             std::ssize(text), &point);
        decoded += length > 0 ? static_cast<char32_t>(point) : kReplacement;
        // A failed read still consumes one byte, so the loop ends on any input: 'a', 0xFF, 'b'
        // decodes to three code points with U+FFFD in the middle.
        text.remove_prefix(length > 0 ? static_cast<std::size_t>(length) : 1);
    }
    return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string encoded;
    for (const char32_t character : text) {
        const auto point = static_cast<utf8proc_int32_t>(character);
        std::array<utf8proc_uint8_t, 4> bytes{};
        const auto length =
            utf8proc_encode_char(utf8proc_codepoint_valid(point) ? point : kReplacement, bytes.data());
        encoded.append(bytes.begin(), bytes.begin() + length);
    }
    return encoded;
}

std::vector<std::u32string_view> SplitCharacters(std::u32string_view text) {
    std::vector<std::u32string_view> characters;
    // Carried from pair to pair, because some breaks depend on more than two neighbours, as with
    // the paired letters of flags.
    utf8proc_int32_t state = 0;
    std::size_t start = 0;
    // Runs one step past the last index so that the final cluster is pushed too; empty text yields
    // nothing.
    for (std::size_t i = 1; i <= text.size(); ++i) {
        if (i < text.size()) {
            const auto before = static_cast<utf8proc_int32_t>(text[i - 1]);
            const auto after = static_cast<utf8proc_int32_t>(text[i]);
            // A conjunct is drawn as one shape, though the library's rules would part it.
            const bool isConjunct =
                before == kDevanagariVirama && utf8proc_category(after) == UTF8PROC_CATEGORY_LO;
            // The library is asked first even for a conjunct, so that its state sees every pair.
            if (!utf8proc_grapheme_break_stateful(before, after, &state) || isConjunct) continue;
        }
        // The views point into the caller's text, which must outlive them.
        characters.push_back(text.substr(start, i - start));
        start = i;
    }
    return characters;
}

std::vector<std::string> SplitCharacters(std::string_view text) {
    const std::u32string decoded = DecodeUtf8(text);
    std::vector<std::string> characters;
    for (const std::u32string_view character : SplitCharacters(decoded))
        characters.push_back(EncodeUtf8(character));
    return characters;
}

}  // namespace gh
