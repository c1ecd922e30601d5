/*
 * Reads numbers from text, and trims and splits it without copying: the views returned point into
 * the caller's text, which must outlive them.
 */
#include "engine/base/numbers.h"

#include <charconv>
#include <cmath>

namespace gh {
namespace {

template <class T>
std::optional<T> Parse(std::string_view text) {
    text = Trim(text);
    // from_chars takes a minus but no plus, so one plus is dropped. "+-5" keeps its plus and is
    // refused instead of giving -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Out-of-range values fail, and so does anything left over, as in "12x".
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    const std::optional<float> value = Parse<float>(text);
    // from_chars also reads "inf" and "nan".
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        parts.push_back(text.substr(0, end));
    }
    // The rest after the last separator, so empty text gives one empty part.
    parts.push_back(text);
    return parts;
}

}  // namespace gh
