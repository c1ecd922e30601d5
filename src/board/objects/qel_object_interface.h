#pragma once

#include "engine/scene/node.h"

namespace gh {

// The base of everything that the board keeps in pools.
class QelObjectInterface : public Component {
public:
    // Runs each time its pool hands it out.
    virtual void Init() { GetNode().SetActive(true); }
    // Returns it to its pool: at once with `isForce`, otherwise when its effect has played out.
    virtual void Dispose(bool isForce) = 0;

    Vec2 Position() const { return GetNode().WorldPosition(); }
    void SetPosition(Vec2 position) { GetNode().SetWorldPosition(position); }
    // Frees it from whatever holds it, and leaves it where it is in the world.
    void Detach();
};

}  // namespace gh
