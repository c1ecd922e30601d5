/*
 * Keeps an event popup's countdown up to date and closes the popup when its deadline has passed.
 * OnStep asks the subclass for the deadline, and one without a deadline stays open with its timer
 * hidden. The back key goes to an open tooltip before it reaches the screen.
 */
#include "meta/events/event_popup.h"

#include "core/ui/rewards/reward_box_info_panel.h"
#include "core/ui/sound/sound_manager.h"
#include "core/ui/widgets/time_text.h"
#include "engine/template/declaration.h"
#include "engine/text/text.h"
#include "meta/events/progress.h"
#include "meta/help/popup_help.h"

namespace gh {

void EventPopup::Declare(Declaration<EventPopup>& d) {
    d.Base<UIScreen>();
    d.Optional("_rewardBoxInfoPanel", &EventPopup::_rewardBoxInfoPanel);
    d.Optional("_goTime", &EventPopup::_goTime);
    d.Optional("_txtTime", &EventPopup::_txtTime);
}

bool EventPopup::Backkey() {
    return CloseTooltip() || UIScreen::Backkey();
}

void EventPopup::OnShown() {
    CloseTooltip();
    SetTime();
}

void EventPopup::OnStep() {
    SetTime();
    const std::optional<std::int64_t> deadline = Deadline();
    // Close takes whichever popup is on top, so this one waits its turn.
    if (deadline && SecondsLeft(*deadline) <= 0 && IsOnTop()) Close();
}

void EventPopup::SetTime() {
    const std::optional<std::int64_t> deadline = Deadline();
    if (_goTime) _goTime->SetActive(deadline.has_value());
    // A popup that waits below another after its deadline shows zero, not a negative time. One
    // with a deadline needs _txtTime in its template.
    if (deadline) _txtTime->SetText(CountdownText(std::max(SecondsLeft(*deadline), 0)));
}

bool EventPopup::CloseTooltip() {
    // False lets Backkey pass the key on to UIScreen.
    if (!_rewardBoxInfoPanel || !_rewardBoxInfoPanel->GetNode().IsActive()) return false;
    _rewardBoxInfoPanel->Close();
    return true;
}

void EventPopup::OpenHelp(HelpType page, bool isSwap) {
    PlayClick();
    PopupHelp::Show(page, isSwap);
}

void EventPopup::PlayClick() const {
    SoundManager::PlaySound(_soundButton);
}

}  // namespace gh
