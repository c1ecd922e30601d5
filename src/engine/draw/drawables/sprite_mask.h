#pragma once

#include <vector>

#include "engine/draw/list/draw_list.h"

namespace gh {

// A shape, given by the alpha of sprites, that drawables can be kept inside or outside of (see
// MaskInteraction). It counts for the cameras that see its node's render layer.
class SpriteMask final : public Component {
public:
    struct Tile {
        Sprite sprite;  // none: the whole rectangle
        Rect rect;      // in the node's space
    };

    static void Declare(Declaration<SpriteMask>& d);
    void DrawShape(DrawList& list) const;

    // The shape is this sprite, with its pivot on the node, together with all the tiles.
    Sprite sprite;
    std::vector<Tile> tiles;
};

}  // namespace gh
