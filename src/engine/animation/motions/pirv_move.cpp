/*
 * Moves a node in a straight line by running a Tween on a component added for that one move.
 */
#include "engine/animation/motions/pirv_move.h"

#include "engine/animation/motions/tween.h"
#include "engine/scene/node.h"

namespace gh {

void PirvMove::StartMove(Node& target, Vec2 start, Vec2 end, float duration, std::function<void()> callback) {
    // An inactive target stays where it is, and the callback is not called.
    if (!target.IsActiveInTree()) return;
    const auto apply = [=, &target](float t) { target.SetWorldPosition(t < 1 ? Lerp(start, end, t) : end); };
    PirvMove& move = target.Add<PirvMove>();
    move.StartRoutine(Tween(&move, duration, apply, std::move(callback)));
}

}  // namespace gh
