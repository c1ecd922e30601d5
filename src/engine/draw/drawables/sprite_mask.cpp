/*
 * Draws the mask's sprite with its pivot on the node, then its tiles, untinted so that their own
 * alpha gives the shape.
 */
#include "engine/draw/drawables/sprite_mask.h"

#include "engine/template/declaration.h"

namespace gh {

void SpriteMask::Declare(Declaration<SpriteMask>& d) {
    d.Optional("sprite", &SpriteMask::sprite);
}
GH_COMPONENT(SpriteMask);

void SpriteMask::DrawShape(DrawList& list) const {
    if (sprite) list.AddSprite(sprite, {}, kWhite);
    for (const Tile& tile : tiles) list.AddStretched(tile.sprite, tile.rect, kWhite);
}

}  // namespace gh
