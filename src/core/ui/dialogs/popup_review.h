#pragma once

#include "core/ui/screens/ui_screen.h"

namespace gh {

// Asks for a store review. extra1 is 1 when the game asked of its own accord, which is counted.
class PopupReview final : public UIScreen {
public:
    static void Declare(Declaration<PopupReview>& d);

    void SetExtraValue(int extra1, int extra2) override;
    void OnClick();
};

}  // namespace gh
