#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/numbers.h"

// The two tuning assets, content/tables/*.json. Load gives none for a missing asset and throws
// ContentError for a broken one; a value that an asset leaves out keeps its default.
namespace gh {

// When the live events run. Stages are indexes from 0; durations and times are seconds.
struct GameSettings {
    static std::optional<GameSettings> Load();

    int startBlockBreakMissionStage = 0;
    int blockBreakMissionPlayDuration = 0;
    int blockBreakMissionRestartDuration = 300;
    int startGoldPassStage = 0;
    int goldPassPlayDuration = 0;
    int startRaceEventStage = 0;
    int raceEventRestartStageDistance = 10;
    int raceEventPlayDuration = 0;
    int startSafeboxEventStage = 0;
    int attendanceStartStage = 0;
    int startTimePackageStage = 0;
    int startCheerUpPackageStage = 0;
    int nudgeLimitStageNum = 20;
    int nudgeStartBtnTime = 6;
    int nudgeHousingBtnTime = 5;
};

// How stages play. Times are seconds.
class LevelDesignSetting {
public:
    static std::optional<LevelDesignSetting> Load();

    int MaxWinnigStreakNum() const { return _maxWinningStreakNum; }
    float ShowClearAnimationTime() const { return _showClearAnimationTime; }
    float SettingButtonMoveSpeed() const { return _settingButtonMoveSpeed; }
    // False is the level test, which plays stage after stage in the play scene.
    bool IsUseMainScene() const { return _isUseMainScene && !_AIRunning; }
    int WinningStreakStartTime() const { return _winningStreakStartTime; }
    // By ITEM_TYPE and by BOOST_TYPE: the stage number, from 1, that unlocks each.
    const std::vector<int>& ItemStartTime() const { return _itemStartTime; }
    const std::vector<int>& BoostItemStartTime() const { return _boostItemStartTime; }
    int SafeBoxMulti() const { return _safeBoxMulti; }

    // Of the level test.
    int StageNum() const { return _stageNum; }
    bool LoopStageEnabled() const { return _loopStageEnabled; }
    // Percent of the moves, for each pass through the loop.
    int LoopStageReduceMove() const { return _loopStageReduceMove; }

    int LineBoostNum() const { return _lineBlockNum; }
    int BoomBoostNum() const { return _boomBlockNum; }
    int ColorBoostNum() const { return _colorBlockNum; }

    // Units a second.
    float JewelrySwapSpeed() const { return _jewelrySwapSpeed; }
    // The duration of one step of a fall, despite its name.
    float JewelryMoveSpeed() const { return _jewelryMoveSpeed; }
    bool IsLineColorBlock() const { return _isLineColorBlock; }

    float HintTime() const { return _hintTime; }
    float FlowAnimationTime() const { return _flowAnimationTime; }
    float FlowDelayTime() const { return _flowDelayTime; }
    float ShuffleDelayTime() const { return _shuffleDelayTime; }
    float GameStartUIAnimationTime() const { return _gameStartUIAnimationTime; }
    float ShowMoveEndPopupTime() const { return _showMoveEndPopupTime; }
    float MissionAnimationSpeed() const { return _missionAnimationSpeed; }
    float MissionAnimationDistance() const { return _missionAnimationDistance; }
    float PostMissionAnimationSpeed() const { return _postMissionAnimationSpeed; }
    float PostMissionAnimationHeight() const { return _postMissionAnimationHeight; }
    float MixBlockMoveTime() const { return _mixBlockMoveTime; }

    // Whether the automatic test player is running.
    bool AI() const { return _AIRunning; }
    int AILineBlockNum() const { return _AILineBlockNum; }
    int AIBoomBlockNum() const { return _AIBoomBlockNum; }
    int AIColorBlockNum() const { return _AIColorBlockNum; }

    const std::string& PlayfabTestName() const { return _testName; }

    // Gold for the first continue of a stage, the second, and so on.
    const std::vector<int>& MoveMorePrice() const { return _moveMorePrice; }

    int ItemRecommendStartStage() const { return _itemRecommendStartStage; }
    int ItemRecommendStartMove() const { return _itemRecommendStartMove; }
    int ItemRecommendStartMissionRetain() const { return _itemRecommendStartMissionRetain; }

    // The asset holds a stage number; this is a stage index.
    int ADStartStage() const { return Saturate(std::int64_t{_adStartStage} - 1); }
    int ADCycle() const { return _adCycle; }

private:
    int _maxWinningStreakNum = 0;
    float _showClearAnimationTime = 0;
    float _settingButtonMoveSpeed = 0;
    bool _isUseMainScene = false;
    int _winningStreakStartTime = 0;
    std::vector<int> _itemStartTime;
    std::vector<int> _boostItemStartTime;
    int _safeBoxMulti = 0;
    int _stageNum = 0;
    bool _loopStageEnabled = false;
    int _loopStageReduceMove = 0;
    int _lineBlockNum = 0;
    int _boomBlockNum = 0;
    int _colorBlockNum = 0;
    float _jewelrySwapSpeed = 0;
    float _jewelryMoveSpeed = 0;
    bool _isLineColorBlock = false;
    float _hintTime = 0;
    float _flowAnimationTime = 0;
    float _flowDelayTime = 0;
    float _shuffleDelayTime = 0;
    float _gameStartUIAnimationTime = 0;
    float _showMoveEndPopupTime = 0;
    float _missionAnimationSpeed = 0;
    float _missionAnimationDistance = 0;
    float _postMissionAnimationSpeed = 0;
    float _postMissionAnimationHeight = 0;
    float _mixBlockMoveTime = 0;
    bool _AIRunning = false;
    int _AILineBlockNum = 0;
    int _AIBoomBlockNum = 0;
    int _AIColorBlockNum = 0;
    std::string _testName;
    std::vector<int> _moveMorePrice;
    int _itemRecommendStartStage = 0;
    int _itemRecommendStartMove = 0;
    int _itemRecommendStartMissionRetain = 0;
    int _adStartStage = 0;
    int _adCycle = 0;
};

}  // namespace gh
