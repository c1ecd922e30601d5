#pragma once

#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "tools/bake/run/files.h"

namespace gh::bake {

// One sprite as its author wrote it (docs/content.md).
struct SpriteSource {
    std::string name;
    Place place;
    // A whole document that has only the definitions it uses, so it changes only when the picture may.
    std::string svg;
    Vec2 size{};
    Vec2 pivot{0.5f, 0.5f};
    Insets borders;
    float scale = 2;
    bool isTrimmed = false;
};

// The _defs.svg files that a picture in `folder` may use, nearest first.
std::vector<fs::path> SharedDefinitions(const fs::path& folder);

// The files that a picture names in data-include, as paths from its own folder or one above it.
std::vector<fs::path> IncludedFiles(const fs::path& file);

// In the order of the file; none for a file whose name begins with an underscore.
std::vector<SpriteSource> ReadSprites(const fs::path& file);

}  // namespace gh::bake
