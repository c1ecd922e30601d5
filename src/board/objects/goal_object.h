#pragma once

#include "board/objects/qel_object_interface.h"
#include "engine/resources/sprites/sprite.h"

namespace gh {

class Animator;
class SpriteRenderer;

// The icon that flies from the board to a mission's counter, and lowers it by one as it lands.
class GoalObject final : public QelObjectInterface {
public:
    static void Declare(Declaration<GoalObject>& d);
    void Dispose(bool isForce) override;

    // With `isPostMission` it first rises out of its post box or fridge.
    void MoveToGoal(Vec2 position, int missionIndex, Sprite sprite, bool isPostMission);

private:
    void OnStep() override;
    Routine RiseRoutine();
    Routine FlightRoutine(int missionIndex, bool isPostMission);
    void MoveEnd(int missionIndex);

    Ref<SpriteRenderer> _spriteRenderer;
    Ref<Animator> _animator;
};

}  // namespace gh
