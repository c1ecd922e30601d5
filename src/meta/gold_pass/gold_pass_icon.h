#pragma once

#include "meta/events/event_button.h"

namespace gh {

// The gold pass's button. Its gauge only previews the keys: the popup turns them into tiers.
class GoldPassIcon final : public RingButton {
public:
    static void Declare(Declaration<GoldPassIcon>& d);
    GoldPassIcon();

    void SetTime();
    void SetGageEffect(float delay, int increaseNum) { StartGageEffect(delay, increaseNum); }

private:
    void OnShown() override;
    void OnStep() override { SetTime(); }
    Routine FillGage() override;
};

}  // namespace gh
