/*
 * Sends the player to the store for a review and keeps the count of such requests, which a click
 * sets to kNeverAskAgain.
 */
#include "core/ui/dialogs/popup_review.h"

#include "core/profile/player_info.h"
#include "core/ui/dialogs/popup_alert.h"
#include "core/ui/dialogs/store_page.h"
#include "engine/base/numbers.h"
#include "engine/template/declaration.h"

namespace gh {
namespace {

constexpr int kNeverAskAgain = 2;

}  // namespace

void PopupReview::Declare(Declaration<PopupReview>& d) {
    d.Base<UIScreen>();
    d.Handler("OnClick", &PopupReview::OnClick);
}
GH_COMPONENT(PopupReview);

void PopupReview::SetExtraValue(int extra1, int) {
    PlayerInfo& player = PlayerInfo::Instance();
    // The sum is made in 64 bits, so a count at the top of int cannot overflow before Saturate
    // narrows it.
    if (extra1 == 1) player.SetReviewVisibleCount(Saturate(std::int64_t{player.ReviewVisibleCount()} + 1));
}

void PopupReview::OnClick() {
    OpenOwnStorePage();
    // Closing takes away the popup on top, so it has to come before the thanks are shown.
    Close();
    PlayerInfo::Instance().SetReviewVisibleCount(kNeverAskAgain);
    PopupAlert::Show(PopupAlert::PopupType::ReviewThanks);
}

}  // namespace gh
