/*
 * Holds at most one make and one destroy effect for an object, looks up their types by kind and
 * level, and takes each from its pool only when it is first asked for.
 */
#include "board/objects/qel_particle_manager.h"

#include "board/model/cell_contents.h"
#include "core/game/game_manager.h"
#include "engine/template/declaration.h"

namespace gh {

GH_COMPONENT(QelParticleManager);

void QelParticleManager::ChangeGameObjectInfo(QelGOType type, int level) {
    // Clears the types too, so a kind and level without a row have no effects, and both getters
    // return null.
    Dispose(true);
    _isLine = IsLine(type);
    for (const GameManager::ParticleInfo& row : GameManager::Instance().ParticleInfos()) {
        if (row.Type != type || row.Level != level) continue;
        _makeParticleType = row.MakeParticle;
        _destroyParticleType = row.DestroyParticle;
        _zAngle = row.ZAngle;
        return;
    }
}

void QelParticleManager::Dispose(bool isForce) {
    for (Ref<QelParticle>* held : {&_makeParticle, &_destroyParticle}) {
        // The field is emptied first, so that no pointer to a pooled effect is kept.
        if (const Ref<QelParticle> effect = std::exchange(*held, nullptr)) effect->Dispose(isForce);
    }
    _makeParticleType = _destroyParticleType = AnimationType::None;
}

QelParticle& QelParticleManager::Hold(AnimationType type) {
    QelParticle& effect = QelParticle::Take(type);
    effect.GetNode().SetParent(&GetNode());
    effect.GetNode().SetLocalPosition({});
    // Init put the effect on layer 0, so it has to take on its holder's.
    effect.SetCameraLayer(GetNode().Layer());
    return effect;
}

QelParticle* QelParticleManager::MakeParticle() {
    if (!_makeParticle && _makeParticleType != AnimationType::None) _makeParticle = &Hold(_makeParticleType);
    return _makeParticle.Get();
}

QelParticle* QelParticleManager::DestroyParticle() {
    if (!_destroyParticle && _destroyParticleType != AnimationType::None) {
        _destroyParticle = &Hold(_destroyParticleType);
        if (_isLine) {
            // An angle of 0 turns the fire by 90 degrees, along a column; any other leaves it
            // along the row. SetIsLength also tells the sweep.
            _destroyParticle->SetIsLength(_zAngle == 0);
        } else {
            _destroyParticle->GetNode().SetRotation(static_cast<float>(_zAngle));
        }
    }
    return _destroyParticle.Get();
}

void QelParticleManager::DestroyParticleAlone() {
    // Unforced, so a playing effect finishes by itself, while an idle one returns at once.
    if (const Ref<QelParticle> effect = std::exchange(_destroyParticle, nullptr)) effect->Dispose(false);
}

}  // namespace gh
