#pragma once

#include "play/popups/widgets/give_up_popup.h"

namespace gh {

// Asks before the player leaves a running stage. extra1 is the page: 0 the losses, 1 the reward within reach.
class PopupInGameExit final : public GiveUpPopup {
public:
    static void Declare(Declaration<PopupInGameExit>& d);
    void SetExtraValue(int extra1, int extra2) override;

private:
    void OnClickEndButton();
    Routine LeaveWithNothingToLose();
    static void ForfeitStreak();

    bool _isRewardPage = false;
};

}  // namespace gh
