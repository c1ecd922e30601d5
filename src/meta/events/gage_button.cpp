/*
 * Fills a ring towards a subclass's value and moves to the next stage whenever the ring is full.
 */
#include "meta/events/gage_button.h"

#include "engine/base/numbers.h"
#include "engine/scene/world.h"
#include "meta/events/progress.h"

namespace gh {

GageButton::GageButton() : RingButton(-170) {}

void GageButton::OnShown() {
    RingButton::OnShown();
    SetGage(FillRatio(DisplayValue(), Max()));
}

Routine GageButton::FillGage() {
    std::int64_t shown = DisplayValue();
    const auto behind = static_cast<double>(Value() - shown);
    // Fixed once from the starting distance: 330 behind at 0.02 seconds a frame gives 6, and 10
    // behind gives the minimum of 1.
    const auto step = std::max<std::int64_t>(static_cast<std::int64_t>(DeltaTime() * behind), 1);
    while (shown < Value()) {
        shown = std::min<std::int64_t>(shown + step, std::min(Value(), Max()));
        SetGage(FillRatio(Saturate(shown), Max()));
        if (shown >= Max()) {
            IncreaseIndex(Index() + 1);
            // The new stage may start from another displayed value.
            shown = DisplayValue();
        }
        co_await NextFrame{};
    }
    SetDisplayValue(Value());
}

}  // namespace gh
