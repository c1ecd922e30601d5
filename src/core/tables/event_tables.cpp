/*
 * Reads the shop, attendance, rank, mission, pass and race tables into records and answers lookups
 * on them. The tables kept in members are loaded on first use, and lookups then work on those rows
 * by position, by nearest position, by level or by place. The names of rivals are the exception:
 * they are read anew for each draw and nothing of them is kept.
 */
#include <algorithm>

#include "core/tables/design_tables.h"
#include "core/tables/table.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/scene/world.h"

namespace gh {
namespace {

// An index outside the table takes the nearest end: with 3 rows, 7 gives the last and -1 the
// first. The empty case has to come first, as std::clamp needs an upper bound that is not below
// the lower one.
template <class Record>
Record NearestRow(const std::vector<Record>& rows, int index) {
    return rows.empty() ? Record{} : rows[std::clamp(index, 0, static_cast<int>(rows.size()) - 1)];
}

}  // namespace

const std::vector<DesignTables::ShopData>& DesignTables::ShopRows() {
    return LoadIfEmpty(_shop, "Market", [](const TableRow& row) -> std::optional<ShopData> {
        if (!row.TryInt(0) || !row.TryInt(1) || !row.TryInt(2)) return std::nullopt;
        // Rewards begin at column 3, and the columns behind them are counted from next: icon, Pid,
        // name key, band type. Pid is text and so is not checked as a number.
        int next = 3;
        std::vector<RewardInfo> rewards = row.RewardSlots(next, RewardSource::Unknown);
        if (!row.TryInt(next) || !row.TryInt(next + 2) || !row.TryInt(next + 3)) return std::nullopt;
        return ShopData{.Id = row.Int(0),
                        .Pid = std::string(Trim(row.Text(next + 1))),
                        .Type = row.Int(1),
                        .Gold = row.Int(2),
                        .GoldIconId = row.Int(next),
                        .Rewards = std::move(rewards),
                        .NameKey = row.Int(next + 2),
                        .BandType = row.Int(next + 3)};
    });
}

const std::vector<DesignTables::AttendanceData>& DesignTables::GetAttendanceData() {
    return LoadIfEmpty(_attendance, "Attendance", [](const TableRow& row) -> std::optional<AttendanceData> {
        for (int column = 0; column < 3; ++column) {
            // The first cell that is no integer is logged, and the row gives no record.
            if (row.TryInt(column)) continue;
            DebugLogError("GameManager", "Can't parse data : [{0}]", row.Text(column));
            return std::nullopt;
        }
        return AttendanceData{row.Int(0), {row.Int(1), row.Int(2)}};
    });
}

const std::vector<DesignTables::RankReward>& DesignTables::RankRewards() {
    return LoadIfEmpty(_rankRewards, "Rank", [](const TableRow& row) {
        return RankReward{row.Int(0), row.Int(1), row.Int(2), row.Int(3)};
    });
}

DesignTables::BlockBreakMissionData DesignTables::GetBlockBreakMissionData(int index) {
    // Loading happens here, so GetBlockBreakMissionCount is right only after this call.
    LoadIfEmpty(_blockBreakMissions, "BlockMission", [](const TableRow& row) {
        return BlockBreakMissionData{
            row.Int(0), row.Int(1), {row.Int(2), row.Int(3), RewardSource::BlockBreak}};
    });
    return NearestRow(_blockBreakMissions, index);
}

const std::vector<DesignTables::GoldPassData>& DesignTables::GoldPassRows() {
    return LoadIfEmpty(_goldPass, "GoldPass", [](const TableRow& row) {
        return GoldPassData{row.Int(0), row.Int(1), {row.Int(2), row.Int(3)}, {row.Int(4), row.Int(5)}};
    });
}

DesignTables::GoldPassData DesignTables::GetGoldPassData(int index) {
    return NearestRow(GoldPassRows(), index);
}

const std::vector<DesignTables::RaceEventData>& DesignTables::RaceRows() {
    return LoadIfEmpty(_races, "Race", [](const TableRow& row) {
        return RaceEventData{row.Int(0), row.Int(1), row.Int(2), row.Int(3),
                             row.Int(4), row.Int(5), row.Int(6), row.Int(7)};
    });
}

DesignTables::RaceEventData DesignTables::RaceEventDataAt(int startStage) {
    // Chosen by the Level column, not by position as in GetRaceEventData.
    return RowReachedBy(RaceRows(), &RaceEventData::Level, startStage);
}

RewardInfo DesignTables::GetRaceEventReward(int rank) {
    if (_raceRewards.empty()) {
        for (const TableRow& row : ReadTable("Race_Reward")) {
            // Rows without three integers, such as a heading, are skipped silently.
            if (!row.TryInt(0) || !row.TryInt(1) || !row.TryInt(2)) continue;
            const RewardInfo reward{row.Int(1), row.Int(2), RewardSource::Race};
            // try_emplace leaves the first prize of a place in the map; a second row for it is
            // reported as a failure.
            if (!_raceRewards.try_emplace(row.Int(0), reward).second)
                row.Fail("this place has a prize already");
        }
    }
    const auto found = _raceRewards.find(rank);
    return found != _raceRewards.end() ? found->second : RewardInfo{};
}

std::vector<std::string> DesignTables::GetAiName() {
    constexpr std::size_t kNeverDrawn = 2;
    std::vector<TableRow> rows = ReadTable("AiName");
    // The last two rows are taken off before drawing; the minimum keeps the iterator inside a
    // table of fewer rows.
    rows.erase(rows.end() - std::ptrdiff_t(std::min(rows.size(), kNeverDrawn)), rows.end());

    // All four exist from the start, so a table of 5 rows gives 3 names and one empty string.
    std::vector<std::string> names(4);
    for (std::string& name : names) {
        if (rows.empty()) break;
        const auto drawn = rows.begin() + RandomRange(0, static_cast<int>(rows.size()));
        const std::vector<std::string_view> cells = Split(drawn->Line(), ',');
        if (cells.size() < 2) drawn->Fail("the row has no name");
        // The cells are views, so the name is copied before its row is erased. Erasing keeps a row
        // from being drawn twice.
        name = cells[1];
        rows.erase(drawn);
    }
    return names;
}

}  // namespace gh
