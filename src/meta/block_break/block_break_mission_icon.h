#pragma once

#include "meta/events/event_button.h"

namespace gh {

class ScreenMain;

// The block-break event's button. Missions are paid here, as its gauge reaches them.
class BlockBreakMissionIcon final : public RingButton {
public:
    static void Declare(Declaration<BlockBreakMissionIcon>& d);
    BlockBreakMissionIcon();

    // Hides the button when the event is over.
    void SetTime();
    void SetGageEffet(float delay, int increaseNum) { StartGageEffect(delay, increaseNum); }

private:
    void OnShown() override;
    void OnStep() override { SetTime(); }
    Routine FillGage() override;
    void PayMission();

    Ref<ScreenMain> _screenMain;  // by default the one above it
};

}  // namespace gh
