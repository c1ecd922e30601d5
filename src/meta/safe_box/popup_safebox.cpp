/*
 * Fills the popup from the player's safe box each time it is shown, and passes purchases and
 * refund questions on to the Store. The amounts, the gauge and the buy button are set once per
 * showing, whereas the deadline is fetched again at each call.
 */
#include "meta/safe_box/popup_safebox.h"

#include "core/game/game_manager.h"
#include "core/profile/player_info.h"
#include "core/texts/xml_localization.h"
#include "engine/draw/drawables/image.h"
#include "engine/template/declaration.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "meta/events/progress.h"
#include "meta/help/popup_help.h"
#include "platform/outside/store.h"

namespace gh {
namespace {

// 64 bits wide, so that the products below are computed in 64 bits too.
constexpr std::int64_t kPercentToBuy = 60;

}  // namespace

void PopupSafebox::Declare(Declaration<PopupSafebox>& d) {
    d.Base<EventPopup>();
    d.Field("_txtTitle", &PopupSafebox::_txtTitle);
    d.Field("_goBtnRefundRetail", &PopupSafebox::_goBtnRefundRetail);
    d.Field("_txtNum", &PopupSafebox::_txtNum);
    d.Field("_iconNormal", &PopupSafebox::_iconNormal);
    d.Field("_iconFull", &PopupSafebox::_iconFull);
    d.Field("_txtNumHarf", &PopupSafebox::_txtNumHarf);
    d.Field("_txtNumMax", &PopupSafebox::_txtNumMax);
    d.Field("_imgGage", &PopupSafebox::_imgGage);
    d.Field("_btnBuy", &PopupSafebox::_btnBuy);
    d.Field("_txtBuyPrice", &PopupSafebox::_txtBuyPrice);
    d.Handler("Buy", &PopupSafebox::Buy);
    d.Handler("ShowHelp", &PopupSafebox::ShowHelp);
    d.Handler("ShowRefundDetail", &PopupSafebox::ShowRefundDetail);
}
GH_COMPONENT(PopupSafebox);

void PopupSafebox::OnShown() {
    EventPopup::OnShown();
    const SafeboxData box = PlayerInfo::Instance().GetCurrentSafeboxData();
    const int gold = PlayerInfo::Instance().SafeboxGold();
    _goBtnRefundRetail->SetActive(GameManager::Instance().IsKor());
    _txtTitle->SetText(XmlLocalization::GetValue(box.Title));
    _txtNum->SetText(std::to_string(gold));
    // The least amount that can be bought: a box for 5000 shows 5000 * 60 / 100 = 3000. The
    // division rounds down.
    _txtNumHarf->SetText(std::to_string(box.MaxGold * kPercentToBuy / 100));
    _txtNumMax->SetText(std::to_string(box.MaxGold));
    _imgGage->fillAmount = FillRatio(gold, box.MaxGold);
    // Exactly one of the two icons is on; a box at or above its maximum counts as full.
    _iconNormal->SetActive(gold < box.MaxGold);
    _iconFull->SetActive(gold >= box.MaxGold);
    // Compares products instead of dividing, so nothing is rounded. With a maximum of 5000, 2999
    // gold gives 299900 against 300000 and the button stays off; 3000 turns it on. Widening gold
    // first keeps the multiplication from overflowing an int.
    _btnBuy->SetInteractable(std::int64_t{gold} * 100 >= box.MaxGold * kPercentToBuy);
    _txtBuyPrice->SetPlainText(World::Current().Service<Store>().PriceText(box.Pid));
}

// Read anew each frame, so that a box that has just been bought cannot be bought again, empty.
std::optional<std::int64_t> PopupSafebox::Deadline() const {
    const int limit = PlayerInfo::Instance().SafeboxLimitTime();
    // A limit of 0 stands for no deadline, not for one that has passed.
    if (limit == 0) return std::nullopt;
    return limit;
}

void PopupSafebox::Buy() {
    PlayClick();
    World::Current().Service<Store>().Buy(PlayerInfo::Instance().GetCurrentSafeboxData().Pid);
}

void PopupSafebox::ShowHelp() {
    OpenHelp(HelpType::SafeBox);
}

void PopupSafebox::ShowRefundDetail() {
    PlayClick();
    World::Current().Service<Store>().OpenRefundPage();
}

}  // namespace gh
