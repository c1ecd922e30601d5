/*
 * Splits the text of a CSV resource into rows of cells and gives typed access to them. Each row
 * carries its file and line, so that a ContentError thrown for a bad cell can point to its source.
 */
#include "core/tables/table.h"

#include <fmt/core.h>

#include "engine/base/numbers.h"
#include "engine/resources/resources.h"

namespace gh {

TableRow::TableRow(std::string_view line, SourcePlace place) : _line(line), _place(std::move(place)) {
    // Leaving out empty cells renumbers the rest: in "5,,7" the 7 is cell 1.
    for (const std::string_view cell : Split(line, ',')) {
        if (!cell.empty()) _cells.emplace_back(cell);
    }
}

const std::string& TableRow::Text(int column) const {
    if (column < 0 || column >= Size()) Fail(fmt::format("the row has no cell {}", column));
    return _cells[column];
}

std::optional<int> TableRow::TryInt(int column) const {
    return ParseInt(Text(column));
}

int TableRow::Int(int column) const {
    const std::optional<int> value = TryInt(column);
    if (!value) Fail(fmt::format("cell {} is no integer: {}", column, Text(column)));
    return *value;
}

std::vector<RewardInfo> TableRow::RewardSlots(int& column, RewardSource source) const {
    std::vector<RewardInfo> rewards;
    for (int slot = 0; slot < 8; ++slot) {
        const std::optional<int> id = TryInt(column++);
        // The column has already moved by one here. From column 9, the cells null, 3, 10 fill two
        // slots, give one reward and leave column at 12.
        if (!id) continue;
        const std::optional<int> amount = TryInt(column++);
        if (*id != -1 && amount) rewards.push_back({*id, *amount, source});
    }
    return rewards;
}

void TableRow::Fail(std::string_view problem) const {
    throw ContentError(_place, problem);
}

std::vector<TableRow> ReadTable(std::string_view name, int headerRows) {
    SourcePlace place{fmt::format("Data/{}.csv", name), 0};
    const std::string text = Resources::Instance().Read(place.file).value_or("");
    std::vector<TableRow> rows;
    for (const std::string_view line : Split(text, '\n')) {
        ++place.line;
        // The blank test comes first so that blank lines use up no header row. With headerRows at
        // 2, the first two filled lines bring it to 1 and 0, and the third, at -1, is kept.
        if (!line.empty() && --headerRows < 0) rows.emplace_back(line, place);
    }
    return rows;
}

}  // namespace gh
