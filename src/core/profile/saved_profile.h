#pragma once

#include <array>
#include <limits>
#include <string>
#include <vector>

namespace gh {

struct RaceEventInfo {
    int Id = 0;  // 0 is the player
    std::string Name;
    int Index = 0;  // steps that a rival has made
    bool IsGoldPass = false;
    int PlayTime = 0;  // seconds from the start to the last scoring
    int Point = 0;
    int Rank = 0;
    std::vector<int> ClearTime;  // seconds for each of a rival's steps

    bool operator==(const RaceEventInfo&) const = default;
};

// Which tiers' rewards are claimed.
using GoldPassFlags = std::array<bool, 31>;

// All of the profile that is saved, as a value, so that a document can be read into a copy and then
// applied whole or not at all. Times are Unix seconds of the game clock.
struct SavedProfile {
    static constexpr int kNoTimePackage = std::numeric_limits<int>::max();
    static constexpr int kRacers = 5;
    static constexpr int kRivalSteps = 10;

    bool operator==(const SavedProfile&) const = default;

    int _saveVersion = 0;  // rises with every write, and decides between local and cloud data
    bool _isBgm = true;
    bool _isEft = true;
    int _languageCode = -1;  // -1 until the player chooses
    int _reviewVisibleCount = 0;
    bool _isPurchased = false;

    int _gold = 4000;
    int _star = 2;
    int _itemHammer = 0;
    int _itemGlove = 0;
    int _itemCrossLine = 0;
    int _itemColor = 0;
    int _boostLine = 0;
    int _boostBomb = 0;
    int _boostColor = 0;
    int _boostLineTime = 0;  // when unlimited use ends
    int _boostBombTime = 0;
    int _boostColorTime = 0;
    int _purchaseBoostLineTime = 0;  // seconds granted offline, not yet applied
    int _purchaseBoostBombTime = 0;
    int _purchaseBoostColorTime = 0;

    int _blockBreakMissionCount = 0;
    int _blockBreakMissionDisplayCount = 0;
    int _blockBreakLimitTime = 0;
    int _blockBreakIndex = 0;  // from 1; 0 before the first event

    bool _isGoldPassEnabled = false;
    int _goldPassKeyCount = 0;
    int _goldPassDisplayKeyCount = 0;
    int _goldPassGageDisplayKeyCount = 0;
    int _goldPassLimitTime = 0;
    int _goldPassIndex = 0;
    int _goldpassDisplayIndex = 0;
    int _goldpassGageDisplayIndex = 0;
    GoldPassFlags _goldPassFreeRewardReceived{};
    GoldPassFlags _goldPassSpecRewardReceived{};

    std::vector<RaceEventInfo> RaceEventInfoList;  // the player first; empty when no race runs
    int _raceEventStartStage = 0;
    int _raceEventStartTime = 0;
    int _raceEventLimitTime = 0;

    int _safeboxScore = 0;
    int _safeboxLimitTime = -1;  // -1 closed, 0 open without limit
    int _safeboxStartAbleTime = 0;
    int _safeboxGold = 0;
    int _timePackageScore = 0;
    int _timePackageLimitTime = kNoTimePackage;
    int _timePackageStartAbleTime = 0;
    bool _isCheerUpPackagePurchased = false;
    bool _isCheerUpPackageStarted = false;

    int _housingOpenRoomIndex = 0;
    int _housingOpenScenarioIndex = -1;
    int _housingRoomIndex = -1;
    std::string _housingData;

    int _attendanceDay = 0;  // yyyymmdd
    int _attendanceIndex = 0;
    int _weeklyRankScore = 0;
    int _weeklyRankVersion = -100;
    bool _isRankReset = false;

    int _inGameStageNum = 0;
    int _inGameWinStreakNum = 0;  // losses in a row count below zero
    int _lastTutorial = -1;
    bool _isStoneTutorial = false;
    bool _isRefrigeratorTutorial = false;

    int _stageActivityNumber = 0;
    bool _startStage1 = false;
    bool _titleLoading = false;
    bool _clearStage = false;
    int _playCount = 0;
    int _interstitialAdCount = 0;
    int _lastPlayDay = 0;
    int _playDayCount = 0;
    bool _isDay3Play = false;
    bool _isDay7Play = false;

    int _boostLineNotificationTime = 0;
    int _boostBombNotificationTime = 0;
    int _boostColorNotificationTime = 0;
    int _blockBreakMissionNotificationTime = 0;
    int _raceEventNotificationTime = 0;
    bool _isPushNotification = true;
    bool _isNightTimePushNotification = true;
};

}  // namespace gh
