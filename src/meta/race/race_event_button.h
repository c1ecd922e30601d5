#pragma once

#include "engine/resources/sprites/sprite.h"
#include "meta/events/event_button.h"

namespace gh {

// The race's button. While it is shown it moves the rivals on once a second and calls out overtakings.
class RaceEventButton final : public EventButton {
public:
    static void Declare(Declaration<RaceEventButton>& d);
    RaceEventButton();

    // The countdown, and once the race is over, the result.
    void SetTime();
    // 0 nothing, 1 the player was overtaken, 2 the player overtook, 3 the player's place.
    void ShowEventAlert(int eventType);

private:
    void OnShown() override;
    void OnStep() override { SetTime(); }
    void ShowResult(int rank);
    Routine PollRoutine();
    Routine AlertRoutine();

    Ref<Node> _imgIdleIcon;
    Ref<Image> _imgRankIcon;
    Sprite _sprReward1;
    Sprite _sprReward2;
    Sprite _sprReward3;
    Ref<Node> _goAlert;
    Ref<Text> _txtAlert;

    bool _isSetFinish = false;
    RoutineHandle _alertCoroutine;
};

}  // namespace gh
