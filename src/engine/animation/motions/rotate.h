#pragma once

#include "engine/scene/component.h"

namespace gh {

// Turns its node anticlockwise; a negative duration turns it the other way.
class Rotate final : public Component {
public:
    static void Declare(Declaration<Rotate>& d);

private:
    void OnStep() override;

    float _duration = 1;  // seconds to a full turn
};

}  // namespace gh
