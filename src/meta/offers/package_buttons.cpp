/*
 * Lets the two package buttons switch themselves off by checking the player's offer state on each
 * step. Neither turns itself on; the main screen does that when it refreshes its packages.
 */
#include "meta/offers/package_buttons.h"

#include "core/profile/player_info.h"
#include "core/ui/widgets/time_text.h"
#include "engine/template/declaration.h"
#include "engine/text/text.h"
#include "meta/events/progress.h"

namespace gh {

GH_COMPONENT(CheerUpPackageButton);

void CheerUpPackageButton::OnStep() {
    if (!PlayerInfo::Instance().IsCheerUpPackageEnabled()) GetNode().SetActive(false);
}

void TimePackageButton::Declare(Declaration<TimePackageButton>& d) {
    d.Field("_txtTime", &TimePackageButton::_txtTime);
}
GH_COMPONENT(TimePackageButton);

void TimePackageButton::OnShown() {
    _limitTime = PlayerInfo::Instance().TimePackageLimitTime();
    // Run at once, so that the text is right from the start and a lapsed offer hides without
    // waiting for a step.
    OnStep();
}

void TimePackageButton::OnStep() {
    // A count of exactly 0 is still displayed; the button goes when it falls below.
    const int left = SecondsLeft(_limitTime);
    _txtTime->SetText(CountdownText(left));
    // No limit: the offer was bought while the room was being edited, and so never presented.
    if (left < 0 || _limitTime == PlayerInfo::kNoTimePackage ||
        !PlayerInfo::Instance().IsTimePackageButtonVisible) {
        GetNode().SetActive(false);
    }
}

}  // namespace gh
