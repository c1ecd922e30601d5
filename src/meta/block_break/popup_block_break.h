#pragma once

#include "meta/events/event_popup.h"

namespace gh {

class Image;
class RewardIcon;

// The current block-break mission above the list of them all.
class PopupBlockBreak final : public EventPopup {
public:
    static void Declare(Declaration<PopupBlockBreak>& d);

    void SetGage(int value, int maxValue);
    void ShowHelp();

private:
    void OnShown() override;
    std::optional<std::int64_t> Deadline() const override;

    Ref<RewardIcon> _rewardIcon;
    Ref<Text> _txtGage;
    Ref<Image> _imgGage;
};

}  // namespace gh
