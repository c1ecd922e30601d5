#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/constants/enums.h"
#include "core/game/neighbours.h"
#include "core/objects/manager.h"
#include "core/profile/saved_profile.h"
#include "core/tables/item_catalogue.h"
#include "core/tables/offer_tables.h"

namespace gh {

// The player's whole persistent state, and the rules that work on it.
//
// A setter stores its value and saves; from the first change of a run on, every save writes the file,
// changed or not. The writing itself happens on another thread.
class PlayerInfo : public Manager<PlayerInfo>, public ItemCatalogue, private SavedProfile {
public:
    using RaceEventInfo = gh::RaceEventInfo;
    using SafeboxData = gh::SafeboxData;
    using TimePackage = gh::TimePackage;
    using SavedProfile::kNoTimePackage;

    // --- Settings

    bool IsBgm() const { return _isBgm; }
    void SetIsBgm(bool value);
    bool IsEft() const { return _isEft; }
    void SetIsEft(bool value) { Store(_isEft, value); }
    int LanguageCode() const { return _languageCode; }
    void SetLanguageCode(int value) { Store(_languageCode, value); }
    int ReviewVisibleCount() const { return _reviewVisibleCount; }
    void SetReviewVisibleCount(int value) { Store(_reviewVisibleCount, value); }
    bool IsPurchased() const { return _isPurchased; }
    void SetIsPurchased(bool value) { Store(_isPurchased, value); }
    bool IsPushNotification() const { return _isPushNotification; }
    void SetIsPushNotification(bool value) { Store(_isPushNotification, value); }
    bool IsNightTimePushNotification() const { return _isNightTimePushNotification; }
    void SetIsNightTimePushNotification(bool value) { Store(_isNightTimePushNotification, value); }

    // --- Balances. Counters show the displayed amounts, which effects move toward the real ones.

    int Gold() const { return _gold; }
    void SetGold(int value) { Store(_gold, value); }
    int Star() const { return _star; }
    void SetStar(int value) { Store(_star, value); }
    int DisplayGold() const { return _displayGold; }
    void SetDisplayGold(int value);
    int DisplayStar() const { return _displayStar; }
    void SetDisplayStar(int value);
    Signal<int> OnGoldChanged;
    Signal<int> OnStarChanged;

    // Credits a reward, or all that a bundle holds, and shows nothing. An unknown id is ignored.
    void AddReward(const RewardInfo& reward);
    void AddReward(const std::vector<RewardInfo>& rewards);

    // --- Items and boosters

    int ItemHammer() const { return _itemHammer; }
    void SetItemHammer(int value) { Store(_itemHammer, value); }
    int ItemGlove() const { return _itemGlove; }
    void SetItemGlove(int value) { Store(_itemGlove, value); }
    int ItemCrossLine() const { return _itemCrossLine; }
    void SetItemCrossLine(int value) { Store(_itemCrossLine, value); }
    int ItemColor() const { return _itemColor; }
    void SetItemColor(int value) { Store(_itemColor, value); }
    int BoostLine() const { return _boostLine; }
    void SetBoostLine(int value) { Store(_boostLine, value); }
    int BoostBomb() const { return _boostBomb; }
    void SetBoostBomb(int value) { Store(_boostBomb, value); }
    int BoostColor() const { return _boostColor; }
    void SetBoostColor(int value) { Store(_boostColor, value); }

    // When unlimited use ends.
    int BoostLineTime() const { return _boostLineTime; }
    void SetBoostLineTime(int value) { Store(_boostLineTime, value); }
    int BoostBombTime() const { return _boostBombTime; }
    void SetBoostBombTime(int value) { Store(_boostBombTime, value); }
    int BoostColorTime() const { return _boostColorTime; }
    void SetBoostColorTime(int value) { Store(_boostColorTime, value); }
    bool IsBoostLine() const { return IsBoostUnlimited(BOOST_TYPE::BOOST_LINE); }
    bool IsBoostBomb() const { return IsBoostUnlimited(BOOST_TYPE::BOOST_BOOM); }
    bool IsBoostColor() const { return IsBoostUnlimited(BOOST_TYPE::BOOST_COLOR); }

