/*
 * Fills the discount popups from a package record and passes the purchase to the store. The base
 * class does the layout and asks the derived class for the record through Package, so a new kind
 * of offer needs little more than that override. The timed popup adds a countdown and closes
 * itself at the end.
 */
#include "meta/offers/package_popups.h"

#include <algorithm>

#include "core/profile/player_info.h"
#include "core/texts/xml_localization.h"
#include "core/ui/rewards/item_grid.h"
#include "core/ui/screens/ui_manager.h"
#include "core/ui/sound/sound_manager.h"
#include "core/ui/widgets/time_text.h"
#include "engine/draw/drawables/image.h"
#include "engine/template/declaration.h"
#include "engine/text/text.h"
#include "meta/events/progress.h"
#include "platform/outside/store.h"

namespace gh {

void PackagePopup::Declare(Declaration<PackagePopup>& d) {
    d.Base<StorePopup>();
    d.Field("_txtTitle", &PackagePopup::_txtTitle);
    d.Field("_TxtDiscount", &PackagePopup::_TxtDiscount);
    d.Field("_txtPrice", &PackagePopup::_txtPrice);
    d.Field("_imgGoldIcon", &PackagePopup::_imgGoldIcon);
    d.Field("_txtGold", &PackagePopup::_txtGold);
    d.Field("_gridSingle", &PackagePopup::_gridSingle);
    d.Field("_gridValue", &PackagePopup::_gridValue);
    d.Field("_gridTime", &PackagePopup::_gridTime);
    d.Handler("BuyPackage", &PackagePopup::BuyPackage);
}

void PackagePopup::OnShown() {
    StorePopup::OnShown();
    const TimePackage package = Package();
    // Kept from the record on display, so BuyPackage orders the product the player was shown even
    // if the current package changes meanwhile.
    _pid = package.Pid;
    _txtTitle->SetText(XmlLocalization::GetValue(package.TitleKey));
    _TxtDiscount->SetText(XmlLocalization::Format(TEXT_TYPE::TIMEPACKAGE_SALE, package.Discount));
    _imgGoldIcon->sprite = PlayerInfo::Instance().GetItemIcon(package.Resource);
    // Follows the sprite, since the size is taken from the image just assigned.
    _imgGoldIcon->SetNativeSize();
    _txtGold->SetText(std::to_string(package.Gold));
    ShowItems(package.Rewards);
    _txtPrice->SetText(World::Current().Service<Store>().PriceText(_pid));
}

void PackagePopup::ShowItems(const std::vector<RewardInfo>& rewards) {
    const auto timed = std::ranges::count_if(rewards, [](const RewardInfo& reward) {
        return PlayerInfo::Instance().GetItemTime(reward.RewardId) > 0;
    });
    // Mixed means some rewards are timed and some are not. Of 4 rewards, 1 to 3 timed ones use the
    // two split grids, while 0 or 4 use the single grid. An empty list also counts as unmixed.
    const bool isMixed = timed > 0 && timed < std::ssize(rewards);
    _gridSingle->GetNode().SetActive(!isMixed);
    _gridValue->GetNode().SetActive(isMixed);
    _gridTime->GetNode().SetActive(isMixed);
    if (!isMixed) return _gridSingle->SetRewards(rewards);
    // Both grids receive the whole list; the type argument is what tells them apart.
    _gridValue->SetRewards(rewards, 0, ItemGrid::RewardType::Value);
    _gridTime->SetRewards(rewards, 0, ItemGrid::RewardType::Time);
}

// Only starts the purchase: nothing is credited and the popup is not closed here.
void PackagePopup::BuyPackage() {
    SoundManager::PlaySound(_soundButton);
    World::Current().Service<Store>().Buy(_pid);
}

void PopupCheerUpPackage::Declare(Declaration<PopupCheerUpPackage>& d) {
    d.Base<PackagePopup>();
}
GH_COMPONENT(PopupCheerUpPackage);

TimePackage PopupCheerUpPackage::Package() const {
    return PlayerInfo::GetCheerUpPackageInfo();
}

void PopupTimePackage::Declare(Declaration<PopupTimePackage>& d) {
    d.Base<PackagePopup>();
    d.Field("_txtTime", &PopupTimePackage::_txtTime);
}
GH_COMPONENT(PopupTimePackage);

TimePackage PopupTimePackage::Package() const {
    return PlayerInfo::Instance().GetCurrentTimePackage();
}

void PopupTimePackage::OnShown() {
    // The countdown runs on this copy, so a limit that changes while the popup is open does not
    // move it.
    _limitTime = PlayerInfo::Instance().TimePackageLimitTime();
    _txtTime->SetText(CountdownText(SecondsLeft(_limitTime)));
    PackagePopup::OnShown();
}

void PopupTimePackage::OnStep() {
    _txtTime->SetText(CountdownText(SecondsLeft(_limitTime)));
    // By name, so that the answer to a purchase made in the last second is not closed in its place.
    if (SecondsLeft(_limitTime) <= 0) UIManager::Instance().ClosePopup(UIScreens::POPUP_TIME_PACKAGE);
}

}  // namespace gh
