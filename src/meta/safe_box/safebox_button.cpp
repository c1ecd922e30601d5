/*
 * Feeds the gauge of GageButton with the safe box's amounts and rewrites the label at each step.
 * The amounts live in PlayerInfo; this class keeps no copy.
 */
#include "meta/safe_box/safebox_button.h"

#include "core/profile/player_info.h"
#include "core/texts/xml_localization.h"
#include "core/ui/widgets/time_text.h"
#include "engine/template/declaration.h"
#include "engine/text/text.h"
#include "meta/events/progress.h"

namespace gh {

void SafeboxButton::Declare(Declaration<SafeboxButton>& d) {
    d.Base<RingButton>();
}
GH_COMPONENT(SafeboxButton);

void SafeboxButton::OnStep() {
    const int limit = PlayerInfo::Instance().SafeboxLimitTime();
    // Without a limit the label tells the filling, or that the box is full; with one it counts
    // down.
    if (limit == 0) {
        _txtTime->SetText(Value() >= Max() ? XmlLocalization::GetValue(TEXT_TYPE::SAFEBOX_FULL)
                                           : ProgressText(Value(), Max()));
        return;
    }
    const int left = SecondsLeft(limit);
    _txtTime->SetText(CountdownText(left));
    if (left <= 0) GetNode().SetActive(false);
}

// Kept apart from the real gold, so the shown amount can lag behind until IncreaseIndex sets it
// equal to Value().
int SafeboxButton::DisplayValue() const {
    return PlayerInfo::Instance().SafeboxDisplayGold;
}

void SafeboxButton::SetDisplayValue(int value) {
    PlayerInfo::Instance().SafeboxDisplayGold = value;
}

int SafeboxButton::Value() const {
    return PlayerInfo::Instance().SafeboxGold();
}

int SafeboxButton::Max() const {
    return PlayerInfo::Instance().GetCurrentSafeboxData().MaxGold;
}

}  // namespace gh