    // Seconds granted while the server clock was not connected.
    int PurchaseBoostLineTime() const { return _purchaseBoostLineTime; }
    void SetPurchaseBoostLineTime(int value) { Store(_purchaseBoostLineTime, value); }
    int PurchaseBoostBombTime() const { return _purchaseBoostBombTime; }
    void SetPurchaseBoostBombTime(int value) { Store(_purchaseBoostBombTime, value); }
    int PurchaseBoostColorTime() const { return _purchaseBoostColorTime; }
    void SetPurchaseBoostColorTime(int value) { Store(_purchaseBoostColorTime, value); }

    // The same, by kind. A value that names no item or booster throws std::out_of_range.
    int ItemCount(ITEM_TYPE item) const;
    void SetItemCount(ITEM_TYPE item, int count);
    int BoostCount(BOOST_TYPE boost) const;
    void SetBoostCount(BOOST_TYPE boost, int count);
    int BoostEndTime(BOOST_TYPE boost) const;
    bool IsBoostUnlimited(BOOST_TYPE boost) const;
    // Once the server clock is connected, starts the time that was granted without it.
    void ApplyPendingBoostTime();

    // --- Reminders. A time no more than 1440 seconds ahead is not stored.

    int BoostLineNotificationTime() const { return _boostLineNotificationTime; }
    void SetBoostLineNotificationTime(int value) { StoreReminder(_boostLineNotificationTime, value); }
    int BoostBombNotificationTime() const { return _boostBombNotificationTime; }
    void SetBoostBombNotificationTime(int value) { StoreReminder(_boostBombNotificationTime, value); }
    int BoostColorNotificationTime() const { return _boostColorNotificationTime; }
    void SetBoostColorNotificationTime(int value) { StoreReminder(_boostColorNotificationTime, value); }
    int BlockBreakMissionNotificationTime() const { return _blockBreakMissionNotificationTime; }
    void SetBlockBreakMissionNotificationTime(int value) {
        StoreReminder(_blockBreakMissionNotificationTime, value);
    }
    int RaceEventNotificationTime() const { return _raceEventNotificationTime; }
    void SetRaceEventNotificationTime(int value) { StoreReminder(_raceEventNotificationTime, value); }

    // --- Stages

    int InGameStageNum() const { return _inGameStageNum; }
    void SetInGameStageNum(int value);
    int InGameWinStreakNum() const { return _inGameWinStreakNum; }
    void SetInGameWinStreakNum(int value) { Store(_inGameWinStreakNum, value); }
    int InGameWinStreakNumZeroToMax() const;
    int LastTutorial() const { return _lastTutorial; }
    void SetLastTutorial(int value) { Store(_lastTutorial, value); }
    bool IsStoneTutorial() const { return _isStoneTutorial; }
    void SetIsStoneTutorial(bool value) { Store(_isStoneTutorial, value); }
    bool IsRefrigeratorTutorial() const { return _isRefrigeratorTutorial; }
    void SetIsRefrigeratorTutorial(bool value) { Store(_isRefrigeratorTutorial, value); }

    // --- The house

    int HousingOpenRoomIndex() const { return _housingOpenRoomIndex; }
    void SetHousingOpenRoomIndex(int value) { Store(_housingOpenRoomIndex, value); }
    int HousingOpenScenarioIndex() const { return _housingOpenScenarioIndex; }
    void SetHousingOpenScenarioIndex(int value) { Store(_housingOpenScenarioIndex, value); }
    int HousingRoomIndex() const { return _housingRoomIndex; }
    void SetHousingRoomIndex(int value) { Store(_housingRoomIndex, value); }
    const std::string& HousingData() const { return _housingData; }
    void SetHousingData(std::string value);

    // --- Attendance and the weekly ranking

