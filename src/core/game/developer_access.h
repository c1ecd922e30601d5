#pragma once

#include "engine/scene/world.h"

namespace gh {

// Whether this run shows the way to the cheat panel, and through it to the other developer tools.
struct DeveloperAccess {
    static DeveloperAccess& Instance() { return World::Current().State<DeveloperAccess>(); }

    bool isOffered = false;
};

}  // namespace gh
