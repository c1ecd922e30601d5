/*
 * Fills numbered placeholders and lowers the case of UTF-8 text. Both functions walk once from
 * front to back, cutting what is done off the view.
 */
#include "core/texts/format_text.h"

#include <utf8proc.h>

namespace gh {

std::string FormatText(std::string_view pattern, std::initializer_list<TextValue> values) {
    std::string text;
    while (!pattern.empty()) {
        // With one value, "{1}" is out of range: the brace is copied alone, the scan moves one
        // byte, and the text stays as written.
        const bool isPlaceholder = pattern.size() >= 3 && pattern[0] == '{' && pattern[2] == '}' &&
                                   pattern[1] >= '0' && pattern[1] <= '9' &&
                                   pattern[1] - '0' < std::ssize(values);
        if (isPlaceholder)
            text += values.begin()[pattern[1] - '0'].text;
        else
            text += pattern[0];
        pattern.remove_prefix(isPlaceholder ? 3 : 1);
    }
    return text;
}

std::string ToLower(std::string_view text) {
    std::string lower;
    while (!text.empty()) {
        utf8proc_int32_t character = 0;
        const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                             std::ssize(text), &character);
        if (length > 0) {
            utf8proc_uint8_t bytes[4];
            lower.append(bytes, bytes + utf8proc_encode_char(utf8proc_tolower(character), bytes));
        } else {
            // A byte that is not valid UTF-8 is copied unchanged; stepping over it keeps the loop
            // from standing still.
            lower += text[0];
        }
        text.remove_prefix(length > 0 ? length : 1);
    }
    return lower;
}

}  // namespace gh
