#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace gh {

// None unless it is a regular file that could be read to its end.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

}  // namespace gh
