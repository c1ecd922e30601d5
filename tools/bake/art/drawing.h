#pragma once

#include "tools/bake/art/bitmap.h"
#include "tools/bake/art/sprite_source.h"

namespace gh::bake {

struct DrawnSprite {
    Bitmap bitmap;
    // The part of the source that the bitmap shows, in units from its bottom left.
    Rect sourceRect;
};

// At its own scale, and trimmed if it asks to be.
DrawnSprite Draw(const SpriteSource& sprite);

}  // namespace gh::bake
