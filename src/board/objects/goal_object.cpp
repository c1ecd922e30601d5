/*
 * Flies a sprite from the board to its mission's place on the panel and then lowers the number
 * shown there by one. MoveToGoal resets the pooled object and starts FlightRoutine, which first
 * waits for RiseRoutine when the mission is a post. MoveEnd closes the flight and gives the object
 * back to its pool. Meanwhile OnStep watches the stage and can end the flight early or lower the
 * drawing order.
 */
#include "board/objects/goal_object.h"

#include "board/object_pool_manager.h"
#include "board/running_stage.h"
#include "core/game/game_manager.h"
#include "engine/animation/keyframes/animator.h"
#include "engine/animation/motions/bezier.h"
#include "engine/animation/motions/ease.h"
#include "engine/draw/drawables/sprite_renderer.h"
#include "engine/template/declaration.h"

namespace gh {
namespace {

constexpr int kAboveThePanel = 22;
constexpr int kBelowThePopups = 19;
// How far below its start the curve of the flight is pulled.
constexpr float kSwoop = 380;

// Turns a duration into progress per second. A duration of zero or less counts as 0.001, which
// gives 1000.
float Inverse(float value) {
    constexpr float kSmallest = 0.001f;
    return 1 / std::max(value, kSmallest);
}

}  // namespace

void GoalObject::Declare(Declaration<GoalObject>& d) {
    d.Field("_spriteRenderer", &GoalObject::_spriteRenderer);
    d.Field("_animator", &GoalObject::_animator);
}
GH_COMPONENT(GoalObject);

void GoalObject::Dispose(bool) {
    ObjectPoolManager::Instance().ObjectPoolGoalObject().Dispose(this);
}

void GoalObject::MoveToGoal(Vec2 position, int missionIndex, Sprite sprite, bool isPostMission) {
    SetPosition(position);
    // Scale and sorting order are set anew for each flight, since a reused object keeps what the
    // last one left. A post starts at 0 because RiseRoutine makes it grow.
    GetNode().SetScale(isPostMission ? 0 : 1);
    _spriteRenderer->sprite = std::move(sprite);
    _spriteRenderer->sortingOrder = kAboveThePanel;
    _animator->SetBool("IsGoal", true);
    StartRoutine(FlightRoutine(missionIndex, isPostMission));
}

void GoalObject::OnStep() {
    const RunningStage* stage = RunningStage::Find();
    if (!stage) return Dispose(true);
    if (stage->Host().State() == PlayState::Fail || stage->Host().IsAbleSkip()) {
        _spriteRenderer->sortingOrder = kBelowThePopups;
    }
}

Routine GoalObject::RiseRoutine() {
    const LevelDesignSetting& tuning = GameManager::Instance().LevelDesignSettings();
    const Vec2 start = Position();
    const Vec2 top = start + Vec2(0, tuning.PostMissionAnimationHeight());
    const float speed = Inverse(tuning.PostMissionAnimationSpeed());
    for (float progress = 0; progress < 1;) {
        co_await NextFrame();
        progress += DeltaTime() * speed;
        SetPosition(Lerp(start, top, progress));
        // The last step can carry progress past 1, so the scale is clamped.
        GetNode().SetScale(Clamp01(progress));
    }
    co_await NextFrame();
}

Routine GoalObject::FlightRoutine(int missionIndex, bool isPostMission) {
    if (isPostMission) co_await RiseRoutine();

    const LevelDesignSetting& tuning = GameManager::Instance().LevelDesignSettings();
    // Read after the rise, so the curve starts where the rise ended.
    const Vec2 start = Position();
    const Vec2 goal = RunningStage::Current().Host().GetMissionGoalPosition(missionIndex);
    const Vec2 path[] = {start, start - Vec2(0, kSwoop), goal};
    // Distance raises the speed. With tunings of 1 and 1000, a flight of 500 runs at 1 + 0.5 = 1.5
    // per second and takes about two thirds of a second.
    const float speed = Inverse(tuning.MissionAnimationSpeed()) +
                        Distance(start, goal) * Inverse(tuning.MissionAnimationDistance());
    for (float progress = 0; progress < 1;) {
        co_await NextFrame();
        progress += DeltaTime() * speed;
        SetPosition(Bezier::GetPosition(path, Ease::In(0, 1, progress)));
    }
    co_await NextFrame();
    MoveEnd(missionIndex);
}

void GoalObject::MoveEnd(int missionIndex) {
    BoardHost& host = RunningStage::Current().Host();
    host.StartMissionParticle(missionIndex);
    // A shown value of 0 stays as it is, so the number never goes below zero here.
    if (const int shown = host.GetMissionValue(missionIndex); shown > 0)
        host.SetMissionValue(missionIndex, shown - 1);
    Dispose(true);
}

}  // namespace gh
