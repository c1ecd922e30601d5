#pragma once

#include "core/ui/screens/ui_screen.h"

namespace gh {

// Covers the screen while the game waits for a service, and turns into the network alert if none answers.
// However it ends, it runs GameManager::OnEndLoadingListener once.
class PopupLoading final : public UIScreen {
public:
    static void Declare(Declaration<PopupLoading>& d);

    bool Backkey() override { return true; }

private:
    void OnShown() override;
    void OnHidden() override;
    void OnStep() override;

    double _startTime = 0;
    bool _checkTime = false;
};

}  // namespace gh