    int AttendanceDay() const { return _attendanceDay; }
    void SetAttendanceDay(int value) { Store(_attendanceDay, value); }
    int AttendanceIndex() const { return _attendanceIndex; }
    void SetAttendanceIndex(int value);
    int WeeklyRankScore() const { return _weeklyRankScore; }
    void SetWeeklyRankScore(int value) { Store(_weeklyRankScore, value); }
    int WeeklyRankVersion() const { return _weeklyRankVersion; }
    void SetWeeklyRankVersion(int value) { Store(_weeklyRankVersion, value); }
    bool IsRankReset() const { return _isRankReset; }
    void SetIsRankReset(bool value) { Store(_isRankReset, value); }

    // --- What analytics has been told

    int StageActivityNumber() const { return _stageActivityNumber; }
    void SetStageActivityNumber(int value) { Store(_stageActivityNumber, value); }
    bool StartStage1() const { return _startStage1; }
    void SetStartStage1(bool value) { Store(_startStage1, value); }
    bool TitleLoading() const { return _titleLoading; }
    void SetTitleLoading(bool value) { Store(_titleLoading, value); }
    bool ClearStage() const { return _clearStage; }
    void SetClearStage(bool value) { Store(_clearStage, value); }
    int PlayCount() const { return _playCount; }
    void SetPlayCount(int value) { Store(_playCount, value); }
    int InterstitialAdCount() const { return _interstitialAdCount; }
    void SetInterstitialAdCount(int value) { Store(_interstitialAdCount, value); }
    int LastPlayDay() const { return _lastPlayDay; }
    void SetLastPlayDay(int value) { Store(_lastPlayDay, value); }
    int PlayDayCount() const { return _playDayCount; }
    void SetPlayDayCount(int value) { Store(_playDayCount, value); }
    bool IsDay3Play() const { return _isDay3Play; }
    void SetIsDay3Play(bool value) { Store(_isDay3Play, value); }
    bool IsDay7Play() const { return _isDay7Play; }
    void SetIsDay7Play(bool value) { Store(_isDay7Play, value); }

    // --- Block-break mission

    int BlockBreakMissionCount() const { return _blockBreakMissionCount; }
    void SetBlockBreakMissionCount(int value) { Store(_blockBreakMissionCount, value); }
    int BlockBreakMissionDisplayCount() const { return _blockBreakMissionDisplayCount; }
    void SetBlockBreakMissionDisplayCount(int value) { Store(_blockBreakMissionDisplayCount, value); }
    int BlockBreakLimitTime() const { return _blockBreakLimitTime; }
    void SetBlockBreakLimitTime(int value) { Store(_blockBreakLimitTime, value); }
    int BlockBreakIndex() const { return _blockBreakIndex; }
    void SetBlockBreakIndex(int value) { Store(_blockBreakIndex, value); }
    bool IsRunningBlockBreakMission() const;
    bool IsBlockBreakMissionStartAble() const;
    void StartBlockBreakMission();
    bool IsBlockBreakRewardAble() const;

    // --- Gold pass

    bool IsGoldPassEnabled() const { return _isGoldPassEnabled; }
    void SetIsGoldPassEnabled(bool value) { Store(_isGoldPassEnabled, value); }
    int GoldPassKeyCount() const { return _goldPassKeyCount; }
    void SetGoldPassKeyCount(int value) { Store(_goldPassKeyCount, value); }
    int GoldPassDisplayKeyCount() const { return _goldPassDisplayKeyCount; }
    void SetGoldPassDisplayKeyCount(int value) { Store(_goldPassDisplayKeyCount, value); }
    int GoldPassGageDisplayKeyCount() const { return _goldPassGageDisplayKeyCount; }
    void SetGoldPassGageDisplayKeyCount(int value) { Store(_goldPassGageDisplayKeyCount, value); }
    int GoldPassLimitTime() const { return _goldPassLimitTime; }
    void SetGoldPassLimitTime(int value) { Store(_goldPassLimitTime, value); }
    int GoldPassIndex() const { return _goldPassIndex; }
    void SetGoldPassIndex(int value);
    int GoldpassDisplayIndex() const { return _goldpassDisplayIndex; }
    void SetGoldpassDisplayIndex(int value) { Store(_goldpassDisplayIndex, value); }
    int GoldpassGageDisplayIndex() const { return _goldpassGageDisplayIndex; }
    void SetGoldpassGageDisplayIndex(int value) { Store(_goldpassGageDisplayIndex, value); }
    bool IsGoldPassStartAble() const;
    void StartGoldPass();
    bool IsGoldpassRewardAble() const;
    // Whether a tier's reward is claimed. A tier beyond the flags counts as claimed, so it never pays.
    bool IsGoldPassFreeReward(int index) const;
    void SetGoldPassFreeReward(int index, bool isReceived);
    bool IsGoldPassSpecReward(int index) const;
    void SetGoldPassSpecReward(int index, bool isReceived);
    Signal<int> OnGoldPassRewardChanged;

