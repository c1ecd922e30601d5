/*
 * Popup that can quit the game or lead to other games, with one of two button sets active.
 */
#pragma once

#include "core/ui/screens/ui_screen.h"

namespace gh {

class PopupQuitApplication final : public UIScreen {
public:
    static void Declare(Declaration<PopupQuitApplication>& d);

    void SetExtraValue(int extra1, int extra2) override;
    void QuitApplication();
    void ShowMoreGame();

private:
    // Active unless an update is forced; the other set then takes its place.
    Ref<Node> _goMoreButtonSet;
    Ref<Node> _goNormalButtonSet;
};

}  // namespace gh
