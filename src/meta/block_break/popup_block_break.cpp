/*
 * Shows the current mission's progress and reward, and gives the event's end to the base class,
 * which draws the countdown and closes the popup. The figures are read once in OnShown, so a later
 * change needs another call to SetGage.
 */
#include "meta/block_break/popup_block_break.h"

#include "core/game/game_manager.h"
#include "core/profile/player_info.h"
#include "core/ui/rewards/reward_icon.h"
#include "engine/draw/drawables/image.h"
#include "engine/template/declaration.h"
#include "engine/text/text.h"
#include "meta/events/progress.h"
#include "meta/help/popup_help.h"

namespace gh {

void PopupBlockBreak::Declare(Declaration<PopupBlockBreak>& d) {
    d.Base<EventPopup>();
    d.Field("_rewardIcon", &PopupBlockBreak::_rewardIcon);
    d.Field("_txtGage", &PopupBlockBreak::_txtGage);
    d.Field("_imgGage", &PopupBlockBreak::_imgGage);
    d.Handler("ShowHelp", &PopupBlockBreak::ShowHelp);
}
GH_COMPONENT(PopupBlockBreak);

void PopupBlockBreak::OnShown() {
    EventPopup::OnShown();
    const PlayerInfo& player = PlayerInfo::Instance();
    const auto mission = GameManager::Instance().GetBlockBreakMissionData(player.BlockBreakIndex());
    // Uses the points earned, not the displayed count that the main screen's button animates, so
    // the popup can be ahead of that ring.
    SetGage(player.BlockBreakMissionCount(), mission.count);
    _rewardIcon->SetReward(mission.Reward);
}

// EventPopup asks for this on each step, so a changed limit takes effect without reopening.
std::optional<std::int64_t> PopupBlockBreak::Deadline() const {
    return PlayerInfo::Instance().BlockBreakLimitTime();
}

void PopupBlockBreak::SetGage(int value, int maxValue) {
    _imgGage->fillAmount = FillRatio(value, maxValue);
    _txtGage->SetText(ProgressText(value, maxValue));
}

void PopupBlockBreak::ShowHelp() {
    OpenHelp(HelpType::BlockBreak);
}

}  // namespace gh
