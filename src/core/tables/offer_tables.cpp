/*
 * Turns the rows of two design tables into offer records. Both public readers pass a row-mapping
 * function to one shared loop, which logs a row that throws ContentError, drops it and goes on
 * with the next. The records keep the order of the table.
 */
#include "core/tables/offer_tables.h"

#include <set>

#include "core/tables/table.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"

namespace gh {
namespace {

template <class Record>
std::vector<Record> ReadOffers(std::string_view name, Record (*read)(const TableRow&)) {
    std::vector<Record> records;
    for (const TableRow& row : ReadTable(name)) {
        try {
            records.push_back(read(row));
        } catch (const ContentError& error) {
            DebugLogError("PlayerInfo", "{}", error.what());
        }
    }
    return records;
}

SafeboxData ReadSafebox(const TableRow& row) {
    return {row.Int(0), row.Int(1), row.Int(2), row.Int(3),
            row.Int(4), row.Int(5), row.Int(6), std::string(Trim(row.Text(7))),
            row.Int(8)};
}

TimePackage ReadTimePackage(const TableRow& row) {
    // The reward slots vary in width, so the cells behind them have no fixed number, and
    // RewardSlots must run before the record is built. With eight slots of two cells, next goes
    // from 9 to 25: Resource is cell 25 and Pid cell 26.
    int next = 9;
    std::vector<RewardInfo> rewards = row.RewardSlots(next, RewardSource::TimePackage);
    return {.Id = row.Int(0),
            .Pid = std::string(Trim(row.Text(next + 1))),
            .TitleKey = row.Int(1),
            .Score = row.Int(2),
            .Buy = row.Int(3),
            .Discard = row.Int(4),
            .Discount = row.Int(5),
            .Time = row.Int(6),
            .Cooldown = row.Int(7),
            .Gold = row.Int(8),
            .Resource = row.Int(next),
            .Rewards = std::move(rewards)};
}

}  // namespace

std::vector<SafeboxData> ReadSafeboxTable() {
    return ReadOffers("Reserve", ReadSafebox);
}

std::vector<TimePackage> ReadTimePackageTable() {
    std::vector<TimePackage> packages = ReadOffers("Sale", ReadTimePackage);
    // Of two rows with one id, the first counts.
    std::set<int> ids;
    std::erase_if(packages, [&](const TimePackage& package) { return !ids.insert(package.Id).second; });
    return packages;
}

}  // namespace gh
