#pragma once

#include "engine/base/geometry.h"

// Where things are on the screen, in pixels from the bottom left. None of this needs a renderer.
namespace gh {

class Graphic;
class Node;

// The topmost raycast target there, by camera, sorting, clips and groups; null when there is none.
Graphic* GraphicAt(Vec2 screenPoint);

// From the node's own space, through the last camera that draws it.
Affine NodeToScreen(const Node& node);
// Of the centre of the node's rectangle.
Vec2 ScreenPosition(const Node& node);
// The upright bounds of the node's rectangle.
Rect ScreenRect(const Node& node);
Vec2 ScreenToLocalPoint(const Node& node, Vec2 screenPoint);
// Active, seen by a camera, not faded out or scaled to nothing, and at least partly within the screen and its
// clips. Something else may still cover it.
bool IsVisibleOnScreen(const Node& node);

}  // namespace gh
