#pragma once

#include "core/ui/screens/ui_screen.h"

namespace gh {

// Thanks the player. With extra1 0, closing it passes what was bought on to whatever shows it in this
// scene; with 1 it is just a notice, of a purchase that completed before the main screen was ready.
class PopupPurchaseSuccess final : public UIScreen {
public:
    static void Declare(Declaration<PopupPurchaseSuccess>& d);

    void SetExtraValue(int extra1, int /*extra2*/) override { _isAmination = extra1 == 0; }
    void Close() override;

private:
    void OnShown() override;
    void OnHidden() override;

    bool _isAmination = true;
};

}  // namespace gh
