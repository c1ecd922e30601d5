#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace gh {

// Bytes by file name.
using PackedFiles = std::map<std::string, std::string, std::less<>>;

// Several files as one: "GHPACK1\n", then each file's name and bytes, each after its length, then a CRC-32
// of all that. Numbers are four bytes, lowest first.
std::string Pack(const PackedFiles& files);
// None for anything but a whole and undamaged pack.
std::optional<PackedFiles> Unpack(std::string_view bytes);

}  // namespace gh
