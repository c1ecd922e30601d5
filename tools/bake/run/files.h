#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tools/bake/run/error.h"

namespace gh::bake {

namespace fs = std::filesystem;

// These two throw on failure. A file being written is seen whole or not at all, even by another process.
std::string ReadFile(const fs::path& file);
void WriteFile(const fs::path& file, std::string_view bytes);

// Sorted, at any depth, and without hidden files; empty when there is no such folder.
std::vector<fs::path> FilesBelow(const fs::path& folder, std::string_view extension = "");
std::vector<fs::path> FoldersIn(const fs::path& folder);

struct SourceLine {
    Place place;
    std::string text;
};
// Trimmed, leaving out those that are empty or begin with `comment`.
std::vector<SourceLine> ReadLines(const fs::path& file, std::string_view comment = "#");

}  // namespace gh::bake
