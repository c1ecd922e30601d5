/*
 * Stands the finger on the first cell of a move and, if the move has a second cell, slides it
 * there again and again. InitObject starts MoveFinger as a routine, which waits for the board to
 * be idle and then has no end of its own.
 */
#include "play/tutorial/finger_object.h"

#include "engine/effects/particle_system.h"
#include "engine/template/declaration.h"
#include "play/qel_stage_manager.h"
#include "turn/qel_stage.h"

namespace gh {
namespace {

constexpr float kSlideSpeed = 250;
constexpr float kRestAtStart = 1.5f;
constexpr float kRestAtEnd = 0.5f;

}  // namespace

void FingerObject::Declare(Declaration<FingerObject>& d) {
    d.Optional("_particleSystem", &FingerObject::_particleSystem);
}
GH_COMPONENT(FingerObject);

void FingerObject::InitObject(QelStageManager& manager, FingerMoveInfo moveInfo) {
    if (_particleSystem) _particleSystem->Play();
    const Vec2 pivot = manager.Stage()->GetBlockPosition(moveInfo.PivotIndex);
    GetNode().SetWorldPosition(pivot);
    // A tap names one cell twice, so the finger just stays there.
    if (moveInfo.PivotIndex == moveInfo.TargetIndex) return;
    StartRoutine(MoveFinger(&manager, pivot, manager.Stage()->GetBlockPosition(moveInfo.TargetIndex)));
}

Routine FingerObject::MoveFinger(Ref<QelStageManager> manager, Vec2 pivotPosition, Vec2 targetPosition) {
    while (manager->State() != PlayState::Idle) co_await NextFrame();
    const float length = Distance(pivotPosition, targetPosition);
    while (true) {
        co_await Seconds(kRestAtStart);
        for (float gone = 0; gone < length;) {
            co_await NextFrame();
            // A slide of 500 units at 250 a second takes 2 seconds, so with both rests a round
            // lasts 4.
            gone += kSlideSpeed * DeltaTime();
            GetNode().SetWorldPosition(Lerp(pivotPosition, targetPosition, gone / length));
        }
        co_await Seconds(kRestAtEnd);
        GetNode().SetWorldPosition(pivotPosition);
    }
}

}  // namespace gh
