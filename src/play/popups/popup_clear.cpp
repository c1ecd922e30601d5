/*
 * Pays for a won stage, reports the win to the analytics, and then hands over to the stage.
 * SetExtraValue does the paying and saving, OnStarted the counting and reporting, and
 * ShowAnimation the timed close. The reports read the player's stage number after it has advanced,
 * so they depend on that having happened first.
 */
#include "play/popups/popup_clear.h"

#include "core/constants/deployment.h"
#include "core/game/game_manager.h"
#include "core/profile/player_info.h"
#include "core/ui/sound/sound_manager.h"
#include "engine/scene/world.h"
#include "engine/template/declaration.h"
#include "play/popups/rules/stage_rewards.h"
#include "turn/qel_stage.h"

namespace gh {
namespace {

// One win worth reporting. The name goes to the game's event log in every case; isAppEvent adds
// the app event service, and attribution adds a token unless it is nullopt. "Lv100" thus gets the
// log and a token, "Lv300" just the log.
struct ClearMilestone {
    int count;
    std::string_view name;
    bool isAppEvent;
    std::optional<Milestone> attribution;
};

// At that stage.
constexpr ClearMilestone kStageMilestones[] = {
    {10, "Lv10", true, Milestone::Stage10}, {30, "Lv30", true, Milestone::Stage30},
    {50, "Lv50", true, Milestone::Stage50}, {100, "Lv100", false, Milestone::Stage100},
    {300, "Lv300", false, std::nullopt},    {500, "Lv500", false, std::nullopt},
};
// At every so many wins.
constexpr ClearMilestone kPlayMilestones[] = {
    {5, "Play5", true, Milestone::Play5},
    {10, "Play10", true, Milestone::Play10},
    {20, "Play20", true, Milestone::Play20},
};

void Report(const ClearMilestone& milestone) {
    GameManager& game = GameManager::Instance();
    game.LogEvent(milestone.name);
    if (milestone.isAppEvent) World::Current().Service<AppEvents>().LogAppEvent(milestone.name);
    if (milestone.attribution) game.AdjustLogEvent(AttributionToken(*milestone.attribution));
}

}  // namespace

void PopupClear::Declare(Declaration<PopupClear>& d) {
    d.Base<UIScreen>();
    d.Field("_acStar", &PopupClear::_acStar);
}
GH_COMPONENT(PopupClear);

void PopupClear::SetExtraValue(int, int) {
    SoundManager::PlaySound(_acStar);
    // A level test pays nothing. The grant comes before the save, so that what it changed is there
    // to be saved.
    if (!IsLevelTest()) GrantStageClear(RedBlocksDestroyed());
    PlayerInfo::Instance().CloudSave({.items = true, .others = true});
}

void PopupClear::OnStarted() {
    GameManager& game = GameManager::Instance();
    PlayerInfo& player = PlayerInfo::Instance();
    // The sum is made in 64 bits and then brought back into range, so a full counter stays at its
    // limit and does not overflow.
    player.SetPlayCount(Saturate(std::int64_t{player.PlayCount()} + 1));

    // The player has moved on already, so this counts the stage just won from 1.
    const int stage = player.InGameStageNum();
    for (const char* event : {"StageResult", "StageResult2"}) {
        game.LogEvent(event, {{"StageSuccess", std::to_string(stage)}});
    }
    // The stored flag keeps this to one report, even if the first stage is won again.
    if (stage == 1 && !player.ClearStage()) {
        player.SetClearStage(true);
        game.LogEvent("ClearStage", {{"ClearStage", "1"}});
    }
    for (const ClearMilestone& milestone : kStageMilestones) {
        if (stage == milestone.count) Report(milestone);
    }
    for (const ClearMilestone& milestone : kPlayMilestones) {
        // Uses the count already raised above. The 20th win divides by 5, 10 and 20 and so reports
        // three milestones; the 15th reports just "Play5".
        if (player.PlayCount() % milestone.count == 0) Report(milestone);
    }
}

Routine PopupClear::ShowAnimation() {
    // The designed time is a minimum: a popup lying above this one holds the close back until it
    // has gone.
    co_await Seconds(Design().ShowClearAnimationTime());
    while (!IsOnTop()) co_await NextFrame{};
    Close();
    UndimGameScreen();
    // Comes after the close and the undimming, so the stage goes on with a clear screen. Without a
    // stage there is nothing to tell.
    if (QelStage* stage = FindStage()) stage->ClearPopupClose();
}

}  // namespace gh
