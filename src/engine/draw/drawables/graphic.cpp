/*
 * Declares what graphics add to a drawable's fields, and takes the node's own rectangle as the
 * bounds unless overridden.
 */
#include "engine/draw/drawables/graphic.h"

#include "engine/template/declaration.h"

namespace gh {

void Graphic::Declare(Declaration<Graphic>& d) {
    d.Base<Drawable>();
    d.Field("color", &Graphic::color);
    d.Field("raycastTarget", &Graphic::raycastTarget);
    d.Field("raycastPadding", &Graphic::raycastPadding);
}

Rect Graphic::Bounds() const {
    return GetNode().LocalRect();
}

}  // namespace gh
