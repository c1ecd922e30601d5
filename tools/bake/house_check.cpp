/*
 * Checks the references between the house's tables, and from them to sprites and texts. Each table
 * is read into rows plus a set of their first cells, and a reference is good if its cell is in the
 * other table's set. Scenes and rooms are read once and passed on, since several checks look
 * things up in them. Faults in rows are reported without stopping, but a table that cannot be read
 * throws and ends the check.
 */
#include "tools/bake/house_check.h"

#include <fmt/format.h>

#include "engine/base/numbers.h"

namespace gh::bake {
namespace {

constexpr std::size_t kHeaderRows = 2;
// Stands in a cell that refers to nothing; only RequireKeyOrNone accepts it.
constexpr std::string_view kNone = "-1";

struct Row {
    Place place;
    std::vector<std::string> cells;
};

// Keys are compared as text, so "7" and "07" are different rows. A repeated key is kept once in
// `keys`, but both rows stay in `rows`.
struct Table {
    std::string file;
    std::vector<Row> rows;
    std::set<std::string> keys;
};

Table ReadTable(Bake& bake, const std::string& file, std::size_t columns) {
    Table table{.file = file};
    const std::vector<SourceLine> lines = ReadLines(bake.Content() / "tables" / file);
    for (std::size_t i = kHeaderRows; i < lines.size(); ++i) {
        Row row{.place = lines[i].place};
        for (const std::string_view cell : Split(lines[i].text, ',')) {
            // Empty cells are dropped, so a column number counts only the filled ones: in
            // "3,,hall" the word hall is in column 1.
            if (!Trim(cell).empty()) row.cells.emplace_back(Trim(cell));
        }
        // Rows that are too short get into neither `rows` nor `keys`. The checks can therefore
        // index any column below `columns`, and a reference to such a row is reported as well.
        if (row.cells.size() < columns) {
            bake.Report(row.place, fmt::format("expected {} cells", columns));
            continue;
        }
        table.keys.insert(row.cells.at(0));
        table.rows.push_back(std::move(row));
    }
    return table;
}

void RequireKey(Bake& bake, const Table& table, const Row& user, std::size_t column) {
    const std::string& key = user.cells.at(column);
    if (!table.keys.contains(key)) bake.Report(user.place, fmt::format("{} has no row {}", table.file, key));
}

void RequireKeyOrNone(Bake& bake, const Table& table, const Row& user, std::size_t column) {
    if (user.cells.at(column) != kNone) RequireKey(bake, table, user, column);
}

void CheckStory(Bake& bake, const Table& scenes) {
    // The width given to ReadTable has to exceed the highest column used: 3 for Filename at 2, and
    // 8 for ScriptId at 7, which CheckHouse passes for the scenes.
    enum CharacterColumn { NameKey = 1, Filename };
    enum SceneColumn { FirstSlot = 2, LastSlot = 5, ScriptId = 7 };
    const Table characters = ReadTable(bake, "Character.csv", 3);
    for (const Row& character : characters.rows) {
        bake.Require(NameKind::Text, character.cells[NameKey], character.place);
        bake.Require(NameKind::Sprite, "Character/" + character.cells[Filename], character.place);
    }
    for (const Row& line : scenes.rows) {
        for (int slot = FirstSlot; slot <= LastSlot; ++slot) RequireKeyOrNone(bake, characters, line, slot);
        bake.Require(NameKind::Text, line.cells[ScriptId], line.place);
    }
}

void CheckRooms(Bake& bake, const Table& rooms, const Table& scenes) {
    enum Column { Id, Name, CardOn, CardOff, Opening, Closing, Reward };
    const Table rewards = ReadTable(bake, "ItemBundle.csv", 1);
    for (const Row& room : rooms.rows) {
        bake.Require(NameKind::Text, room.cells[Name], room.place);
        bake.Require(NameKind::Sprite, "RoomBg/" + room.cells[Id], room.place);
        for (const Column card : {CardOn, CardOff})
            bake.Require(NameKind::Sprite, "Career/" + room.cells[card], room.place);
        for (const Column scene : {Opening, Closing}) RequireKey(bake, scenes, room, scene);
        RequireKey(bake, rewards, room, Reward);
    }
    // The second cell of each row here is the key of a room.
    for (const Row& position : ReadTable(bake, "RoomNum.csv", 2).rows) RequireKey(bake, rooms, position, 1);
}

void CheckPieces(Bake& bake, const Table& rooms, const Table& scenes) {
    enum Column { Name = 1, Room, IsInstalled = 4, ThemeCount, Scenario = 9, Senior = 13 };
    const Table pieces = ReadTable(bake, "HousingData.csv", 17);
    for (const Row& piece : pieces.rows) {
        RequireKey(bake, rooms, piece, Room);
        RequireKeyOrNone(bake, scenes, piece, Scenario);
        // A senior is another piece of the same table and may stand further down, which works
        // because all the keys are read before this loop.
        RequireKeyOrNone(bake, pieces, piece, Senior);

        const bool isTrash = piece.cells[IsInstalled] == "0";
        // Trash has the single picture 0, other pieces have 1 to ThemeCount: a count of 3 asks for
        // _1, _2 and _3. An unreadable count is taken as 1, and a count of 0 asks for nothing.
        const int last = isTrash ? 0 : ParseInt(piece.cells[ThemeCount]).value_or(1);
        for (int theme = isTrash ? 0 : 1; theme <= last; ++theme) {
            bake.Require(NameKind::Sprite,
                         fmt::format("Atlas_Room_{}/{}_{}", piece.cells[Room], piece.cells[Name], theme),
                         piece.place);
        }
    }
}

}  // namespace

void CheckHouse(Bake& bake) {
    const Table scenes = ReadTable(bake, "Scene.csv", 8);
    const Table rooms = ReadTable(bake, "Career.csv", 7);
    CheckStory(bake, scenes);
    CheckRooms(bake, rooms, scenes);
    CheckPieces(bake, rooms, scenes);
}

}  // namespace gh::bake
