#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace gh {

// Begins with "http://" or "https://".
bool IsWebAddress(std::string_view url);

std::string EscapeUriData(std::string_view text);
// Leaves a '%' that two hexadecimal digits do not follow.
std::string UnescapeUriData(std::string_view text);

// "a=1&b=2", escaped: a query, or the body of a form.
std::string EncodeFields(std::initializer_list<std::pair<std::string_view, std::string_view>> fields);
// The unescaped value of the first item of exactly that name after the '?'; empty when there is none.
std::string QueryValue(std::string_view url, std::string_view name);

}  // namespace gh
