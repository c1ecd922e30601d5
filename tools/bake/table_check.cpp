/*
 * Checks the design tables against each other and against fixed rules. The constructor of
 * TableCheck first collects the ids of items, bundles and icons, because Run looks them up for the
 * cells that kColumns lists. Run then checks numbers of rows, rules of single tables, product ids
 * and stage files. Faults go to Bake::Report, while text ids and icon sprites are handed to
 * Bake::Require by name.
 */
#include "tools/bake/table_check.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/constants/constant_data.h"
#include "engine/base/numbers.h"

namespace gh::bake {
namespace {

// What the integer in a cell must be. Item also accepts -1, and Text asks for nothing at zero or
// below; the other kinds have no such exception in CheckCell.
enum class Holds { Item, Bundle, Icon, Text, Positive };

struct Columns {
    const char* table;
    Holds holds;
    // Counted from zero after CellsOf has dropped the empty cells, so an empty cell further left
    // shifts it.
    int first;
    // Of columns two apart, as the ids of reward slots are.
    int count = 1;
};

// With first 3 and count 8, the Market items are in columns 3, 5, 7 and so on up to 17.
constexpr Columns kColumns[] = {
    {"Attendance", Holds::Item, 1},    {"BlockMission", Holds::Positive, 1},
    {"BlockMission", Holds::Item, 2},  {"GoldPass", Holds::Item, 2, 2},
    {"Item", Holds::Text, 4},          {"Item", Holds::Text, 5},
    {"Item", Holds::Icon, 6},          {"ItemBundle", Holds::Item, 1, 12},
    {"ItemBundle", Holds::Icon, 25},   {"Market", Holds::Item, 3, 8},
    {"Market", Holds::Icon, 19},       {"Market", Holds::Text, 21},
    {"Race", Holds::Positive, 2, 2},   {"Race", Holds::Positive, 7},
    {"Race_Reward", Holds::Bundle, 1}, {"Rank", Holds::Bundle, 2},
    {"Reserve", Holds::Positive, 6},   {"Reserve", Holds::Text, 8},
    {"Sale", Holds::Text, 1},          {"Sale", Holds::Item, 9, 8},
    {"Sale", Holds::Icon, 25},         {"Stage", Holds::Item, 2, 8},
};

constexpr std::pair<const char*, std::size_t> kProductColumns[] = {
    {"Market", 20}, {"Sale", 26}, {"Reserve", 7}};

struct RowCount {
    const char* table;
    std::size_t least;
    std::size_t most = 9999;
};

// Counts the rows that Rows gives, without the two at the top: Attendance needs exactly 7,
// GoldPass 2 to 31.
constexpr RowCount kRowCounts[] = {{"AiName", 6},       {"Attendance", 7, 7}, {"BlockMission", 2},
                                   {"GoldPass", 2, 31}, {"Race", 1},          {"Race_Reward", 3},
                                   {"Reserve", 1},      {"Sale", 1}};

// "5,,7" gives two cells, with 7 in column 1. The views point into row.text, so the row must
// outlive them.
std::vector<std::string_view> CellsOf(const SourceLine& row) {
    std::vector<std::string_view> cells = Split(row.text, ',');
    std::erase(cells, "");
    return cells;
}

// Gives nothing both for a column that the row lacks and for a cell that is not an integer.
std::optional<int> IntAt(const SourceLine& row, std::size_t column) {
    const std::vector<std::string_view> cells = CellsOf(row);
    return column < cells.size() ? ParseInt(cells[column]) : std::nullopt;
}

class TableCheck {
public:
    explicit TableCheck(Bake& bake) : _bake(bake) {
        // Bundles are entered as items too, so a cell that holds an item may name a bundle.
        for (const char* table : {"Item", "ItemBundle"}) {
            for (const SourceLine& row : Rows(table)) _items.insert(IntAt(row, 0).value_or(-1));
        }
        for (const SourceLine& row : Rows("ItemBundle")) _bundles.insert(IntAt(row, 0).value_or(-1));
        for (const SourceLine& row : Rows("Icon")) {
            _icons.insert(IntAt(row, 0).value_or(-1));
            // back() needs at least one cell, which holds because Rows drops the rows that have
            // none.
            _bake.Require(NameKind::Sprite, fmt::format("icons/{}", Trim(CellsOf(row).back())), row.place);
        }
    }

