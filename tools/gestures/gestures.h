#pragma once

#include <string>

#include "engine/input/input.h"

// Whole gestures for a stepped run. Each posts real input events and steps the frames that they take.
namespace gh {

void Tap(Vec2 screenPoint);
void Drag(Vec2 from, Vec2 to);
void PressKey(Key key);
void Type(std::string text);
void SetFocus(bool hasFocus);

}  // namespace gh
