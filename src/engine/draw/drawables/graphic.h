#pragma once

#include "engine/base/geometry.h"
#include "engine/draw/drawables/drawable.h"

namespace gh {

// A drawable that fills its node's rectangle and that the pointer can hit. It needs no canvas.
class Graphic : public Drawable {
public:
    static void Declare(Declaration<Graphic>& d);

    // The rectangle that it fills, in the node's space.
    virtual Rect Bounds() const;

    Color color;
    // Whether it stops the pointer, however transparent it is. On for an Image, off for a Text.
    bool raycastTarget = true;
    // Widens the rectangle that the pointer can hit.
    Insets raycastPadding;
};

}  // namespace gh
