#pragma once

#include <vector>

#include "engine/base/geometry.h"

namespace gh {

class Graphic;

// Where the raycast targets lie on the screen, for asking about many points. It holds until the tree changes.
class HitMap {
public:
    HitMap();

    // The topmost there; null when there is none.
    Graphic* At(Vec2 screenPoint) const;

private:
    struct Target {
        Graphic* graphic;
        Rect screenClip;
        Affine fromScreen;
        Rect area;  // in its own space
    };

    std::vector<Target> _targets;
};

}  // namespace gh
