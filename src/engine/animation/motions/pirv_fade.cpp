/*
 * Fades a node's CanvasGroup by running a Tween on a component added for that one fade.
 */
#include "engine/animation/motions/pirv_fade.h"

#include "engine/animation/motions/tween.h"
#include "engine/draw/views/canvas.h"
#include "engine/scene/node.h"

namespace gh {

void PirvFade::StartFade(Node& target, float start, float end, float duration,
                         std::function<void()> callback) {
    // On an inactive target nothing happens at all: the alpha stays and the callback is not
    // called.
    if (!target.IsActiveInTree()) return;
    const Ref<CanvasGroup> group = &target.GetOrAdd<CanvasGroup>();
    const auto apply = [=](float t) { group->alpha = t < 1 ? Lerp(start, end, t) : end; };
    PirvFade& fade = target.Add<PirvFade>();
    fade.StartRoutine(Tween(&fade, duration, apply, std::move(callback)));
}

}  // namespace gh
