#pragma once

#include "play/popups/widgets/stage_popup.h"

namespace gh {

// The banner of a won stage. Opening it is what pays the stage's rewards; when it goes, the bonus begins.
class PopupClear final : public StagePopup {
public:
    static void Declare(Declaration<PopupClear>& d);
    void SetExtraValue(int extra1, int extra2) override;
    bool Backkey() override { return true; }
    bool IsWaitingForAnswer() const override { return false; }

private:
    void OnShown() override { StartRoutine(ShowAnimation()); }
    // Tells the analytics.
    void OnStarted() override;
    Routine ShowAnimation();

    AudioClip _acStar;
};

}  // namespace gh
