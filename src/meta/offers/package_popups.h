/*
 * Declares a shared base for discount popups and its two final variants, one for a fixed offer and
 * one with a time limit. The variants differ mainly in the record that Package returns.
 */
#pragma once

#include <string>

#include "core/tables/offer_tables.h"
#include "meta/shop/store_popup.h"

namespace gh {

class Image;
class ItemGrid;
class Text;

// One package at a discount.
class PackagePopup : public StorePopup {
public:
    static void Declare(Declaration<PackagePopup>& d);
    void BuyPackage();

protected:
    void OnShown() override;
    // Asked once per showing, from OnShown, so later changes to the offer do not reach an open
    // popup.
    virtual TimePackage Package() const = 0;

private:
    void ShowItems(const std::vector<RewardInfo>& rewards);

    Ref<Text> _txtTitle;
    Ref<Text> _TxtDiscount;
    Ref<Text> _txtPrice;
    Ref<Image> _imgGoldIcon;
    Ref<Text> _txtGold;
    Ref<ItemGrid> _gridSingle;
    Ref<ItemGrid> _gridValue;
    Ref<ItemGrid> _gridTime;

    // Empty until OnShown has run, so BuyPackage must not be called before that.
    std::string _pid;
};

class PopupCheerUpPackage final : public PackagePopup {
public:
    static void Declare(Declaration<PopupCheerUpPackage>& d);

private:
    TimePackage Package() const override;
};

// Closes when the offer runs out.
class PopupTimePackage final : public PackagePopup {
public:
    static void Declare(Declaration<PopupTimePackage>& d);

private:
    void OnShown() override;
    void OnStep() override;
    TimePackage Package() const override;

    Ref<Text> _txtTime;
    int _limitTime = 0;
};

}  // namespace gh
