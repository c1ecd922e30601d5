#pragma once

#include "engine/scene/component.h"

namespace gh {

class Text;

// Shows the smoothed frame time and frame rate in the screen's top left corner, in every scene.
// Its node is a canvas.
class FPSCheck final : public Component {
public:
    static void Declare(Declaration<FPSCheck>& d);

    // The letters are twice the screen's height divided by this.
    int fFont_size = 0;
    float deltaTime = 0;

private:
    void OnCreated() override;
    void OnStep() override;

    Ref<Text> _label;
};

}  // namespace gh
