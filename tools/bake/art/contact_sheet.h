#pragma once

#include <filesystem>
#include <string>

#include "tools/bake/art/bitmap.h"

namespace gh::bake {

struct SheetOptions {
    // Only sprites with this in their name, or in their file's.
    std::string filter;
    bool isGrey = false;
    std::string background = "#4b4880";
    // Pixels to a unit, and the most pixels that a picture may be on a side.
    float scale = 1.5f;
    int largest = 480;
};

// The sprites of an SVG file, or of all below a folder, side by side with their names.
Bitmap DrawContactSheet(const std::filesystem::path& sources, const SheetOptions& options);

}  // namespace gh::bake
