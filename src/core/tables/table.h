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

}  // namespace gh
