#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>

namespace gh {

// A value for a placeholder.
struct TextValue {
    TextValue(std::string value) : text(std::move(value)) {}
    TextValue(std::string_view value) : text(value) {}
    TextValue(const char* value) : text(value) {}
    TextValue(std::integral auto value) : text(std::to_string(value)) {}
    std::string text;
};

// Puts the values in place of {0} to {9}. Anything else stays as it is, and a value is never searched for
// placeholders, so neither a bad translation nor a player's name can make it fail.
std::string FormatText(std::string_view pattern, std::initializer_list<TextValue> values);

// By Unicode's rules, whatever the locale.
std::string ToLower(std::string_view text);

}  // namespace gh
