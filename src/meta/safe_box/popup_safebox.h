#pragma once

#include "meta/events/event_popup.h"

namespace gh {

class Button;
class Image;

// Offers the gold in the safe box, once it is three fifths full.
class PopupSafebox final : public EventPopup {
public:
    static void Declare(Declaration<PopupSafebox>& d);

    void Buy();
    void ShowHelp();
    void ShowRefundDetail();

private:
    void OnShown() override;
    std::optional<std::int64_t> Deadline() const override;

    Ref<Text> _txtTitle;
    Ref<Node> _goBtnRefundRetail;
    Ref<Text> _txtNum;
    Ref<Node> _iconNormal;
    Ref<Node> _iconFull;
    Ref<Text> _txtNumHarf;
    Ref<Text> _txtNumMax;
    Ref<Image> _imgGage;
    Ref<Button> _btnBuy;
    Ref<Text> _txtBuyPrice;
};

}  // namespace gh
