#pragma once

#include <optional>

#include "engine/draw/list/draw_list.h"

namespace gh {

// A sprite in the world, with its pivot on the node.
class SpriteRenderer final : public Drawable {
public:
    static void Declare(Declaration<SpriteRenderer>& d);
    void Draw(DrawList& list) override;
    void ListPictures(std::vector<Sprite>& out) const override { out.push_back(sprite); }

    Sprite sprite;  // none draws nothing
    Color color;
    Blend blend = Blend::Normal;
    bool flipX = false;
    bool flipY = false;
    // In place of the sprite's own size: it is then tiled, or sliced if it has borders, or else stretched.
    std::optional<Vec2> size;
    bool isTiled = false;
};

}  // namespace gh
