#pragma once

#include "core/ui/screens/ui_screen.h"

namespace gh {

// A popup that sells for real money. In Korea it must link to the terms of a refund.
class StorePopup : public UIScreen {
public:
    static void Declare(Declaration<StorePopup>& d);
    void ShowRefundDetails();

protected:
    // A subclass that overrides this calls it too.
    void OnShown() override;

private:
    Ref<Node> _goBtnRefundRetail;
};

}  // namespace gh
