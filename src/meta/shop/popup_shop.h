#pragma once

#include <string>
#include <vector>

#include "core/tables/design_tables.h"
#include "engine/template/template.h"
#include "meta/shop/store_popup.h"

namespace gh {

class Image;
class ItemGrid;
class Text;

// One package's card. A small card has no name and no grids.
class ShopItemPanel final : public Component {
public:
    static void Declare(Declaration<ShopItemPanel>& d);

    void SetData(const DesignTables::ShopData& row);
    void Purchase();

private:
    void ShowItems(const std::vector<RewardInfo>& rewards);

    Ref<Node> _goBand;
    Ref<Text> _txtPackageName;
    Ref<Text> _txtPrice;
    Ref<Image> _imgGoldIcon;
    Ref<Text> _txtGoldNum;
    Ref<ItemGrid> _gridSingle;
    Ref<ItemGrid> _gridValue;
    Ref<ItemGrid> _gridTime;
    AudioClip _soundButton;

    std::string _pid;
};

// The packages of "Data/Market". extra1 is the page: 0 the featured three, 1 all of them. The cards of all
// of them are made over the first frames, or at once when that page is shown.
class PopupShop final : public StorePopup {
public:
    static void Declare(Declaration<PopupShop>& d);

    void SetExtraValue(int extra1, int extra2) override;
    void CloseWithoutSound() override;
    void ShowAllShop();

private:
    void OnCreated() override { SetShopButton(); }
    void OnShown() override;
    void SetShopButton();
    // Makes up to `count` more cards of the whole list. True while some are still to be made.
    bool MakeCards(int count);
    Routine MakeCardsAFewAFrame();

    Template _prefShopBig;
    Template _prefShopSmall;
    Ref<Node> _goShop0;
    Ref<Node> _goShop1;
    std::vector<Ref<ShopItemPanel>> _panelShop0;
    Ref<Node> _panelParents;
    int _madeCards = 0;
};

}  // namespace gh
