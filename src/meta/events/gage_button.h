#pragma once

#include "meta/events/event_button.h"

namespace gh {

// A button whose gauge catches up with a value in about a second, however far behind it is.
class GageButton : public RingButton {
protected:
    GageButton();
    void OnShown() override;

    virtual int DisplayValue() const = 0;
    virtual void SetDisplayValue(int value) = 0;
    virtual int Value() const = 0;
    virtual int Max() const = 0;
    // The stage of a gauge that fills several times.
    virtual int Index() const = 0;
    // The gauge is full: go on to that stage.
    virtual void IncreaseIndex(int index) = 0;

private:
    Routine FillGage() override;
};

}  // namespace gh
