#pragma once

#include <filesystem>
#include <string_view>

#include "engine/resources/files/read_file.h"

namespace gh {

// Whether a write must also outlast a power cut, which costs a wait for the disk.
enum class Durability { Process, Disk };

// Writes beside the file and renames, so a crash leaves the old bytes or the new, never a mixture.
// Only its owner may read the file. False when any step fails: with the old file untouched, or, when only the
// folder could not be synced after the rename, with the new file in place but perhaps not yet on the disk.
[[nodiscard]] bool ReplaceFile(const std::filesystem::path& file, std::string_view bytes,
                               Durability durability = Durability::Disk);

}  // namespace gh
