#pragma once

#include "engine/draw/drawables/graphic.h"
#include "engine/draw/list/draw_list.h"

namespace gh {

// Sliced is the same as Simple for a sprite without borders.
enum class ImageType { Sliced, Simple, Tiled };

enum class ImageFill {
    None,
    Horizontal,  // cut off, growing from the left
    Vertical,    // cut off, growing from the bottom
    Radial,      // clockwise from the top
    Gauge,       // from the left, sliced so that both ends stay round
};

void ReadField(const Value& value, ImageType& out, const FieldContext&);
void ReadField(const Value& value, ImageFill& out, const FieldContext&);

// A sprite, or with none a plain colour, over the node's rectangle. A node that has no size when the image
// is created takes the sprite's; failing that, each sprite is drawn at its own size.
class Image final : public Graphic {
public:
    static void Declare(Declaration<Image>& d);
    void Draw(DrawList& list) override;
    Rect Bounds() const override;
    void ListPictures(std::vector<Sprite>& out) const override { out.push_back(sprite); }

    // Gives the node the sprite's size.
    void SetNativeSize();

    Sprite sprite;
    ImageType type = ImageType::Sliced;
    Blend blend = Blend::Normal;
    bool preserveAspect = false;
    ImageFill fill = ImageFill::None;
    float fillAmount = 1;
    bool fillReversed = false;  // from the right, from the top, or anticlockwise

private:
    void OnCreated() override;
    bool IsUnsized() const;
    void DrawWhole(DrawList& list, const Rect& rect) const;
    void DrawRadial(DrawList& list, const Rect& rect, float amount) const;
};

}  // namespace gh
