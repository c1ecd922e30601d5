/*
 * Builds the shop's two pages from the rows of GameManager: the featured panels are filled once at
 * creation, the full list is instantiated bit by bit. SetExtraValue switches between the pages and
 * completes the list before showing it. _madeCards is the common cursor: the routine and
 * SetExtraValue both advance it through MakeCards, so no row gets two cards, whichever comes
 * first.
 */
#include "meta/shop/popup_shop.h"

#include <array>
#include <limits>

#include "core/game/game_manager.h"
#include "core/profile/player_info.h"
#include "core/texts/xml_localization.h"
#include "core/ui/rewards/item_grid.h"
#include "core/ui/sound/sound_manager.h"
#include "engine/draw/drawables/image.h"
#include "engine/template/declaration.h"
#include "engine/text/text.h"
#include "platform/outside/store.h"
#include "services/admob_manager.h"

namespace gh {
namespace {

// The position here is the slot in _panelShop0: the row with Id 6 goes to slot 1.
constexpr std::array kFeaturedIds{5, 6, 12};
constexpr int kBigCard = 1;
constexpr int kItemsInRow = 4;
// The whole list is made while the featured three show, so that its cards do not all fall in one frame.
constexpr int kCardsAFrame = 2;

}  // namespace

// The optional fields are null on a card whose template lacks them, hence the checks in SetData.
void ShopItemPanel::Declare(Declaration<ShopItemPanel>& d) {
    d.Field("_goBand", &ShopItemPanel::_goBand);
    d.Optional("_txtPackageName", &ShopItemPanel::_txtPackageName);
    d.Field("_txtPrice", &ShopItemPanel::_txtPrice);
    d.Field("_imgGoldIcon", &ShopItemPanel::_imgGoldIcon);
    d.Field("_txtGoldNum", &ShopItemPanel::_txtGoldNum);
    d.Optional("_gridSingle", &ShopItemPanel::_gridSingle);
    d.Optional("_gridValue", &ShopItemPanel::_gridValue);
    d.Optional("_gridTime", &ShopItemPanel::_gridTime);
    d.Field("_soundButton", &ShopItemPanel::_soundButton);
    d.Handler("Purchase", &ShopItemPanel::Purchase);
}
GH_COMPONENT(ShopItemPanel);

void ShopItemPanel::SetData(const DesignTables::ShopData& row) {
    _pid = row.Pid;
    _goBand->SetActive(row.BandType != -1);
    _txtPrice->SetText(World::Current().Service<Store>().PriceText(row.Pid));
    _txtGoldNum->SetText(std::to_string(row.Gold));
    // Without an icon the card keeps the sprite it had.
    if (const Sprite heap = PlayerInfo::Instance().GetItemIcon(row.GoldIconId)) _imgGoldIcon->sprite = heap;
    if (_txtPackageName)
        _txtPackageName->SetText(row.NameKey >= 1 ? XmlLocalization::GetValue(row.NameKey) : "");
    // Stands for all three grids: a card that has _gridSingle must have the other two, which
    // ShowItems uses unchecked.
    if (_gridSingle) ShowItems(row.Rewards);
}

void ShopItemPanel::ShowItems(const std::vector<RewardInfo>& rewards) {
    // Four rewards still fit the single grid; a fifth switches to the other two, which both
    // receive the whole list.
    const bool isOneRow = std::ssize(rewards) <= kItemsInRow;
    _gridSingle->GetNode().SetActive(isOneRow);
    _gridValue->GetNode().SetActive(!isOneRow);
    _gridTime->GetNode().SetActive(!isOneRow);
    if (isOneRow) return _gridSingle->SetRewards(rewards);
    _gridValue->SetRewards(rewards);
    _gridTime->SetRewards(rewards, kItemsInRow);
}

void ShopItemPanel::Purchase() {
    SoundManager::PlaySound(_soundButton);
    // The id is empty until SetData has run; a press before that only makes the sound.
    if (!_pid.empty()) World::Current().Service<Store>().Buy(_pid);
}

void PopupShop::Declare(Declaration<PopupShop>& d) {
    d.Base<StorePopup>();
    d.Field("_prefShopBig", &PopupShop::_prefShopBig);
    d.Field("_prefShopSmall", &PopupShop::_prefShopSmall);
    d.Field("_goShop0", &PopupShop::_goShop0);
    d.Field("_goShop1", &PopupShop::_goShop1);
    d.Field("_panelShop0", &PopupShop::_panelShop0);
    d.Field("_panelParents", &PopupShop::_panelParents);
    d.Handler("ShowAllShop", &PopupShop::ShowAllShop);
}
GH_COMPONENT(PopupShop);

void PopupShop::SetShopButton() {
    SoundManager::PlaySound(_soundButton);
    GameManager& game = GameManager::Instance();
    // Rows are matched by Id, not by position, so the table may be reordered freely. A featured Id
    // without a row leaves its panel as it was.
    for (int i = 0; i < game.GetShopDataCount(); ++i) {
        const GameManager::ShopData& row = game.GetShopData(i);
        for (std::size_t slot = 0; slot < kFeaturedIds.size(); ++slot) {
            if (row.Id == kFeaturedIds[slot]) _panelShop0.at(slot)->SetData(row);
        }
    }
}

bool PopupShop::MakeCards(int count) {
    GameManager& game = GameManager::Instance();
    // Goes on where the last call stopped. With 7 rows and 2 cards a call, four calls make 2, 2, 2
    // and 1, and the fourth returns false, which ends the routine.
    for (; _madeCards < game.GetShopDataCount() && count > 0; ++_madeCards, --count) {
        const GameManager::ShopData& row = game.GetShopData(_madeCards);
        const Template& card = row.Type == kBigCard ? _prefShopBig : _prefShopSmall;
        card.Instantiate<ShopItemPanel>(_panelParents.Get())->SetData(row);
    }
    return _madeCards < game.GetShopDataCount();
}

Routine PopupShop::MakeCardsAFewAFrame() {
    while (MakeCards(kCardsAFrame)) co_await NextFrame();
}

void PopupShop::OnShown() {
    StorePopup::OnShown();
    SetExtraValue(0, 0);
    // A count of 0 makes nothing and only asks whether cards are missing, so a shop whose list is
    // complete starts no routine.
    if (MakeCards(0)) StartRoutine(MakeCardsAFewAFrame());
}

void PopupShop::SetExtraValue(int extra1, int /*extra2*/) {
    // Makes all the remaining cards at once. A routine still under way then finds nothing left and
    // ends.
    if (extra1 == 1) MakeCards(std::numeric_limits<int>::max());
    _goShop0->SetActive(extra1 == 0);
    _goShop1->SetActive(extra1 == 1);
}

void PopupShop::ShowAllShop() {
    SoundManager::PlaySound(_soundButton);
    SetExtraValue(1, 0);
}

void PopupShop::CloseWithoutSound() {
    // The flag is cleared as it is read, so the banner is brought back once per hiding.
    StorePopup::CloseWithoutSound();
    // The continue popup hid the banner to make room for the shop.
    if (std::exchange(GameManager::Instance().ShowShopBanner, false))
        AdmobManager::Instance().BannerView(true);
}

}  // namespace gh
