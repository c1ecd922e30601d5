#pragma once

#include "meta/events/gage_button.h"

namespace gh {

// Shows how full the safe box is, or how long it stays open. It hides itself when the box closes.
class SafeboxButton final : public GageButton {
public:
    static void Declare(Declaration<SafeboxButton>& d);

private:
    void OnStep() override;

    int DisplayValue() const override;
    void SetDisplayValue(int value) override;
    int Value() const override;
    int Max() const override;
    int Index() const override { return 0; }
    void IncreaseIndex(int /*index*/) override { SetDisplayValue(Value()); }
};

}  // namespace gh
