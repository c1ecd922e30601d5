/*
 * Presents new points on an event button: a burst, a number that floats up, and then the gauge.
 * SetIconEffect plays the burst and goes on to StartGageEffect, which can also be called without
 * it. GageEffect waits for the delay and then runs the subclass's FillGage inside the same
 * routine, so IsGageIncrease stays true until the gauge has stopped.
 */
#include "meta/events/event_button.h"

#include "engine/animation/motions/pirv_move.h"
#include "engine/draw/drawables/image.h"
#include "engine/effects/particle_system.h"
#include "engine/template/declaration.h"
#include "engine/text/text.h"
#include "meta/events/progress.h"

namespace gh {
namespace {

constexpr float kBurstSeconds = 0.5f;
// The number starts this far below the middle and ends this far above it, 100 units in all.
constexpr Vec2 kHalfRise{0, 50};

// The ring's two ends lie behind the countdown's tag.
constexpr float kRingStart = 0.095f;
// An empty ring is drawn at 0.095 and a full one at 0.91. Half full gives 0.5025.
constexpr float kRingSpan = 0.815f;

}  // namespace

void EventButton::Declare(Declaration<EventButton>& d) {
    d.Field("_txtTime", &EventButton::_txtTime);
    d.Field("_goGetEffect", &EventButton::_goGetEffect);
    d.Optional("_txtIncreaseNum", &EventButton::_txtIncreaseNum);
}

void EventButton::OnShown() {
    _goGetEffect->GetNode().SetActive(false);
    if (_txtIncreaseNum) _txtIncreaseNum->GetNode().SetActive(false);
}

float EventButton::SetIconEffect(int increaseNum) {
    ShowAndPlay(*_goGetEffect);
    StartGageEffect(kBurstSeconds, increaseNum);
    // The same time that the gauge waits, so the caller's next effect can start along with it.
    return kBurstSeconds;
}

void EventButton::StartGageEffect(float delay, int increaseNum) {
    // Two at once would both pay what the gauge reaches.
    _gageRoutine.Stop();
    _gageRoutine = StartRoutine(GageEffect(delay, increaseNum));
}

Routine EventButton::GageEffect(float delay, int increaseNum) {
    // By then the side buttons have been laid out.
    co_await NextFrame{};
    if (_txtIncreaseNum) {
        _txtIncreaseNum->SetText(std::to_string(increaseNum));
        const Ref<Node> number = &_txtIncreaseNum->GetNode();
        const Vec2 middle = GetNode().WorldPosition() + Vec2{_numberOffset, 0};
        number->SetActive(true);
        // The move runs on its own for a second and hides the number at its end, while the delay
        // below is already counting.
        PirvMove::StartMove(*number, middle - kHalfRise, middle + kHalfRise, 1,
                            [number] { number->SetActive(false); });
    }
    co_await Seconds(delay);
    co_await FillGage();
}

void RingButton::Declare(Declaration<RingButton>& d) {
    d.Base<EventButton>();
    d.Field("_imgGage", &RingButton::_imgGage);
}

void RingButton::SetGage(float percent) {
    _imgGage->fillAmount = kRingStart + std::clamp(percent, 0.0f, 1.0f) * kRingSpan;
}

}  // namespace gh
