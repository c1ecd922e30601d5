#pragma once

#include "core/ui/screens/ui_screen.h"

namespace gh {

class PopupQuitApplication final : public UIScreen {
public:
    static void Declare(Declaration<PopupQuitApplication>& d);

    void QuitApplication();
    void ShowMoreGame();

private:
    void OnStarted() override;

    Ref<Node> _goMoreButtonSet;
    Ref<Node> _goNormalButtonSet;
};

}  // namespace gh
