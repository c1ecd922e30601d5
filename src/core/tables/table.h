#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/reward_info.h"
#include "engine/template/value.h"

namespace gh {

// One line of a design table. Empty cells do not count, so tables write -1 or "null" for "nothing".
class TableRow {
public:
    TableRow(std::string_view line, SourcePlace place);

    int Size() const { return static_cast<int>(_cells.size()); }
    const std::string& Line() const { return _line; }

    // All of these throw ContentError when the row has no such cell. Text is not trimmed.
    const std::string& Text(int column) const;
    std::optional<int> TryInt(int column) const;
    // Also throws when the cell is no integer.
    int Int(int column) const;
    // Reads eight (id, amount) slots and moves `column` past them. A slot that does not begin with an
    // integer is one cell wide; one with the id -1 or a bad amount gives nothing.
    std::vector<RewardInfo> RewardSlots(int& column, RewardSource source) const;

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    std::string _line;
    std::vector<std::string> _cells;
    SourcePlace _place;
};

// The data rows of the resource "Data/<name>.csv"; none when it is missing. Blank lines do not count.
std::vector<TableRow> ReadTable(std::string_view name, int headerRows = 2);

// Fills an empty list from a table, and returns the list. `read` makes the record of a row; it may give none
// to skip the row. When it throws, the records before that row stay.
template <class Record, class Read>
const std::vector<Record>& LoadIfEmpty(std::vector<Record>& records, std::string_view name, Read read,
                                       int headerRows = 2) {
    if (!records.empty()) return records;
    for (const TableRow& row : ReadTable(name, headerRows)) {
        if (std::optional<Record> record = read(row)) records.push_back(std::move(*record));
    }
    return records;
}

// Of rows that rise in `threshold`: the last before the first that is above `value`, and at least the first.
// An empty record when there are no rows.
template <class Record>
Record RowReachedBy(const std::vector<Record>& rows, int Record::*threshold, int value) {
    if (rows.empty()) return {};
    std::size_t reached = 0;
    while (reached < rows.size() && rows[reached].*threshold <= value) ++reached;
    return rows[reached > 0 ? reached - 1 : 0];
}

}  // namespace gh
