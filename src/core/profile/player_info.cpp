/*
 * Holds the setters that do more than store a value, the time arithmetic shared by the missions
 * and offers, and the reset to a new player. Times are whole seconds on the game manager's clock;
 * sums are made in 64 bits and then saturated to int.
 */
#include "core/profile/player_info.h"

#include "core/game/game_manager.h"
#include "core/ui/sound/sound_manager.h"
#include "engine/base/numbers.h"
#include "engine/template/declaration.h"

namespace gh {

void PlayerInfo::SetIsBgm(bool value) {
    // Has to come before the store, which overwrites the value compared here.
    if (value != _isBgm) SoundManager::SetMuteBgm(!value);
    Store(_isBgm, value);
}

void PlayerInfo::SetDisplayGold(int value) {
    // Kept in memory only, and signalled even when the amount is unchanged.
    _displayGold = value;
    OnGoldChanged(value);
}

void PlayerInfo::SetDisplayStar(int value) {
    _displayStar = value;
    OnStarChanged(value);
}

void PlayerInfo::SetInGameStageNum(int value) {
    constexpr int kPortalStage = 999;
    // Only arriving at this stage clears the flag; storing the same number again leaves it alone.
    if (value != _inGameStageNum && value == kPortalStage) GameManager::Instance().IsTwkPortalShow = false;
    Store(_inGameStageNum, value);
}

int PlayerInfo::InGameWinStreakNumZeroToMax() const {
    return std::max(
        0, std::min(_inGameWinStreakNum, GameManager::Instance().LevelDesignSettings().MaxWinnigStreakNum()));
}

void PlayerInfo::SetHousingData(std::string value) {
    _housingData = std::move(value);
    SaveChange();
}

void PlayerInfo::SetAttendanceIndex(int value) {
    // Wraps after seven days: 6 stays 6, and 7 becomes 0.
    Store(_attendanceIndex, value % 7);
}

void PlayerInfo::StoreReminder(int& field, int time) {
    constexpr int kShortestNotice = 1440;
    // A time 1441 seconds ahead is stored; at 1440 the field gets its own value back, so the old
    // reminder stays.
    Store(field, std::int64_t{time} - Now() > kShortestNotice ? time : field);
}

int PlayerInfo::Now() {
    return GameManager::Instance().UnixTime();
}

int PlayerInfo::FromNow(std::int64_t seconds) {
    return Saturate(Now() + seconds);
}

int PlayerInfo::ReminderTime(std::int64_t duration) {
    // Multiplies first, as 4 / 5 alone would be 0 in integers: 100 gives 80.
    return FromNow(duration * 4 / 5);
}

void PlayerInfo::ResetAll() {
    SavedProfile fresh;
    // These belong to the device more than to the account.
    for (const auto kept : {&SavedProfile::_languageCode, &SavedProfile::_purchaseBoostLineTime,
                            &SavedProfile::_purchaseBoostBombTime, &SavedProfile::_purchaseBoostColorTime,
                            &SavedProfile::_playCount, &SavedProfile::_interstitialAdCount}) {
        fresh.*kept = Saved().*kept;
    }
    // Copied singly because the list above can hold only members of one type, int.
    fresh._isPurchased = _isPurchased;
    fresh._titleLoading = _titleLoading;
    // And these differ from a first run's.
    fresh._housingOpenScenarioIndex = 0;
    fresh._safeboxLimitTime = 0;
    fresh._timePackageLimitTime = 0;

    // Replaces everything at once, after the kept values were read from the old profile. No setter
    // runs, so this does not save.
    SavedProfile::operator=(std::move(fresh));
    // Assigned directly, so the gold and star signals do not fire.
    _displayGold = _gold;
    _displayStar = _star;
    HousingOpenRoomDisplayIndex = 0;
    GameManager::Instance().IsAccountRedrawal = false;
}

GH_COMPONENT(PlayerInfo);

}  // namespace gh
