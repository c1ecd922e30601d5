/*
 * Runs the timed block-break mission on an index, a count and a limit time in the profile, from
 * which its state is worked out anew at each call.
 */
#include "core/game/game_manager.h"
#include "core/profile/player_info.h"

namespace gh {

bool PlayerInfo::IsRunningBlockBreakMission() const {
    return _blockBreakIndex > 0 && Now() < _blockBreakLimitTime;
}

// The pause counts from the old limit time: with a limit of 1000 and a pause of 300, the next
// start is possible from 1300.
bool PlayerInfo::IsBlockBreakMissionStartAble() const {
    const GameSettings& settings = GameManager::Instance().GameSetting();
    return _inGameStageNum >= settings.startBlockBreakMissionStage && !IsRunningBlockBreakMission() &&
           Now() >= std::int64_t{_blockBreakLimitTime} + settings.blockBreakMissionRestartDuration &&
           IsServerClockConnected();
}

void PlayerInfo::StartBlockBreakMission() {
    const int duration = GameManager::Instance().GameSetting().blockBreakMissionPlayDuration;
    SetBlockBreakIndex(1);
    SetBlockBreakMissionCount(0);
    SetBlockBreakMissionDisplayCount(0);
    // A duration of 1800 puts this 1440 seconds ahead, which is too near to be stored, so the
    // earlier reminder stays.
    SetBlockBreakMissionNotificationTime(ReminderTime(duration));
    SetBlockBreakLimitTime(FromNow(duration));
}

bool PlayerInfo::IsBlockBreakRewardAble() const {
    return IsRunningBlockBreakMission() &&
           _blockBreakMissionCount >=
               GameManager::Instance().GetBlockBreakMissionData(_blockBreakIndex).count;
}

}  // namespace gh
