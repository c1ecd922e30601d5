#pragma once

#include "engine/scene/component.h"

namespace gh {

class Image;
class ParticleSystem;
class Text;

// What the live events' buttons on the main screen share: a countdown, and a burst with a rising number
// when points arrive.
class EventButton : public Component {
public:
    static void Declare(Declaration<EventButton>& d);

    // Presents so many new points. Gives the seconds that the caller waits before its next effect.
    float SetIconEffect(int increaseNum);
    bool IsGageIncrease() const { return _gageRoutine.IsRunning(); }

protected:
    // The number rises `numberOffset` to the right of the button.
    explicit EventButton(float numberOffset) : _numberOffset(numberOffset) {}

    // A subclass that overrides this calls it too.
    void OnShown() override;
    // The same without the burst. The gauge starts to move after `delay` seconds.
    void StartGageEffect(float delay, int increaseNum);
    // Moves the gauge from the points that it shows to those earned.
    virtual Routine FillGage() { co_return; }

    Ref<Text> _txtTime;

private:
    Routine GageEffect(float delay, int increaseNum);

    Ref<ParticleSystem> _goGetEffect;
    Ref<Text> _txtIncreaseNum;  // may be none

    float _numberOffset;
    RoutineHandle _gageRoutine;
};

// An event button with a ring that fills.
class RingButton : public EventButton {
public:
    static void Declare(Declaration<RingButton>& d);

    // From 0 to 1.
    void SetGage(float percent);

protected:
    using EventButton::EventButton;

private:
    Ref<Image> _imgGage;
};

}  // namespace gh
