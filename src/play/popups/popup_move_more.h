#pragma once

#include "core/constants/enums.h"
#include "play/popups/widgets/give_up_popup.h"

namespace gh {

// Sells five more moves, items or boosters for gold. extra1 is the mode: 0 the continue, 16 and 17 its two
// further pages, 1 to 4 an item, 5 to 7 a booster for a retry, 13 to 15 a booster before a stage.
class PopupMoveMore final : public GiveUpPopup {
public:
    static void OfferBooster(BOOST_TYPE boost, bool isBeforeStage);

    static void Declare(Declaration<PopupMoveMore>& d);
    void SetExtraValue(int extra1, int extra2) override;
    bool Backkey() override;

private:
    void OnShown() override;
    void ShowContinueOffer();
    void ShowGoodsOffer();
    // False when that page has nothing to show.
    bool TurnToGiveUpPage(int mode);
    Routine SkipEmptyPage();

    void OnClickMoveMoreButton();
    void OnClickShopBtn();
    void OnClickExitButton();
    void Deliver();

    // 0 for the continue, then the items and the boosters.
    int Offer() const;
    bool IsBeforeStage() const;

    std::vector<Ref<Node>> _coinGameObject;  // during a stage, before one
    std::vector<Ref<Text>> _myCoinValueText;
    Ref<Node> _offer, _continueInfo;
    Ref<Image> _titleImage;
    Ref<Text> _itemTitle, _itemExp, _itemPriceValueText, _textMul;
    AudioClip _soundPurchase;

    int _price = 0;
    int _extraValue = 0;
};

}  // namespace gh
