#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace gh {

// One fade of a node's CanvasGroup. It takes itself off the node when it ends or the node is hidden.
class PirvFade final : public Component {
public:
    // Takes the first step at once, and gives the target a group if it has none.
    static void StartFade(Node& target, float start, float end, float duration,
                          std::function<void()> callback = {});

private:
    void OnHidden() override { Remove(); }
};

}  // namespace gh
