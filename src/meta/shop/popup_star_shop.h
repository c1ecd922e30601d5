#pragma once

#include <vector>

#include "core/ui/screens/ui_screen.h"

namespace gh {

class Image;
class StarShopButton;
class Text;

// Items for stars, which have no other use once the house is finished.
class PopupStarShop final : public UIScreen {
public:
    struct StarShopProduct {
        int NameKey = 0;
        int IconKey = 0;
        int RewardKey = 0;
        int Count = 0;
        int Price = 0;
    };

    static void Declare(Declaration<PopupStarShop>& d);

    // Asks for a confirmation, or says that the stars are too few.
    void BuyProduct(const StarShopProduct& productInfo);
    void AcceptBuy();
    void CloseBuyPopupBtn();
    bool Backkey() override;

private:
    void OnCreated() override { SetProducts(); }
    void OnHidden() override { CloseBuyPopup(); }
    void SetProducts();
    void ShowBuyPopup();
    void CloseBuyPopup();

    std::vector<Ref<StarShopButton>> _buttons;
    Ref<Node> _goChangePopup;
    Ref<Text> _txtChangeDesc;
    Ref<Image> _imgChangeIcon;

    StarShopProduct _buyProductInfo;
};

class StarShopButton final : public Component {
public:
    static void Declare(Declaration<StarShopButton>& d);

    void SetProduct(const PopupStarShop::StarShopProduct& productInfo);
    void BuyProduct() { _popup->BuyProduct(_productInfo); }

private:
    Ref<PopupStarShop> _popup;
    Ref<Image> _icon;
    Ref<Text> _txtName;
    Ref<Text> _txtPrice;

    PopupStarShop::StarShopProduct _productInfo;
};

}  // namespace gh
