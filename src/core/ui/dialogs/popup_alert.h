#pragma once

#include "core/ui/screens/ui_screen.h"

namespace gh {

class Text;

// A title, a message and one button. extra1 is the PopupType; extra2 is the error code of PurchaseFailed and
// LoginFail, and the message's text id for SaveDataFinish.
class PopupAlert final : public UIScreen {
public:
    enum class PopupType {
        DownloadFail,
        PurchaseCancel,
        PurchaseFailed,
        ReviewThanks,
        NickNameChangeFailSlang,
        NickNameChangeFailExist,
        LoginFail,
        NetworkError,
        GamecenterSigninRequire,
        SaveDataFinish,
        LoginSucess,
        ForceUpdate,
        PushAgree,
        PushIgnore,
        NightTimePushAgree,
        NightTimePushIgnore,
        AllPushAgree,
        AllPushIgnore,
        StarShopPurchaseFail,
        StarShopPurchaseSuccess
    };

    static void Declare(Declaration<PopupAlert>& d);
    static void Show(PopupType type, int extra2 = 0, bool isSwap = false);

    void SetExtraValue(int extra1, int extra2) override;
    bool Backkey() override;
    void OnClickCloseBtn();

private:
    PopupType _type = PopupType::DownloadFail;
    Ref<Text> _txtTitle;
    Ref<Text> _txtDescript;
};

}  // namespace gh