    // --- Race

    using SavedProfile::RaceEventInfoList;
    int RaceEventStartTime() const { return _raceEventStartTime; }
    void SetRaceEventStartTime(int value) { Store(_raceEventStartTime, value); }
    int RaceEventLimitTime() const { return _raceEventLimitTime; }
    void SetRaceEventLimitTime(int value) { Store(_raceEventLimitTime, value); }
    int RaceEventStartStage() const { return _raceEventStartStage; }
    void SetRaceEventStartStage(int value) { Store(_raceEventStartStage, value); }
    bool IsRaceEventEnabled() const { return !RaceEventInfoList.empty(); }
    // Whether three racers have reached the goal.
    bool IsRaceEventFinish() const;
    void SetRaceEvent();
    void ResetRaceEvent();
    // Of a racer, 0 being the player; last when no race runs.
    int GetRaceEventRank(int index) const;
    // Moves the rivals on. 1: the player was overtaken; 2: the player overtook; otherwise 0.
    int RefreshRaceEvent();
    void RefreshRank();
    // -1 until the race is decided; then 1 for a place with a prize, else 0.
    int IsRaceEventRewardAble();
    void SetMyRaceEventScore(int score);

    // --- Safe box

    int SafeboxScore() const { return _safeboxScore; }
    void SetSafeboxScore(int value) { Store(_safeboxScore, value); }
    int SafeboxLimitTime() const { return _safeboxLimitTime; }
    void SetSafeboxLimitTime(int value) { Store(_safeboxLimitTime, value); }
    int SafeboxStartAbleTime() const { return _safeboxStartAbleTime; }
    void SetSafeboxStartAbleTime(int value) { Store(_safeboxStartAbleTime, value); }
    int SafeboxGold() const { return _safeboxGold; }
    void SetSafeboxGold(int value);
    bool IsSafeboxEnabled() const;
    void SetSafeboxEnable();
    // An empty record when the table is empty.
    SafeboxData GetCurrentSafeboxData();
    const std::vector<SafeboxData>& GetAllSafeboxData();

    // --- Packages

    int TimePackageScore() const { return _timePackageScore; }
    void SetTimePackageScore(int value);
    int TimePackageLimitTime() const { return _timePackageLimitTime; }
    void SetTimePackageLimitTime(int value) { Store(_timePackageLimitTime, value); }
    int TimePackageStartAbleTime() const { return _timePackageStartAbleTime; }
    void SetTimePackageStartAbleTime(int value) { Store(_timePackageStartAbleTime, value); }
    bool IsTimePackageEnable() const;
    // The one for the score, else that of id 1, else the first; an empty record when the table is empty.
    TimePackage GetCurrentTimePackage();
    const std::vector<TimePackage>& GetAllTimePackageData();
    void StartTimePackage();
    void DiscardTimePackage();
    void TimePackageBuSuccess();

