#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace gh {

// RGBA bytes, top row first. Empty unless it is a PNG file of just that size.
std::vector<std::uint8_t> DecodePng(std::string_view png, int width, int height);

}  // namespace gh
