/*
 * Shows the gold pass's time left and a gauge of its keys. The gauge has its own tier and key
 * count in the profile, and FillGage moves these up to the real key count without spending a key
 * or changing the tier reached.
 */
#include "meta/gold_pass/gold_pass_icon.h"

#include <cmath>

#include "core/profile/player_info.h"
#include "core/ui/widgets/time_text.h"
#include "engine/base/numbers.h"
#include "engine/template/declaration.h"
#include "engine/text/text.h"
#include "meta/events/progress.h"
#include "meta/gold_pass/tiers.h"

namespace gh {

void GoldPassIcon::Declare(Declaration<GoldPassIcon>& d) {
    d.Base<RingButton>();
}
GH_COMPONENT(GoldPassIcon);

GoldPassIcon::GoldPassIcon() : RingButton(-140) {}

void GoldPassIcon::OnShown() {
    RingButton::OnShown();
    const PlayerInfo& player = PlayerInfo::Instance();
    SetGage(FillRatio(player.GoldPassGageDisplayKeyCount(), KeysToPass(player.GoldpassGageDisplayIndex())));
    SetTime();
}

void GoldPassIcon::SetTime() {
    // The button outlasts its season until the next arrival.
    _txtTime->SetText(CountdownText(std::max(SecondsLeft(PlayerInfo::Instance().GoldPassLimitTime()), 0)));
}

Routine GoldPassIcon::FillGage() {
    PlayerInfo& player = PlayerInfo::Instance();
    int tier = player.GoldpassGageDisplayIndex();
    int shown = player.GoldPassGageDisplayKeyCount();
    int keys = player.GoldPassKeyCount();
    // With 3 keys shown, 12 held and a goal of 5 at each tier, the gauge fills from 0.6 to 1, then
    // from 0 to 1, and ends at 2 of 5.
    while (shown < keys) {
        const int goal = KeysToPass(tier);
        const float from = FillRatio(shown, goal);
        const float to = FillRatio(keys, goal);
        co_await OverOneSecond([&](float share) { SetGage(std::lerp(from, to, share)); });
        // Keys equal to the goal go on to the next tier, which then starts empty.
        if (keys < goal) break;

        tier = Saturate(std::int64_t{tier} + 1);
        keys -= goal;
        shown = 0;
        co_await Seconds(0.5);
        SetGage(0);
        player.SetGoldPassGageDisplayKeyCount(0);
    }
    player.SetGoldPassGageDisplayKeyCount(keys);
    player.SetGoldpassGageDisplayIndex(tier);
}

}  // namespace gh
