#pragma once

#include "board/objects/qel_particle.h"

namespace gh {

// Holds a board object's two effects. Each leaves its pool only when it is first asked for.
class QelParticleManager final : public Component {
public:
    // Gives back the effects that it has, and looks up those of this kind and level.
    void ChangeGameObjectInfo(QelGOType type, int level);
    void Dispose(bool isForce);

    // Null when the object has none. A special's make effect is its look for as long as it lives.
    QelParticle* MakeParticle();
    QelParticle* DestroyParticle();
    // These two take nothing from a pool: null unless the effect has been asked for.
    QelParticle* HeldMakeParticle() const { return _makeParticle.Get(); }
    QelParticle* HeldDestroyParticle() const { return _destroyParticle.Get(); }

    // Lets the destroy effect play out by itself while the object lives on.
    void DestroyParticleAlone();

private:
    QelParticle& Hold(AnimationType type);

    Ref<QelParticle> _makeParticle;
    Ref<QelParticle> _destroyParticle;
    AnimationType _makeParticleType = AnimationType::None;
    AnimationType _destroyParticleType = AnimationType::None;
    int _zAngle = 0;
    bool _isLine = false;
};

}  // namespace gh
