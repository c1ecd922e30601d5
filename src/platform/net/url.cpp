/*
 * Escapes and unescapes text for URLs, and on top of that builds a list of fields and reads one
 * value out of a query. It works byte by byte, so a UTF-8 letter becomes several escapes.
 */
#include "platform/net/url.h"

#include <fmt/core.h>

#include <cctype>
#include <charconv>

#include "engine/base/numbers.h"

namespace gh {

bool IsWebAddress(std::string_view url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

std::string EscapeUriData(std::string_view text) {
    std::string escaped;
    for (const char letter : text) {
        const auto byte = static_cast<unsigned char>(letter);
        // The range test comes first, so no locale can let a byte above 127 through. A space
        // becomes %20.
        if (byte < 0x80 && (std::isalnum(byte) || std::string_view("-._~").find(letter) != text.npos)) {
            escaped += letter;
        } else {
            escaped += fmt::format("%{:02X}", byte);
        }
    }
    return escaped;
}

std::string UnescapeUriData(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        unsigned char byte = 0;
        // Both digits must be read: "%41" gives "A", while "%4G" stays as it is, one character at
        // a time.
        const bool isEscape =
            text.size() >= 3 && text[0] == '%' &&
            std::from_chars(text.data() + 1, text.data() + 3, byte, 16).ptr == text.data() + 3;
        plain += isEscape ? static_cast<char>(byte) : text[0];
        text.remove_prefix(isEscape ? 3 : 1);
    }
    return plain;
}

std::string EncodeFields(std::initializer_list<std::pair<std::string_view, std::string_view>> fields) {
    std::string encoded;
    for (const auto& [name, value] : fields) {
        // Only the value is escaped, so names must already be fit for a URL.
        encoded += fmt::format("{}{}={}", encoded.empty() ? "" : "&", name, EscapeUriData(value));
    }
    return encoded;
}

std::string QueryValue(std::string_view url, std::string_view name) {
    const std::size_t mark = url.find('?');
    if (mark == url.npos) return {};
    for (const std::string_view item : Split(url.substr(mark + 1), '&')) {
        const auto parts = Split(item, '=');
        // The first match wins. A missing name and an empty value look the same to the caller.
        if (parts.size() > 1 && parts[0] == name) return UnescapeUriData(parts[1]);
    }
    return {};
}

}  // namespace gh
