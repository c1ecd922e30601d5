#pragma once

#include "engine/scene/component.h"

namespace gh {

class Text;

// These two leave the main screen by themselves when their offer ends.

class CheerUpPackageButton final : public Component {
private:
    void OnStep() override;
};

class TimePackageButton final : public Component {
public:
    static void Declare(Declaration<TimePackageButton>& d);

private:
    void OnShown() override;
    void OnStep() override;

    Ref<Text> _txtTime;
    // A copy, so that the countdown does not jump between a purchase and its presentation.
    int _limitTime = 0;
};

}  // namespace gh
