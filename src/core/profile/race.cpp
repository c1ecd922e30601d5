/*
 * Runs a race between the player and rivals whose moves are drawn in advance. SetRaceEvent draws
 * each rival's step times once, and RefreshRaceEvent later replays as many steps as the time since
 * the start covers, so rivals need no work between calls. The player scores through
 * SetMyRaceEventScore, which leaves the ranks as they are until the next refresh. The racers share
 * one saved list, with the player at its front.
 */
#include <algorithm>
#include <tuple>

#include "core/game/game_manager.h"
#include "core/profile/player_info.h"

namespace gh {
namespace {

constexpr int kPrizePlaces = 3;
constexpr int kStepTimesDrawn = 15;

RaceEventInfo MakeRival(int id, std::string name, const GameManager::RaceEventData& race) {
    RaceEventInfo rival{
        .Id = id, .Name = std::move(name), .IsGoldPass = RandomRange(0, 100) <= race.Pass, .Rank = id};
    for (int step = 0; step < kStepTimesDrawn; ++step)
        rival.ClearTime.push_back(RandomRange(race.TimeMin, race.TimeMax));
    return rival;
}

// Makes every step that fits into the time since the start.
void Advance(RaceEventInfo& rival, std::int64_t elapsed, const GameManager::RaceEventData& race) {
    // The smaller bound keeps Index inside ClearTime when a list is shorter than kRivalSteps.
    const auto steps = std::min<std::ptrdiff_t>(SavedProfile::kRivalSteps, std::ssize(rival.ClearTime));
    // PlayTime is the moment of the last step, so the difference is the time left for the next.
    // With step times 60 and 90 and 100 seconds elapsed, the first step is made and the second
    // waits until 150.
    while (rival.Index >= 0 && rival.Index < steps &&
           elapsed - rival.PlayTime >= rival.ClearTime[rival.Index]) {
        rival.PlayTime = Saturate(std::int64_t{rival.PlayTime} + rival.ClearTime[rival.Index++]);
        rival.Point = Saturate(rival.Point + std::int64_t{race.Point} * (rival.IsGoldPass ? 2 : 1));
        if (rival.Point >= race.End) {
            rival.Point = race.End;
            // A full index ends this loop and later calls too, so a rival at the goal keeps the
            // PlayTime that ranks it.
            rival.Index = SavedProfile::kRivalSteps;
        }
    }
}

// More points first, then whoever had them sooner, then the player.
auto Standing(const RaceEventInfo* racer) {
    // The player's Index stays 0 here, so a score of 0 sets a PlayTime without counting as a move,
    // and the player still ties with rivals who have not started.
    const bool hasMoved = racer->Point != 0 || racer->Index != 0;
    return std::tuple(-std::int64_t{racer->Point}, hasMoved ? racer->PlayTime : 0, racer->Id);
}

}  // namespace

bool PlayerInfo::IsRaceEventFinish() const {
    const int goal = GameManager::Instance().GetCurrentRaceEventData().End;
    return std::ranges::count_if(RaceEventInfoList, [&](const RaceEventInfo& racer) {
               return racer.Point >= goal;
           }) >= kPrizePlaces;
}

void PlayerInfo::SetRaceEvent() {
    GameManager& game = GameManager::Instance();
    const std::vector<std::string> names = game.GetAiName();
    // Still the row of the race before: the rivals' pace lags one race behind the goal.
    const GameManager::RaceEventData pace = game.GetCurrentRaceEventData();
    RaceEventInfoList = {RaceEventInfo{.Rank = 1}};
    // Needs at least kRacers - 1 names, as at throws when the list runs short.
    for (int id = 1; id < kRacers; ++id) RaceEventInfoList.push_back(MakeRival(id, names.at(id - 1), pace));

    const int duration = game.GameSetting().raceEventPlayDuration;
    RaceEventDisplayPoint = 0;
    _raceEventStartStage = _inGameStageNum;
    _raceEventStartTime = Now();
    _raceEventLimitTime = Saturate(std::int64_t{_raceEventStartTime} + duration);
    SetRaceEventNotificationTime(ReminderTime(duration));
    SaveChange();
}

void PlayerInfo::ResetRaceEvent() {
    RaceEventInfoList.clear();
    SaveChange();
}

// An index outside the list, or an empty list, reads as last place.
int PlayerInfo::GetRaceEventRank(int index) const {
    return index >= 0 && index < std::ssize(RaceEventInfoList) ? RaceEventInfoList[index].Rank : kRacers;
}

// Returns 1 when the player fell back, 2 when the player moved up and 0 otherwise: going from rank
// 2 to 4 gives 1.
int PlayerInfo::RefreshRaceEvent() {
    if (!IsRaceEventEnabled()) return 0;
    const GameManager::RaceEventData race = GameManager::Instance().GetCurrentRaceEventData();
    const std::int64_t elapsed = std::int64_t{Now()} - _raceEventStartTime;
    const int before = GetRaceEventRank(0);
    for (std::size_t i = 1; i < RaceEventInfoList.size(); ++i) Advance(RaceEventInfoList[i], elapsed, race);
    RefreshRank();
    const int after = GetRaceEventRank(0);
    return after > before ? 1 : after < before ? 2 : 0;
}

// Sorts pointers, not racers, because the player must stay at index 0 of the list.
void PlayerInfo::RefreshRank() {
    std::vector<RaceEventInfo*> order;
    for (RaceEventInfo& racer : RaceEventInfoList) order.push_back(&racer);
    std::ranges::stable_sort(order, {}, Standing);
    int place = 0;
    for (RaceEventInfo* racer : order) racer->Rank = ++place;
}

// Refreshes first, so that rivals who reached the goal since the last call are counted. Gives -1
// while the race is open, 1 for a prize place and 0 for a lower one.
int PlayerInfo::IsRaceEventRewardAble() {
    RefreshRaceEvent();
    if (!IsRaceEventFinish()) return -1;
    return GetRaceEventRank(0) <= kPrizePlaces ? 1 : 0;
}

void PlayerInfo::SetMyRaceEventScore(int score) {
    if (!IsRaceEventEnabled() || IsRaceEventFinish()) return;
    const int goal = GameManager::Instance().GetCurrentRaceEventData().End;
    RaceEventInfo& player = RaceEventInfoList.front();
    if (player.Point >= goal) return;
    // Points stop at the goal: 95 plus 10 with a goal of 100 gives 100.
    player.Point = std::min(Saturate(std::int64_t{player.Point} + score), goal);
    player.PlayTime = Saturate(std::int64_t{Now()} - _raceEventStartTime);
    SaveChange();
}

}  // namespace gh
