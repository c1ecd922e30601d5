/*
 * Sells a continue, items or boosters for gold, and walks a player who declines the continue
 * through up to two further pages. One integer mode, kept in _extraValue, drives it all:
 * SetExtraValue stores it, lays out the offer and sets the price, and a purchase pays that price
 * and delivers by decoding the same mode. Declining moves the mode on page by page and ends in the
 * retry popup.
 */
#include "play/popups/popup_move_more.h"

#include "core/constants/constant_data.h"
#include "core/game/design_data.h"
#include "core/game/game_manager.h"
#include "core/profile/player_info.h"
#include "core/texts/xml_localization.h"
#include "core/ui/screens/ui_manager.h"
#include "core/ui/sound/sound_manager.h"
#include "engine/draw/drawables/image.h"
#include "engine/scene/world.h"
#include "engine/template/declaration.h"
#include "engine/text/text.h"
#include "play/hud/screen_game.h"
#include "play/popups/popup_retry.h"
#include "play/qel_stage_manager.h"

namespace gh {
namespace {

constexpr int kContinue = 0;
constexpr int kFirstItem = 1;
constexpr int kFirstBooster = 5;
// A booster's mode is 5 plus its index, and 8 more before a stage, so index 2 is 7 or 15. Booster
// modes must stay below 8 without the offset, or the remainder by 8 would no longer give them
// back.
constexpr int kBeforeStage = 8;  // added to a booster's mode
constexpr int kLossPage = 16;
constexpr int kRewardPage = 17;

constexpr int kPaidQuantity = 3;

// The gold pass adds one to what is delivered, not to what is paid: ShowGoodsOffer charges for
// three either way.
int Quantity() {
    return kPaidQuantity + (PlayerInfo::Instance().IsGoldPassEnabled() ? 1 : 0);
}

// The parameter's name carries the index counted from one, so item 0 logs BuyItem with the stage
// number under BuyItemStageNo1.
void LogPurchase(const std::string& event, int index) {
    const std::string stage = std::to_string(PlayerInfo::Instance().InGameStageNum());
    GameManager::Instance().LogEvent(event, {{event + "StageNo" + std::to_string(index + 1), stage}});
}

void DeliverItems(int index) {
    PlayerInfo& player = PlayerInfo::Instance();
    const auto item = static_cast<ITEM_TYPE>(index);
    // The sum is made in 64 bits, since a count near the top of int would overflow before Saturate
    // could act on it.
    player.SetItemCount(item, Saturate(std::int64_t{player.ItemCount(item)} + Quantity()));
    LogPurchase("BuyItem", index);
    if (const QelStageManager* manager = QelStageManager::Find(); manager && manager->Stage()) {
        manager->_ScreenGame().SetItemNum(index, player.ItemCount(item), true);
    }
}

void DeliverBoosters(int index) {
    PlayerInfo& player = PlayerInfo::Instance();
    const auto boost = static_cast<BOOST_TYPE>(index);
    player.SetBoostCount(boost, Saturate(std::int64_t{player.BoostCount(boost)} + Quantity()));
    // The retry popup has booster buttons of its own, so if one is open its count is brought up to
    // date as well.
    if (const Ref<PopupRetry> start = World::Current().FindComponent<PopupRetry>()) {
        start->SetBoostNum(index, player.BoostCount(boost), true);
    }
    LogPurchase("BuyBooster", index);
}

}  // namespace

void PopupMoveMore::OfferBooster(BOOST_TYPE boost, bool isBeforeStage) {
    const int mode = kFirstBooster + ToInt(boost) + (isBeforeStage ? kBeforeStage : 0);
    UIManager::Instance().ShowPopup(UIScreens::POPUP_MOVE_MORE, true, mode);
}

void PopupMoveMore::Declare(Declaration<PopupMoveMore>& d) {
    d.Base<GiveUpPopup>();
    d.Field("_coinGameObject", &PopupMoveMore::_coinGameObject);
    d.Field("_myCoinValueText", &PopupMoveMore::_myCoinValueText);
    d.Field("_offer", &PopupMoveMore::_offer);
    d.Field("_continueInfo", &PopupMoveMore::_continueInfo);
    d.Field("_titleImage", &PopupMoveMore::_titleImage);
    d.Field("_itemTitle", &PopupMoveMore::_itemTitle);
    d.Field("_itemExp", &PopupMoveMore::_itemExp);
    d.Field("_itemPriceValueText", &PopupMoveMore::_itemPriceValueText);
    d.Field("_textMul", &PopupMoveMore::_textMul);
    d.Field("_soundPurchase", &PopupMoveMore::_soundPurchase);
    d.Handler("OnClickMoveMoreButton", &PopupMoveMore::OnClickMoveMoreButton);
    d.Handler("OnClickShopBtn", &PopupMoveMore::OnClickShopBtn);
    d.Handler("OnClickExitButton", &PopupMoveMore::OnClickExitButton);
}
GH_COMPONENT(PopupMoveMore);

int PopupMoveMore::Offer() const {
    // The two further pages belong to the continue, so they give 0. For the rest the remainder
    // drops the offset: 5 and 13 both give 5, the first booster.
    return _extraValue >= kLossPage ? kContinue : _extraValue % kBeforeStage;
}

bool PopupMoveMore::IsBeforeStage() const {
    return _extraValue >= kBeforeStage && _extraValue < kLossPage;
}

void PopupMoveMore::OnShown() {
    for (const Ref<Text>& gold : _myCoinValueText)
        gold->SetText(std::to_string(PlayerInfo::Instance().Gold()));
}

void PopupMoveMore::SetExtraValue(int extra1, int) {
    // A negative mode is taken as the continue.
    _extraValue = std::max(extra1, kContinue);
    if (!IsBeforeStage()) ShowLevelBackground();
    ShowOnly(_coinGameObject, IsBeforeStage() ? 1 : 0);
    _continueInfo->SetActive(false);
    _offer->SetActive(true);
    _titleImage->sprite = DesignData::Instance().RetryPopupUISprite.at(Offer());
    _titleImage->SetNativeSize();
    _textMul->GetNode().SetActive(Offer() != kContinue);

    Offer() == kContinue ? ShowContinueOffer() : ShowGoodsOffer();
    _itemPriceValueText->SetText(std::to_string(_price));
    // A popup opened straight on a further page is first laid out as the continue, price included,
    // because the purchase button pays _price whatever page shows.
    if (extra1 >= kLossPage && !TurnToGiveUpPage(extra1)) StartRoutine(SkipEmptyPage());
}

Routine PopupMoveMore::SkipEmptyPage() {
    // By then this popup is on the stack, and can be closed before it is ever drawn.
    co_await EndOfFrame{};
    Close();
    OpenRetry();
}

void PopupMoveMore::ShowContinueOffer() {
    const std::vector<int>& prices = Design().MoveMorePrice();
    // The price moves one entry along with each continue bought and stays at the last: with three
    // prices, the fourth continue costs what the third did. The list needs at least one entry.
    _price = prices.at(std::min<std::size_t>(GameManager::Instance().MoveMoreNum, prices.size() - 1));
    _itemTitle->SetText(XmlLocalization::GetValue(TEXT_TYPE::IN_GAME_CONTINUE));
    _itemExp->SetText(XmlLocalization::GetValue(TEXT_TYPE::IN_GAME_CONTINUE_EXP));
}

void PopupMoveMore::ShowGoodsOffer() {
    PlayerInfo& player = PlayerInfo::Instance();
    // The table ids must run in the same order as the item and booster types, since Deliver uses
    // the same offsets: mode 2 is Hammer + 1 here and item 1 there.
    const int id = Offer() < kFirstBooster ? InGameTable::Hammer + Offer() - kFirstItem
                                           : InGameTable::Missile + Offer() - kFirstBooster;
    _price = Saturate(std::int64_t{player.GetItemPrice(id)} * kPaidQuantity);
    _textMul->SetText(TimesText(Quantity()));
    _itemTitle->SetText(XmlLocalization::GetValue(player.GetItemNameId(id)));
    _itemExp->SetText(XmlLocalization::GetValue(player.GetItemDescId(id)));
}

bool PopupMoveMore::TurnToGiveUpPage(int mode) {
    // On false the mode and both panels keep their state, so OnClickExitButton can go on to close
    // the popup.
    if (!(mode == kLossPage ? ShowLossList() : ShowRewardWithinReach())) return false;
    _extraValue = mode;
    _offer->SetActive(false);
    _continueInfo->SetActive(true);
    return true;
}

void PopupMoveMore::OnClickMoveMoreButton() {
    PlayerInfo& player = PlayerInfo::Instance();
    // Too little gold leads to the shop, and this popup stays open with its offer.
    if (player.Gold() < _price) {
        OnClickShopBtn();
    } else {
        Close();
        SoundManager::PlaySound(_soundPurchase);
        player.SetGold(Saturate(std::int64_t{player.Gold()} - _price));
        player.SetDisplayGold(player.Gold());
        Deliver();
    }
    player.CloudSave({.items = true});
}

void PopupMoveMore::Deliver() {
    // Tested from the highest offer down: 5 and above are boosters, 1 to 4 are items, and what
    // remains is the continue.
    if (Offer() >= kFirstBooster) return DeliverBoosters(Offer() - kFirstBooster);
    if (Offer() >= kFirstItem) return DeliverItems(Offer() - kFirstItem);
    ++GameManager::Instance().MoveMoreNum;
    if (FindStage()) QelStageManager::Instance().MoveMore();
}

void PopupMoveMore::OnClickShopBtn() {
    PlayClick();
    if (!IsBeforeStage()) {
        HideBanner();
        GameManager::Instance().ShowShopBanner = true;
    }
    UIManager::Instance().ShowPopup(UIScreens::POPUP_SHOP, true);
}

void PopupMoveMore::OnClickExitButton() {
    // A press turns one page at most: mode 0 goes to 16, and the next press goes from 16 to 17. An
    // empty page ends the walk, so with no losses to list the reward page is not tried.
    if (_extraValue == kContinue && TurnToGiveUpPage(kLossPage)) return PlayClick();
    if (_extraValue == kLossPage && TurnToGiveUpPage(kRewardPage)) return PlayClick();

    Close();
    if (Offer() == kContinue) return OpenRetry();
    const QelStageManager* manager = QelStageManager::Find();
    // Only a declined item resumes the item recommendation; a declined booster just closes the
    // popup.
    if (manager && Offer() < kFirstBooster) manager->_ScreenGame().ContinueRecommendItem();
}

bool PopupMoveMore::Backkey() {
    OnClickExitButton();
    return true;
}

}  // namespace gh
