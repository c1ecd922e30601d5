/*
 * Sells the items of a fixed table for stars, in two steps. A StarShopButton hands its product to
 * BuyProduct, which remembers it and checks the stars; AcceptBuy then credits the item and takes
 * the price. _buyProductInfo carries the choice from one step to the other.
 */
#include "meta/shop/popup_star_shop.h"

#include "core/constants/constant_data.h"
#include "core/profile/player_info.h"
#include "core/texts/xml_localization.h"
#include "core/ui/dialogs/popup_alert.h"
#include "core/ui/sound/sound_manager.h"
#include "engine/draw/drawables/image.h"
#include "engine/template/declaration.h"
#include "engine/text/text.h"

namespace gh {
namespace {

// Name, icon, item, count, price.
constexpr PopupStarShop::StarShopProduct kProducts[] = {
    {221, 2110, InGameTable::Missile, 1, 7}, {222, 2111, InGameTable::Bomb, 1, 8},
    {223, 2112, InGameTable::Plasma, 1, 12}, {2, 1000, InGameTable::Hammer, 1, 8},
    {3, 1001, InGameTable::Brush, 1, 10},    {4, 1002, InGameTable::Glove, 1, 8},
    {5, 1003, InGameTable::Rainbow, 1, 15},
};

}  // namespace

void PopupStarShop::Declare(Declaration<PopupStarShop>& d) {
    d.Base<UIScreen>();
    d.Field("_buttons", &PopupStarShop::_buttons);
    d.Field("_goChangePopup", &PopupStarShop::_goChangePopup);
    d.Field("_txtChangeDesc", &PopupStarShop::_txtChangeDesc);
    d.Field("_imgChangeIcon", &PopupStarShop::_imgChangeIcon);
    d.Handler("AcceptBuy", &PopupStarShop::AcceptBuy);
    d.Handler("CloseBuyPopupBtn", &PopupStarShop::CloseBuyPopupBtn);
}
GH_COMPONENT(PopupStarShop);

void PopupStarShop::SetProducts() {
    // Stops at the shorter of the two, so surplus buttons are left untouched and surplus products
    // are not offered.
    for (std::size_t i = 0; i < _buttons.size() && i < std::size(kProducts); ++i) {
        _buttons[i]->SetProduct(kProducts[i]);
    }
}

void PopupStarShop::BuyProduct(const StarShopProduct& productInfo) {
    SoundManager::PlaySound(_soundButton);
    _buyProductInfo = productInfo;
    // Having exactly the price is enough: 15 stars buy a product that costs 15.
    if (PlayerInfo::Instance().Star() >= productInfo.Price) {
        ShowBuyPopup();
    } else {
        PopupAlert::Show(PopupAlert::PopupType::StarShopPurchaseFail);
    }
}

void PopupStarShop::ShowBuyPopup() {
    _goChangePopup->SetActive(true);
    _imgChangeIcon->sprite = PlayerInfo::Instance().GetItemIcon(_buyProductInfo.IconKey);
    _txtChangeDesc->SetText(XmlLocalization::Format(TEXT_TYPE::STAR_SHOP_CHANGE_DESC,
                                                    XmlLocalization::GetValue(_buyProductInfo.NameKey)));
}

// The silent way to close, also used on hiding, so that the shop does not come back with an old
// confirmation open. The button's handler adds the sound.
void PopupStarShop::CloseBuyPopup() {
    _goChangePopup->SetActive(false);
}

void PopupStarShop::CloseBuyPopupBtn() {
    SoundManager::PlaySound(_soundButton);
    CloseBuyPopup();
}

// Relies on BuyProduct having let this product through: the price is subtracted here without
// another comparison. With 20 stars and a price of 12, 8 remain.
void PopupStarShop::AcceptBuy() {
    SoundManager::PlaySound(_soundButton);
    PlayerInfo& player = PlayerInfo::Instance();
    player.AddReward({_buyProductInfo.RewardKey, _buyProductInfo.Count});
    player.SetStar(player.Star() - _buyProductInfo.Price);
    player.SetDisplayStar(player.Star());
    // Comes after the item and the stars have both changed, so that the save is asked for with the
    // finished exchange in place.
    player.CloudSave({.items = true});
    CloseBuyPopup();
    PopupAlert::Show(PopupAlert::PopupType::StarShopPurchaseSuccess);
}

// The first press closes only the confirmation and reports the key as handled; the next one
// reaches the base class.
bool PopupStarShop::Backkey() {
    if (!_goChangePopup->IsActive()) return UIScreen::Backkey();
    CloseBuyPopup();
    return true;
}

void StarShopButton::Declare(Declaration<StarShopButton>& d) {
    d.Field("_popup", &StarShopButton::_popup);
    d.Field("_icon", &StarShopButton::_icon);
    d.Field("_txtName", &StarShopButton::_txtName);
    d.Field("_txtPrice", &StarShopButton::_txtPrice);
    d.Handler("BuyProduct", &StarShopButton::BuyProduct);
}
GH_COMPONENT(StarShopButton);

void StarShopButton::SetProduct(const PopupStarShop::StarShopProduct& productInfo) {
    // Kept as the button's own copy, which BuyProduct passes to the popup on a press.
    _productInfo = productInfo;
    _icon->sprite = PlayerInfo::Instance().GetItemIcon(productInfo.IconKey);
    _txtName->SetText(XmlLocalization::GetValue(productInfo.NameKey));
    _txtPrice->SetText("X" + std::to_string(productInfo.Price));
}

}  // namespace gh
