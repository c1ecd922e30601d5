/*
 * Gives the event screens their time left, gauge fill and progress text, and a one-second
 * animation that callers await.
 */
#include "meta/events/progress.h"

#include "core/game/game_manager.h"
#include "core/texts/format_text.h"
#include "engine/effects/particle_system.h"

namespace gh {

int SecondsLeft(std::int64_t deadline) {
    return Saturate(deadline - GameManager::Instance().UnixTime());
}

float FillRatio(int value, int goal) {
    return goal > 0 ? std::min(static_cast<float>(value) / static_cast<float>(goal), 1.0f) : 1;
}

std::string ProgressText(int value, int goal) {
    return FormatText("{0}/{1}", {std::min(value, goal), goal});
}

Routine OverOneSecond(std::function<void(float)> show) {
    for (float time = 0; time < 1; time += DeltaTime()) {
        show(time);
        co_await NextFrame{};
    }
    // The loop stops short of 1, so this last call brings the animation exactly to its end value.
    show(1);
}

void ShowAndPlay(ParticleSystem& effect) {
    effect.GetNode().SetActive(true);
    effect.Play();
}

}  // namespace gh
