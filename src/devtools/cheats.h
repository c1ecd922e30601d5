#pragma once

namespace gh {

// Templates bind their buttons by these numbers.
enum class CheatKind {
    GetGold,
    GetStar,
    RaceOnOff,
    GoldenPassReset,
    GetGoldenKey,
    StageClear,
    StageMove,
    GPGSLogin,  // despite its name, schedules three test notifications
    BlockMissionOnOff,
    GetBlockMissionNum,
    PiggyBoxOnOff,
    GetPiggyBoxValue,
    HousingRoomOpen,
    SetRankingScore,
    SetAttendance,
    Cnt,
    None,
};

// What has to follow a cheat for the screen to show it.
enum class CheatEnding { Close, Reload, ReloadInMain, ShowResult, LoadStage };

// False for a stage or a room that does not exist. Both count from 1, and the stages have no last one.
bool IsCheatValueInRange(CheatKind kind, int value);
// A cheat for an event that is not running changes nothing.
CheatEnding ApplyCheat(CheatKind kind, int value);

}  // namespace gh
