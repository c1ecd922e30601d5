/*
 * Carries out one debug command on the player's data and reports what the caller has to do next.
 * ApplyCheat runs Apply, which changes the state, and then EndingOf, which goes by the kind alone,
 * so a command that changed nothing still returns its usual ending. IsCheatValueInRange is a
 * separate check that ApplyCheat does not repeat, so the caller has to ask it first.
 */
#include "devtools/cheats.h"

#include "core/constants/constant_data.h"
#include "core/game/game_manager.h"
#include "core/profile/player_info.h"
#include "core/texts/xml_localization.h"
#include "engine/base/numbers.h"
#include "home/house/housing_manager.h"
#include "play/popups/rules/stage_rewards.h"
#include "play/qel_stage_manager.h"
#include "services/account/playfab_manager.h"
#include "services/device/device_time.h"
#include "services/device/mobile_notification_manager.h"
#include "services/ranking/qel_playfab_manager.h"
#include "turn/qel_stage.h"

namespace gh {
namespace {

int Sum(std::int64_t a, std::int64_t b) {
    // The addition is done in 64 bits, so two large ints cannot overflow before Saturate brings
    // the sum back to an int.
    return Saturate(a + b);
}

void ToggleRace(PlayerInfo& player) {
    if (player.IsRaceEventEnabled()) return player.SetRaceEventLimitTime(0);
    player.SetRaceEvent();
}

void ToggleBlockMission(PlayerInfo& player) {
    if (!player.IsRunningBlockBreakMission()) return player.StartBlockBreakMission();
    // Ends the running mission by moving its time limit to the present moment.
    player.SetBlockBreakLimitTime(GameManager::Instance().UnixTime());
}

void ToggleSafebox(PlayerInfo& player) {
    if (!player.IsSafeboxEnabled()) return player.SetSafeboxEnable();
    // Copied before the setters run, so the cooldown and the discard score come from the box as it
    // was before its gold, limit and score change.
    const SafeboxData box = player.GetCurrentSafeboxData();
    player.SetSafeboxStartAbleTime(Sum(GameManager::Instance().UnixTime(), box.Cooldown));
    player.SetSafeboxGold(0);
    player.SetSafeboxLimitTime(-1);
    player.SetSafeboxScore(Sum(player.SafeboxScore(), box.DiscardScore));
}

void ClearStage(PlayerInfo& player) {
    const QelStageManager* manager = QelStageManager::Find();
    // With no manager or no stage at hand, the clear counts 0 red blocks.
    const int redBlocks = manager && manager->Stage() ? manager->Stage()->RedBlockDestroyNum() : 0;
    // The mission gets only the jewels that were really destroyed.
    std::vector<RewardInfo> rewards = StageRewards();
    std::erase_if(rewards,
                  [](const RewardInfo& slot) { return slot.RewardId == InGameTable::BlockBreakPoint; });
    GrantClear(rewards, redBlocks, /*isClockTrusted=*/true, /*safeboxMultiple=*/3);
    // Comes after GrantClear, so that the save includes what was granted.
    player.CloudSave({.others = true});
}

void MoveToStage(PlayerInfo& player, int number) {
    player.SetLastTutorial(-1);
    // Stages count from 1 in the cheat and from 0 in the player's data: stage 1 is stored as 0.
    // When the settings do not use the main scene, the number is not stored here.
    if (GameManager::Instance().LevelDesignSettings().IsUseMainScene()) player.SetInGameStageNum(number - 1);
}

// Two fall in the night, for trying out the night-time setting.
void SendTestNotifications() {
    const auto send = [](std::int64_t time, TEXT_TYPE text) {
        MobileNotificationManager::Instance().SendNotificiation(time, {}, XmlLocalization::GetValue(text));
    };
    send(LocalHour(0, 22), TEXT_TYPE::TIME_PUSH_FIREWORKS);
    send(LocalHour(1, 7), TEXT_TYPE::TIME_PUSH_BOMB);
    // Due shortly after the present time, so one notification can be seen without waiting for the
    // night.
    send(DeviceNow() + 10, TEXT_TYPE::TIME_PUSH_RAINBOW);
}

// The Get kinds add the value to what the player already has, so a negative value takes away.
// Kinds that switch something on or off ignore it.
void Apply(CheatKind kind, int value, PlayerInfo& player) {
    switch (kind) {
        using enum CheatKind;
        case GetGold: return player.SetGold(Sum(player.Gold(), value));
        case GetStar: return player.SetStar(Sum(player.Star(), value));
        case RaceOnOff: return ToggleRace(player);
        case GoldenPassReset: return player.StartGoldPass();
        case GetGoldenKey: return player.SetGoldPassKeyCount(Sum(player.GoldPassKeyCount(), value));
        case StageClear: return ClearStage(player);
        case StageMove: return MoveToStage(player, value);
        case GPGSLogin: return SendTestNotifications();
        case BlockMissionOnOff: return ToggleBlockMission(player);
        case GetBlockMissionNum:
            if (!player.IsRunningBlockBreakMission()) return;
            return player.SetBlockBreakMissionCount(Sum(player.BlockBreakMissionCount(), value));
        case PiggyBoxOnOff: return ToggleSafebox(player);
        case GetPiggyBoxValue:
            if (!player.IsSafeboxEnabled()) return;
            return player.SetSafeboxGold(Sum(player.SafeboxGold(), value));
        case HousingRoomOpen:
            // Rooms count from 1 in the cheat and from 0 here, so room 3 becomes index 2. The
            // display index is set along with the open one to keep the two equal.
            player.HousingOpenRoomDisplayIndex = value - 1;
            return player.SetHousingOpenRoomIndex(value - 1);
        case SetRankingScore:
            if (!PlayFabManager::Instance().isSignin) return;
            // A score below 1 is submitted as 1.
            return QelPlayfabManager::Instance().SubmitLeaderboard(std::max(value, 1), true);
        case SetAttendance: player.SetAttendanceDay(0); return player.SetAttendanceIndex(std::max(value, 0));
        // Neither is a command. They are listed instead of a default, so that a compiler can warn
        // when a new kind has no case here.
        case Cnt:
        case None: return;
    }
}

CheatEnding EndingOf(CheatKind kind) {
    switch (kind) {
        using enum CheatKind;
        case GetStar:
        case RaceOnOff:
        case GoldenPassReset:
        case GetGoldenKey: return CheatEnding::Reload;
        case StageClear: return CheatEnding::ShowResult;
        case StageMove: return CheatEnding::LoadStage;
        case GPGSLogin:
        case SetRankingScore: return CheatEnding::Close;
        // Takes the remaining kinds, such as gold, the block mission, the safebox, rooms and
        // attendance. A new kind also ends up here unless it is listed above.
        default: return CheatEnding::ReloadInMain;
    }
}

}  // namespace

bool IsCheatValueInRange(CheatKind kind, int value) {
    if (kind == CheatKind::StageMove) return value >= 1;
    // Other kinds accept any int, because Apply ignores the value or limits the result itself.
    if (kind != CheatKind::HousingRoomOpen) return true;
    HousingManager& house = HousingManager::Instance();
    // Loaded before RoomCount is asked, so that the upper limit comes from the loaded rooms.
    house.LoadData();
    return value >= 1 && value <= house.RoomCount();
}

CheatEnding ApplyCheat(CheatKind kind, int value) {
    Apply(kind, value, PlayerInfo::Instance());
    return EndingOf(kind);
}

}  // namespace gh
