/*
 * Names a piece's sprites, such as "12_1" for name 12 in theme 1, and derives its place from where
 * the sprite was cut.
 */
#include "home/house/furniture.h"

#include <fmt/core.h>

namespace gh {

Sprite Furniture::GetSprite(const SpriteAtlas& atlas, int theme) const {
    return atlas.GetSprite(fmt::format("{}_{}", FurnitureName, theme));
}

Vec2 Furniture::Center(const SpriteAtlas& atlas) const {
    return ConvertCenterPosition(GetSprite(atlas, IsTrash ? 0 : kFirstTheme));
}

// A sprite centred on (500, 800) gives (20, -40).
Vec2 ConvertCenterPosition(const Sprite& sprite) {
    constexpr Vec2 kRoomMiddle{480, 840};
    return sprite ? sprite.SourceRect().Center() - kRoomMiddle : Vec2();
}

}  // namespace gh
