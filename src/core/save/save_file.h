#pragma once

#include <optional>
#include <string>
#include <string_view>

// The bytes of the two files. Both begin with the length of a cipher text and that text; a save goes on
// with the sum of its bytes. Integers are little-endian, and whatever follows is ignored.
namespace gh {

std::string PackSave(std::string_view document);
std::string PackUserId(std::string_view userId);

// None when the length, the sum or the cipher text is wrong.
std::optional<std::string> UnpackSave(std::string_view bytes);
std::optional<std::string> UnpackUserId(std::string_view bytes);

}  // namespace gh
