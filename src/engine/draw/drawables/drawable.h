#pragma once

#include "engine/scene/component.h"

namespace gh {

class DrawList;
class FieldContext;
struct Value;

// From back to front.
enum class SortingLayer { Background, Default, WarpBlock, Effect, UI };

// Relative to all the sprite masks that the camera sees, taken together. A camera that sees none ignores it.
enum class MaskInteraction { None, Inside, Outside };

void ReadField(const Value& value, SortingLayer& out, const FieldContext&);
void ReadField(const Value& value, MaskInteraction& out, const FieldContext&);

// Anything that is drawn. Within a camera the order is sorting layer, then sorting order, then tree order.
// Below a canvas, the canvas's layer and order stand in for the drawable's own.
class Drawable : public Component {
public:
    static void Declare(Declaration<Drawable>& d);

    // Called only for frames that are drawn, once for each camera that sees it. It must change nothing that
    // the game can observe, nor anything that the frame's walk reads of any drawable or node, since a helper
    // left behind may still be walking while the main thread draws.
    virtual void Draw(DrawList& list) = 0;
    // Whether Draw reads only this drawable, its node and the world's time, and adds quads without making
    // glyphs or textures: then it may run on another thread, beside others of its kind and beside the main
    // thread drawing the rest, whose Draw must therefore write nothing that such a drawable reads. It may
    // also be called twice for one frame at once, into two lists, when the main thread draws again what a
    // helper that seems stopped was drawing, and that helper's call may go on until the frame is painted.
    virtual bool DrawsAlone() const { return false; }
    // Whether Draw would add nothing in this frame, told quickly from this drawable and the clock alone: then
    // Draw is not called. It is asked of every drawable by the walk of the frame, which runs on helpers too,
    // may ask twice at once, and may still be asking while the main thread draws this one.
    virtual bool IsBlank() const { return false; }

    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;
    MaskInteraction maskInteraction = MaskInteraction::None;
};

}  // namespace gh
