#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

namespace gh {

// The whole text as a decimal number, with an optional sign and white space around it.
std::optional<int> ParseInt(std::string_view text);
// Likewise; infinities and not-a-number are refused.
std::optional<float> ParseFloat(std::string_view text);

// The nearest int, for sums and products that could overflow: Saturate(std::int64_t{a} + b).
constexpr int Saturate(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

std::string_view Trim(std::string_view text);
// Keeps empty parts: n separators give n + 1 parts.
std::vector<std::string_view> Split(std::string_view text, char separator);

}  // namespace gh
