#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace gh {

// Calls `apply` now and in each frame with the fraction of `duration` that has passed. In the frame after
// that reaches 1 it calls back and takes `owner` off its node.
Routine Tween(Component* owner, float duration, std::function<void(float)> apply,
              std::function<void()> callback);

}  // namespace gh
