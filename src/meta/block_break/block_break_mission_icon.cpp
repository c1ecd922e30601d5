/*
 * Runs the event button's countdown and fills its ring from the points last shown to the points
 * earned. FillGage moves the displayed count frame by frame, and PayMission hands out the reward
 * and moves on to the next mission when the ring is full. Both read the mission through the stored
 * index, so the same loop carries on with the new goal after a payment.
 */
#include "meta/block_break/block_break_mission_icon.h"

#include "core/game/game_manager.h"
#include "core/profile/player_info.h"
#include "core/ui/widgets/time_text.h"
#include "engine/template/declaration.h"
#include "engine/text/text.h"
#include "meta/events/progress.h"
#include "meta/main_screen/screen_main.h"

namespace gh {
namespace {

GameManager::BlockBreakMissionData CurrentMission() {
    return GameManager::Instance().GetBlockBreakMissionData(PlayerInfo::Instance().BlockBreakIndex());
}

}  // namespace

void BlockBreakMissionIcon::Declare(Declaration<BlockBreakMissionIcon>& d) {
    d.Base<RingButton>();
    d.Optional("_screenMain", &BlockBreakMissionIcon::_screenMain);
}
GH_COMPONENT(BlockBreakMissionIcon);

BlockBreakMissionIcon::BlockBreakMissionIcon() : RingButton(200) {}

void BlockBreakMissionIcon::OnShown() {
    RingButton::OnShown();
    if (!_screenMain) _screenMain = GetNode().GetInParents<ScreenMain>();
    // Starts from the displayed count, not the earned one, so that FillGage has the difference
    // left to animate.
    SetGage(FillRatio(PlayerInfo::Instance().BlockBreakMissionDisplayCount(), CurrentMission().count));
    _txtTime->SetText(CountdownText(SecondsLeft(PlayerInfo::Instance().BlockBreakLimitTime())));
}

void BlockBreakMissionIcon::SetTime() {
    const int left = SecondsLeft(PlayerInfo::Instance().BlockBreakLimitTime());
    _txtTime->SetText(CountdownText(left));
    if (left <= 0) GetNode().SetActive(false);
}

Routine BlockBreakMissionIcon::FillGage() {
    PlayerInfo& player = PlayerInfo::Instance();
    while (player.BlockBreakMissionDisplayCount() < player.BlockBreakMissionCount()) {
        const int goal = CurrentMission().count;
        // A goal of 330 at 0.02 seconds a frame moves 6 points, so a full ring takes about a
        // second. A goal of 30 would give 0 and stall, hence the minimum of 1.
        const auto step = std::max<std::int64_t>(static_cast<std::int64_t>(DeltaTime() * double(goal)), 1);
        const int shown = std::min(Saturate(player.BlockBreakMissionDisplayCount() + step),
                                   player.BlockBreakMissionCount());
        SetGage(FillRatio(shown, goal));

        // A full gauge is never stored unpaid: cut short here, the next arrival still finds points to show.
        const bool isDone =
            shown >= goal && player.BlockBreakIndex() < GameManager::Instance().GetBlockBreakMissionCount();
        if (!isDone) player.SetBlockBreakMissionDisplayCount(shown);
        co_await NextFrame{};
        // Paid one frame after the full ring was set, so that it can be seen.
        if (isDone) PayMission();
    }
}

void BlockBreakMissionIcon::PayMission() {
    PlayerInfo& player = PlayerInfo::Instance();
    // Taken before the index moves, because CurrentMission then gives the next mission.
    const GameManager::BlockBreakMissionData mission = CurrentMission();
    // A cloud save may have replaced the progress in the frame between.
    if (player.BlockBreakMissionCount() < mission.count) return;
    player.SetBlockBreakIndex(player.BlockBreakIndex() + 1);
    // The surplus counts for the next mission: 130 points against a goal of 100 leave 30, and the
    // ring climbs to them from 0.
    player.SetBlockBreakMissionCount(player.BlockBreakMissionCount() - mission.count);
    player.SetBlockBreakMissionDisplayCount(0);
    _screenMain->SetReward(mission.Reward, true);
    SetGage(0);
}

}  // namespace gh
