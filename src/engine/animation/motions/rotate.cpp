/*
 * Turns a node at a steady rate, step by step.
 */
#include "engine/animation/motions/rotate.h"

#include <cmath>

#include "engine/scene/world.h"
#include "engine/template/declaration.h"

namespace gh {

void Rotate::Declare(Declaration<Rotate>& d) {
    d.Field("_duration", &Rotate::_duration);
}
GH_COMPONENT(Rotate);

void Rotate::OnStep() {
    if (_duration == 0) return;
    // With a duration of 2, a step of 0.5 seconds adds 90 degrees, so 300 becomes 30.
    GetNode().SetRotation(std::fmod(GetNode().Rotation() + DeltaTime() / _duration * 360, 360.0f));
}

}  // namespace gh
