#pragma once

#include <functional>

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace gh {

// One straight move of a node. It takes itself off the node when it ends or the node is hidden.
class PirvMove final : public Component {
public:
    // Between two world positions. Takes the first step at once.
    static void StartMove(Node& target, Vec2 start, Vec2 end, float duration,
                          std::function<void()> callback = {});

private:
    void OnHidden() override { Remove(); }
};

}  // namespace gh
