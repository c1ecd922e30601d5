/*
 * Runs two timed offers, the safe box and the time package, and describes the fixed cheer-up
 * package. Both timed offers read their table on first use, keep it, and pick the current row by a
 * saved score. Starting one turns the row's durations into end times and logs the stage. Ending a
 * time package may change its score, and with it the row offered next.
 */
#include <algorithm>

#include "core/constants/constant_data.h"
#include "core/constants/text_type.h"
#include "core/game/game_manager.h"
#include "core/profile/player_info.h"
#include "core/tables/table.h"

namespace gh {
namespace {

void LogOfferStart(std::string_view event, int variant, int stageIndex) {
    // Variant 2 of ReservePackage is logged under the key ReservePackageActiveStageNo2.
    GameManager::Instance().LogEvent(
        event, {{fmt::format("{}ActiveStageNo{}", event, variant), std::to_string(stageIndex)}});
}

}  // namespace

const std::vector<SafeboxData>& PlayerInfo::GetAllSafeboxData() {
    // A table that came back empty is read again at the next call.
    if (_safeboxData.empty()) _safeboxData = ReadSafeboxTable();
    return _safeboxData;
}

SafeboxData PlayerInfo::GetCurrentSafeboxData() {
    return RowReachedBy(GetAllSafeboxData(), &SafeboxData::Score, _safeboxScore);
}

void PlayerInfo::SetSafeboxGold(int value) {
    // With a maximum of 5000, 6000 is stored as 5000. The cap follows the row for the present
    // score, so it is applied only when gold is set.
    Store(_safeboxGold, std::min(value, GetCurrentSafeboxData().MaxGold));
}

bool PlayerInfo::IsSafeboxEnabled() const {
    // A limit time of 0 means that the box has no end.
    return _safeboxLimitTime == 0 || _safeboxLimitTime >= Now();
}

void PlayerInfo::SetSafeboxEnable() {
    const SafeboxData box = GetCurrentSafeboxData();
    // The table's -1 stands for no limit and becomes the 0 that IsSafeboxEnabled accepts at any
    // time.
    SetSafeboxLimitTime(box.LimitTime == -1 ? 0 : FromNow(box.LimitTime));
    SafeboxDisplayGold = 0;
    SetSafeboxGold(0);
    LogOfferStart("ReservePackage", box.Id == 8001 ? 2 : 1, _inGameStageNum);
}

const std::vector<TimePackage>& PlayerInfo::GetAllTimePackageData() {
    if (_timePackageData.empty()) _timePackageData = ReadTimePackageTable();
    return _timePackageData;
}

TimePackage PlayerInfo::GetCurrentTimePackage() {
    const std::vector<TimePackage>& packages = GetAllTimePackageData();
    // The score has to match a row exactly; one that lies between two rows goes on to the
    // fallbacks.
    auto found = std::ranges::find(packages, _timePackageScore, &TimePackage::Score);
    if (found == packages.end()) found = std::ranges::find(packages, 1, &TimePackage::Id);
    if (found == packages.end()) found = packages.begin();
    return found != packages.end() ? *found : TimePackage{};
}

void PlayerInfo::SetTimePackageScore(int value) {
    Store(_timePackageScore, std::max(value, 0));
}

bool PlayerInfo::IsTimePackageEnable() const {
    return _timePackageLimitTime != kNoTimePackage && _timePackageLimitTime >= Now();
}

void PlayerInfo::StartTimePackage() {
    const TimePackage package = GetCurrentTimePackage();
    SetTimePackageLimitTime(FromNow(package.Time));
    // Counts from the limit time stored just above, so the order matters: at 1000, with a time of
    // 600 and a cooldown of 300, the package ends at 1600 and the next may start at 1900.
    SetTimePackageStartAbleTime(Saturate(std::int64_t{_timePackageLimitTime} + package.Cooldown));
    IsTimePackageButtonVisible = true;
    // Ids 2 to 4 are logged as their own variants, every other id as 1.
    LogOfferStart("EventPackage", package.Id >= 2 && package.Id <= 4 ? package.Id : 1, _inGameStageNum);
}

void PlayerInfo::DiscardTimePackage() {
    const TimePackage package = GetCurrentTimePackage();
    EndTimePackage(package.Cooldown, package.Discard);
}

void PlayerInfo::TimePackageBuSuccess() {
    const TimePackage package = GetCurrentTimePackage();
    EndTimePackage(package.Cooldown, package.Buy);
}

void PlayerInfo::EndTimePackage(int cooldown, int scoreChange) {
    // Replaces the start time set when the package began, so the cooldown runs from now: a package
    // ended at 1200 with a cooldown of 300 gives 1500.
    SetTimePackageStartAbleTime(FromNow(cooldown));
    SetTimePackageLimitTime(kNoTimePackage);
    // A score of 2 with a change of -3 comes to -1, which the setter raises to 0.
    if (scoreChange != 0) SetTimePackageScore(Saturate(std::int64_t{_timePackageScore} + scoreChange));
}

// Built from constants instead of a table row, so it needs no instance and does not depend on the
// score.
TimePackage PlayerInfo::GetCheerUpPackageInfo() {
    TimePackage package{.Pid = ConstantData::INAPP_PID_CHEERUP_PACKAGE,
                        .TitleKey = ToInt(TEXT_TYPE::CHEERUP_PACKAGE_TITLE),
                        .Discount = 92,
                        .Time = kNoTimePackage,
                        .Gold = 1000,
                        .Resource = 1};
    for (const int item :
         {InGameTable::Hammer, InGameTable::Brush, InGameTable::Glove, InGameTable::Rainbow}) {
        package.Rewards.push_back({item, 2, RewardSource::Shop});
    }
    for (const int timedBooster : {2110, 2111, 2112})
        package.Rewards.push_back({timedBooster, 1, RewardSource::Shop});
    return package;
}

}  // namespace gh
