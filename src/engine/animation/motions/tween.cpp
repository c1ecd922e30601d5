/*
 * Drives a timed change as a coroutine, one step a frame.
 */
#include "engine/animation/motions/tween.h"

#include "engine/scene/world.h"

namespace gh {

Routine Tween(Component* owner, float duration, std::function<void(float)> apply,
              std::function<void()> callback) {
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += DeltaTime();
        apply(Clamp01(elapsed / duration));
        co_await NextFrame{};
    }
    // Also covers a duration of 0, which skips the loop and ends at once.
    apply(1);
    if (callback) callback();
    owner->Remove();
}

}  // namespace gh
