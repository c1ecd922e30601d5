/*
 * Draws one sprite around its node's pivot, at its own size or, when a size is given, tiled or
 * sliced to it.
 */
#include "engine/draw/drawables/sprite_renderer.h"

#include "engine/template/declaration.h"

namespace gh {

void SpriteRenderer::Declare(Declaration<SpriteRenderer>& d) {
    d.Base<Drawable>();
    d.Optional("sprite", &SpriteRenderer::sprite);
    d.Field("color", &SpriteRenderer::color);
    d.Field("blend", &SpriteRenderer::blend);
    d.Field("flipX", &SpriteRenderer::flipX);
    d.Field("flipY", &SpriteRenderer::flipY);
    d.Field("size", &SpriteRenderer::size);
    d.Field("isTiled", &SpriteRenderer::isTiled);
}
GH_COMPONENT(SpriteRenderer);

void SpriteRenderer::Draw(DrawList& list) {
    if (!sprite) return;
    const Affine flip{{flipX ? -1 : 1, 0}, {0, flipY ? -1 : 1}, {}};
    if (!size) return list.AddSprite(sprite, flip, color, blend);

    // A flip cannot be given as a negative size, which would count as having no area, so the whole
    // space is mirrored about the node instead.
    if (flipX || flipY) list.SetTransform(GetNode().WorldTransform() * flip);
    // With a centred pivot, a size of (4, 2) starts at (-2, -1).
    const Rect rect{-sprite.Pivot() * *size, *size};
    if (isTiled) {
        list.AddTiled(sprite, rect, color, blend);
    } else {
        list.AddSliced(sprite, rect, color, blend);
    }
}

}  // namespace gh