    void Run() {
        for (const Columns& columns : kColumns) {
            for (const SourceLine& row : Rows(columns.table)) {
                for (int i = 0; i < columns.count; ++i) CheckCell(row, columns.first + 2 * i, columns.holds);
            }
        }
        for (const auto& [table, least, most] : kRowCounts) {
            const std::size_t rows = Rows(table).size();
            if (rows < least) ReportTable(table, fmt::format("needs at least {} rows", least));
            if (rows > most) ReportTable(table, fmt::format("can have at most {} rows", most));
        }
        const std::vector<SourceLine> tiers = Rows("GoldPass");
        // The first tier is exempt, which a line in kColumns could not express.
        for (std::size_t tier = 1; tier < tiers.size(); ++tier) CheckCell(tiers[tier], 1, Holds::Positive);
        if (std::ranges::none_of(Rows("Rank"), [](const SourceLine& row) { return IntAt(row, 1) == -1; })) {
            ReportTable("Rank", "needs a row of rank -1, for everyone else");
        }
        CheckProductIds();
        CheckStagesExist("Stage", 0);
        CheckStagesExist("LoopStage", 1);
    }

private:
    void CheckStagesExist(const char* table, std::size_t column) {
        for (const SourceLine& row : Rows(table)) {
            const std::string file = fmt::format("stages/{}.stage", IntAt(row, column).value_or(0));
            if (!fs::exists(_bake.Content() / file)) _bake.Report(row.place, "there is no " + file);
        }
    }

    // The store reports a purchase by its id alone, so each may stand for one thing only.
    void CheckProductIds() {
        // The ids fixed in the code go in first, so a row that uses one of them again is reported
        // too.
        std::set<std::string, std::less<>> ids{ConstantData::INAPP_PID_CHEERUP_PACKAGE,
                                               ConstantData::INAPP_PID_GOLDPASS};
        for (const auto& [table, column] : kProductColumns) {
            for (const SourceLine& row : Rows(table)) {
                const std::vector<std::string_view> cells = CellsOf(row);
                if (column >= cells.size()) continue;
                const std::string_view id = Trim(cells[column]);
                if (!ids.emplace(id).second)
                    _bake.Report(row.place, fmt::format("the product {} occurs twice", id));
            }
        }
    }

    fs::path FileOf(const char* table) const {
        return _bake.Content() / "tables" / fmt::format("{}.csv", table);
    }

    // A table without a file gives no rows, so its cells pass unchecked. The first two rows are
    // skipped, and the min keeps the erase within a file that has fewer.
    std::vector<SourceLine> Rows(const char* table) const {
        if (!fs::exists(FileOf(table))) return {};
        std::vector<SourceLine> rows = ReadLines(FileOf(table));
        rows.erase(rows.begin(), rows.begin() + std::min<std::ptrdiff_t>(2, std::ssize(rows)));
        std::erase_if(rows, [](const SourceLine& row) { return CellsOf(row).empty(); });
        return rows;
    }

    // Silent when the file is missing, since a missing table counts as zero rows and would
    // otherwise be told that it needs more.
    void ReportTable(const char* table, std::string_view problem) {
        if (fs::exists(FileOf(table))) _bake.Report({FileOf(table), 1}, problem);
    }

    void CheckCell(const SourceLine& row, int column, Holds holds) {
        const std::optional<int> value = IntAt(row, column);
        // A row too short for the column ends here as well.
        if (!value) return _bake.Report(row.place, fmt::format("cell {} must be an integer", column));
        if (holds == Holds::Text && *value > 0)
            _bake.Require(NameKind::Text, std::to_string(*value), row.place);
        if (holds == Holds::Item && *value != -1 && !_items.contains(*value))
            _bake.Report(row.place, fmt::format("there is no item {}", *value));
        if (holds == Holds::Bundle && !_bundles.contains(*value))
            _bake.Report(row.place, fmt::format("there is no bundle {}", *value));
        if (holds == Holds::Icon && !_icons.contains(*value))
            _bake.Report(row.place, fmt::format("there is no icon {}", *value));
        if (holds == Holds::Positive && *value <= 0)
            _bake.Report(row.place, fmt::format("cell {} must be above zero", column));
    }

    Bake& _bake;
    std::set<int> _items;
    std::set<int> _bundles;
    std::set<int> _icons;
};

}  // namespace

void CheckTables(Bake& bake) {
    TableCheck(bake).Run();
}

}  // namespace gh::bake
