/*
 * Reads the two drawing enums by name and declares the fields that drawables share.
 */
#include "engine/draw/drawables/drawable.h"

#include "engine/template/declaration.h"

namespace gh {

void ReadField(const Value& value, SortingLayer& out, const FieldContext&) {
    // The choice is cast straight to the enum, so the names must keep its order: "WarpBlock" has
    // to stay third.
    out =
        static_cast<SortingLayer>(ReadChoice(value, {"Background", "Default", "WarpBlock", "Effect", "UI"}));
}

void ReadField(const Value& value, MaskInteraction& out, const FieldContext&) {
    out = static_cast<MaskInteraction>(ReadChoice(value, {"none", "inside", "outside"}));
}

void Drawable::Declare(Declaration<Drawable>& d) {
    d.Field("sortingLayer", &Drawable::sortingLayer);
    d.Field("sortingOrder", &Drawable::sortingOrder);
    d.Field("maskInteraction", &Drawable::maskInteraction);
}

}  // namespace gh
