/*
 * Runs the life of a pooled effect, from being handed out hidden, through playing, to its return.
 * Play starts the particle system, the sound and, for blasts, a sweep of the board; OnStep then
 * watches for the end, and End calls EndFunc once. Three flags are shared along the way: _isPlay
 * for the effect as a whole, _isRunningInBoard for what the turn waits for, and
 * _isParticleDestroyEnd for a sweep that is over. EndFunc is how an owner, or PlayOnce, gets the
 * effect or object back to its pool.
 */
#include "board/objects/qel_particle.h"

#include "board/board_sounds.h"
#include "board/model/cell_contents.h"
#include "board/object_pool_manager.h"
#include "board/running_stage.h"
#include "engine/effects/particle_system.h"
#include "engine/template/declaration.h"

namespace gh {
namespace {

// The times of the specials' make effects, which SetSkipMakeParticle overwrites.
struct MakeTimes {
    // The first type of the family; IsOfFamily finds the others by their place after it.
    AnimationType family;
    // One for each entry of _startTimeSystem, in order. A 0 ends the list, as in the last row,
    // which sets five.
    std::array<float, 6> lifetimes;
    // How many entries of _delayTimeSystem, from the front, get kMakeDelay.
    std::size_t delayedSystems;
};

constexpr MakeTimes kMakeTimes[] = {
    {AnimationType::Length0Make, {0.5f, 0.6f, 0.7f, 0.3f, 0.5f, 0.5f}, 1},
    {AnimationType::Transverse0Make, {0.5f, 0.6f, 0.7f, 0.3f, 0.5f, 0.5f}, 1},
    {AnimationType::Boom0Make, {0.5f, 0.6f, 0.7f, 0.6f, 0.6f, 0.5f}, 2},
    {AnimationType::Color0Make, {0.5f, 0.5f, 0.5f, 0.4f, 0.3f}, 1},
};
constexpr float kMakeDelay = 1;

bool IsOfFamily(AnimationType type, AnimationType first) {
    // Relies on a family's types being consecutive in the enum, one for each drawable colour.
    return type >= first && ToInt(type) < ToInt(first) + kDrawableColours;
}

AnimationType ReadAnimationType(const Value& value) {
    for (int type = 0; type < ToInt(AnimationType::Cnt); ++type) {
        if (NameOf(static_cast<AnimationType>(type)) == value.Text()) return static_cast<AnimationType>(type);
    }
    // Fail must not return, as there is no type to give back.
    value.Fail("there is no effect of that name");
}

}  // namespace

void QelParticle::Declare(Declaration<QelParticle>& d) {
    d.Custom("_type", [](QelParticle& effect, const Value& value, const FieldContext&) {
        effect._type = ReadAnimationType(value);
    });
    d.Optional("_mainParticleSystem", &QelParticle::_mainParticleSystem);
    d.Optional("_subParticleSystem", &QelParticle::_subParticleSystem);
    d.Optional("_orderControlSystem", &QelParticle::_orderControlSystem);
    d.Field("_startTimeSystem", &QelParticle::_startTimeSystem);
    d.Field("_delayTimeSystem", &QelParticle::_delayTimeSystem);
    d.Field("_endTime", &QelParticle::_endTime);
    d.Field("_runningOffTime", &QelParticle::_runningOffTime);
}
GH_COMPONENT(QelParticle);

AnimationType EffectOfColour(AnimationType first, int colour) {
    constexpr int kYellow = 1;
    // Colour 3 gives the type three after `first`; a colour out of range, such as -1, gives the
    // one right after it.
    return static_cast<AnimationType>(ToInt(first) +
                                      (colour >= 0 && colour < kDrawableColours ? colour : kYellow));
}

QelParticle& QelParticle::Take(AnimationType type, Vec2 position) {
    QelParticle& effect = *ObjectPoolManager::Instance().ObjectPoolParticle(type).GetObject();
    effect.SetPosition(position);
    return effect;
}

void QelParticle::OnCreated() {
    if (!_mainParticleSystem) _mainParticleSystem = GetNode().Get<ParticleSystem>();
    // Remembered so that Init can undo an order set during an earlier use.
    if (_orderControlSystem) _authoredOrder = _orderControlSystem->sortingOrder;
}

void QelParticle::Init() {
    // The base's Init is not called, because it would show the node; Play does that.
    GetNode().SetActive(false);
    GetNode().SetScale(1);
    SetCameraLayer(0);
    SetIsLength(false);
    SetOrderLayer(_authoredOrder);
    PivotIndex = CellIndex::None;
    IsGraw = false;
    IsPlaySound = true;
    if (_subParticleSystem) _subParticleSystem->GetNode().SetActive(false);

    // A pooled effect keeps the times of its last use, so a make effect that was skipped gets its
    // normal ones back here.
    for (const auto& [family, lifetimes, delayedSystems] : kMakeTimes) {
        if (!IsOfFamily(_type, family)) continue;
        for (std::size_t i = 0; i < _startTimeSystem.size() && i < lifetimes.size() && lifetimes[i] > 0;
             ++i) {
            _startTimeSystem[i]->SetStartLifetime(lifetimes[i]);
        }
        for (std::size_t i = 0; i < _delayTimeSystem.size() && i < delayedSystems; ++i) {
            _delayTimeSystem[i]->SetStartDelay(kMakeDelay);
        }
    }
}

void QelParticle::Dispose(bool isForce) {
    if (_isPlay && !isForce) {
        // Leaves its holder, which may then go back to its own pool while the effect plays on.
        Detach();
        EndFunc = [this] { Dispose(true); };
        return;
    }
    _isPlay = _isRunningInBoard = false;
    // Dropped without being called: an owner that forces the end gets no callback.
    EndFunc = nullptr;
    ObjectPoolManager::Instance().ObjectPoolParticle(_type).Dispose(this);
}

void QelParticle::Play() {
    _startTime = World::Current().Time();
    GetNode().SetActive(true);
    _isPlay = _isRunningInBoard = true;
    if (_mainParticleSystem) _mainParticleSystem->Play();
    StartSweep();
    PlayEffectSound(_type, !IsPlaySound || RunningStage::CurrentState() == PlayState::Loading);
}

void QelParticle::PlayOnce() {
    EndFunc = [this] { Dispose(true); };
    Play();
}

void QelParticle::StartSweep() {
    using enum AnimationType;
    // Cleared before the sweep starts, so that a sweep that is over at once can still set it
    // through EndSweep.
    _isParticleDestroyEnd = false;
    if (IsOfFamily(_type, Length0Fire)) {
        RunningStage::Current().LineBlockEffectStart(*this, _isLength);
    } else if (_type == BoomFire || _type == BoomBigFire) {
        RunningStage::Current().BombBlockEffectStart(*this, _type == BoomBigFire);
    } else if (_type == BrushHorizontal || _type == BrushVertical) {
        RunningStage::Current().BrushEffectStart(*this, _type == BrushVertical);
    } else if (_type == ExplosionRainbow) {
        RunningStage::Current().DoubleRainbowEffectStart(*this);
    } else {
        _isParticleDestroyEnd = true;
    }
}

void QelParticle::Stop() {
    GetNode().SetActive(false);
    End();
}

void QelParticle::End() {
    _isPlay = _isRunningInBoard = false;
    // EndFunc is emptied before the call, so it runs once, and the callback may dispose of this
    // effect or set another EndFunc.
    if (const ParticleFunc endFunc = std::exchange(EndFunc, nullptr)) endFunc();
}

void QelParticle::OnStep() {
    if (!_isPlay) return;
    if (!_mainParticleSystem || !_mainParticleSystem->IsAlive()) {
        // The picture can die out before the sweep has hit its last cell; the effect then stays in
        // play until EndSweep.
        if (_isParticleDestroyEnd) End();
        return;
    }
    const double age = World::Current().Time() - _startTime;
    // With a _runningOffTime of 0.8 and an _endTime of 2, the turn stops waiting after 0.8 seconds
    // if the sweep is over, and the effect stops at 2.
    if (_runningOffTime != 0 && age >= _runningOffTime && _isParticleDestroyEnd) _isRunningInBoard = false;
    if (_endTime != 0 && age >= _endTime) Stop();
}

void QelParticle::SubPlay() {
    if (!_subParticleSystem) return;
    _subParticleSystem->GetNode().SetActive(true);
    _subParticleSystem->Play();
}

void QelParticle::SetSkipMakeParticle() {
    constexpr float kInstant = 0.0001f;
    // Nearly no lifetime and no delay, so the opening part is over at once. Init restores the
    // times at the next use.
    for (const Ref<ParticleSystem>& system : _startTimeSystem) system->SetStartLifetime(kInstant);
    for (const Ref<ParticleSystem>& system : _delayTimeSystem) system->SetStartDelay(0);
}

void QelParticle::SetIsLength(bool isLength) {
    // Kept as well as drawn, because StartSweep passes it on as the direction of the line.
    _isLength = isLength;
    GetNode().SetRotation(isLength ? 90 : 0);
}

void QelParticle::SetOrderLayer(int orderNum) {
    if (_orderControlSystem) _orderControlSystem->sortingOrder = orderNum;
}

}  // namespace gh
