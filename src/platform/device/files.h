#pragma once

#include <filesystem>
#include <string_view>

#include "engine/resources/files/read_file.h"

namespace gh {

// Whether a write must also outlast a power cut, which costs a wait for the disk.
enum class Durability { Process, Disk };

// Writes beside the file and renames, so a crash leaves the old bytes or the new, never a mixture.
// Only its owner may read the file. False, with the old file untouched, when any step fails.
[[nodiscard]] bool ReplaceFile(const std::filesystem::path& file, std::string_view bytes,
                               Durability durability = Durability::Disk);

}  // namespace gh