    bool IsCheerUpPackagePurchased() const { return _isCheerUpPackagePurchased; }
    void SetIsCheerUpPackagePurchased(bool value) { Store(_isCheerUpPackagePurchased, value); }
    bool IsCheerUpPackageStarted() const { return _isCheerUpPackageStarted; }
    void SetIsCheerUpPackageStarted(bool value) { Store(_isCheerUpPackageStarted, value); }
    bool IsCheerUpPackageEnabled() const { return _isCheerUpPackageStarted && !_isCheerUpPackagePurchased; }
    static TimePackage GetCheerUpPackageInfo();

    // --- Not saved

    int TutorialStep = 0;
    int RaceEventDisplayPoint = 0;
    int SafeboxDisplayGold = 0;
    int HousingOpenRoomDisplayIndex = 0;
    bool IsTimePackageButtonVisible = false;

    // --- Whose profile it is

    static constexpr char kGuest[] = "guest";
    // False for an id that could not be part of a file name. All below refuse such an id.
    static bool IsValidUserId(std::string_view userId);
    const std::string& UserId();
    // A guest's save is copied to an account that has none.
    void SetUserId(const std::string& userId);
    static std::string LoadUserName();
    void SaveUserName();
    void CopySavedata(const std::string& userId, bool isSetUserName);
    // Back to a new player's values, in memory only.
    void ResetAll();

    // --- The save file

    // Empty for a refused id.
    static std::filesystem::path GetSavePath(std::string_view userId);
    void Save();
    // Saves even if no setter has changed anything in this run.
    void SaveChange();
    // Waits until every save so far is in its file.
    static void FlushSave();
    // 0: read; 1: there is none; -1: it cannot be read, so nothing is applied and the file is set aside.
    int Load(std::string_view userId);
    int saveVersion() const { return _saveVersion; }
    const SavedProfile& Saved() const { return *this; }
    // Raises the write counter.
    std::string GetJsonSaveData();
    // Ignores a document older than the profile. False, with nothing applied, when it cannot be read.
    bool JsonParse(std::string_view json);

    // --- The cloud copy

    void CloudSave(bool isVisiblePopup, bool isSaveItems, bool isSaveHousing, bool isSaveOthers);
    // The same, with the records named at the call: CloudSave({.items = true, .others = true}).
    struct CloudUpload {
        bool items = false;
        bool housing = false;
        bool others = false;
        // Tells the player how the upload went.
        bool showResult = false;
    };
    void CloudSave(const CloudUpload& upload) {
        CloudSave(upload.showResult, upload.items, upload.housing, upload.others);
    }
    // Applies each record that is at least as new as the profile was, and saves.
    void ParseCloudSave(const CloudRecords& userData);
    std::string CloudSaveItems() const;
    std::string CloudSaveHousing() const;
    std::string CloudSaveOthers() const;

private:
    void OnCreated() override { KeepAsOnlyInstance(); }
    void OnStep() override;
    void OnFocus(bool hasFocus) override;

    static int Now();
    static int FromNow(std::int64_t seconds);
    // Four fifths of the way through something that lasts so long from now.
    static int ReminderTime(std::int64_t duration);

    template <class T>
    void Store(T& field, T value) {
        _isDirty = _isDirty || field != value;
        field = value;
        Save();
    }
    void StoreReminder(int& field, int time);
    void Adopt(SavedProfile profile);
    bool MakeWayForSave(const std::filesystem::path& file);

    void Credit(int& balance, int amount);
    void ExtendBoost(BOOST_TYPE boost, int seconds);
    void SetGoldPassFlag(GoldPassFlags& flags, int index, bool isReceived);
    void EndTimePackage(int cooldown, int scoreChange);

    std::string _userId;
    int _displayGold = _gold;
    int _displayStar = _star;
    bool _isDirty = false;
    bool _isAdopting = false;
    bool _isUserNameDue = false;  // player.dat waits for the account's first save
    // Unreadable saves that are still in their place, and so must not be written over.
    std::set<std::filesystem::path> _unreadableSaves;
    std::vector<SafeboxData> _safeboxData;
    std::vector<TimePackage> _timePackageData;
};

}  // namespace gh
