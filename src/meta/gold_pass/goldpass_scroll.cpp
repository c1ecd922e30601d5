/*
 * Lays out the rows of the tier list at the tier reached and runs the effects that pass over
 * several rows. These effects are routines that tell the rows in _rows what to show and wait
 * between them.
 */
#include "meta/gold_pass/goldpass_scroll.h"

#include "core/profile/player_info.h"
#include "engine/template/declaration.h"
#include "meta/gold_pass/goldpass_scroll_item.h"
#include "meta/gold_pass/tiers.h"

namespace gh {
namespace {

constexpr double kSweepStep = 0.1;

}  // namespace

void GoldpassScroll::Declare(Declaration<GoldpassScroll>& d) {
    d.Base<ReusableScroll>();
}
GH_COMPONENT(GoldpassScroll);

int GoldpassScroll::GetMaxIndex() {
    return LastGoldPassTier() + 1;
}

void GoldpassScroll::OnShown() {
    // The rows are gathered first, since SetLocksRefreshable goes through _rows. That call also
    // turns the flag back on after a roll that was cut short.
    _rows = GetNode().GetAllInTree<GoldpassScrollItem>();
    SetLocksRefreshable(true);
    InitScrollData();
    ResetPosition();
    SetCurrentIndex(PlayerInfo::Instance().GoldpassDisplayIndex());
}

Routine GoldpassScroll::PurchaseSweep() {
    for (const Ref<GoldpassScrollItem>& row : _rows) {
        row->ShowPurchaseEffect();
        co_await Seconds(kSweepStep);
    }
    // The second round rereads the profile, which brings up the claim buttons that the effect
    // alone leaves hidden.
    co_await Seconds(1);
    for (const Ref<GoldpassScrollItem>& row : _rows) {
        row->RefreshIndex();
        co_await Seconds(kSweepStep);
    }
}

Routine GoldpassScroll::UnlockEffect(int unlockIndex, int lockIndex) {
    // The lock lies on the row after the tier reached: with tier 3 reached, on row 4.
    if (const Ref<GoldpassScrollItem> row = RowOf(unlockIndex + 1)) {
        row->ShowUnlockEffect();
        co_await Seconds(1);
    }
    SetLocksRefreshable(false);
    co_await RollOn(lockIndex - unlockIndex);
    SetLocksRefreshable(true);
    if (const Ref<GoldpassScrollItem> row = RowOf(lockIndex + 1)) {
        row->ShowLockEffect();
        co_await Seconds(1);
    }
    RefreshIndex();
}

// One row a second. The list takes a row's height off its position each time it moves its entries on.
Routine GoldpassScroll::RollOn(int rows) {
    const float end = ScrollContentHeight() - ViewPortHeight();
    // The way still to go is counted in left, as the position can jump back by a row during the
    // roll.
    for (float left = static_cast<float>(rows) * RowPitch(); left > 0;) {
        const float step = std::min(RowPitch() * DeltaTime(), left);
        const float y = std::min(GetNode().AnchoredPosition().y + step, end);
        GetNode().SetAnchoredPosition({0, y});
        if (y >= end) co_return;
        left -= step;
        co_await NextFrame{};
    }
}

Ref<GoldpassScrollItem> GoldpassScroll::RowOf(int tier) const {
    // The first of _rows stands for currentIndex(), so with 4 there, tier 6 is slot 2.
    const int slot = tier - currentIndex();
    return slot >= 0 && slot < std::ssize(_rows) ? _rows[slot] : nullptr;
}

void GoldpassScroll::SetLocksRefreshable(bool isRefreshable) {
    for (const Ref<GoldpassScrollItem>& row : _rows) row->IsLockRefreshAble = isRefreshable;
}

}  // namespace gh
