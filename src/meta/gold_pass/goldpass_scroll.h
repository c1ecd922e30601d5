#pragma once

#include "core/ui/widgets/reusable_scroll.h"

namespace gh {

class GoldpassScrollItem;

// The list of tiers. It opens at the one reached.
class GoldpassScroll final : public ReusableScroll {
public:
    static void Declare(Declaration<GoldpassScroll>& d);

    int GetMaxIndex() override;
    // Takes the locks off the special column, row by row.
    void ShowPuchaseEffect() { StartRoutine(PurchaseSweep()); }
    // Opens the lock after the tier `unlockIndex`, rolls on, and shuts it after the tier `lockIndex`.
    Routine UnlockEffect(int unlockIndex, int lockIndex);

private:
    void OnShown() override;
    Routine PurchaseSweep();
    Routine RollOn(int rows);
    // None while that tier is not on the list.
    Ref<GoldpassScrollItem> RowOf(int tier) const;
    void SetLocksRefreshable(bool isRefreshable);

    std::vector<Ref<GoldpassScrollItem>> _rows;
};

}  // namespace gh
