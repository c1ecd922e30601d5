/*
 * Reads the house's design tables into HousingManager at first use and answers lookups from them.
 * Lookups of rooms, furniture and characters pass through LoadData, and stories through
 * LoadScenarios, so callers need not load anything first. Rows that cannot be read are dropped,
 * and a lookup that misses gives null, -1 or something empty. The pointers handed out lead into
 * containers that stop growing once loading is done.
 */
#include <algorithm>

#include "core/profile/player_info.h"
#include "core/tables/table.h"
#include "core/texts/xml_localization.h"
#include "engine/base/numbers.h"
#include "home/house/housing_manager.h"
#include "services/downloads/asset_bundle_manager.h"

namespace gh {
namespace {

// Also the number that the first row gets in a log line.
constexpr int kHeaderRows = 2;

// The size is tested first, so a short row gives none instead of being read past its end.
std::optional<int> IntAt(const TableRow& row, int column) {
    return column < row.Size() ? row.TryInt(column) : std::nullopt;
}

std::string TextAt(const TableRow& row, int column) {
    return column < row.Size() ? std::string(Trim(row.Text(column))) : std::string();
}

// The rows of a table that is all integers. Any other row is logged as "<fault> : line N [cell]".
template <int Width>
std::vector<std::array<int, Width>> ReadIntegerRows(std::string_view table, std::string_view fault) {
    std::vector<std::array<int, Width>> rows;
    int number = kHeaderRows;
    for (const TableRow& row : ReadTable(table, kHeaderRows)) {
        std::array<int, Width> cells{};
        int column = 0;
        // Stops at the first cell that is missing or not an integer, so the column reaches Width
        // only for a good row. Text in column 3 stops it at 3, and that cell is what gets logged;
        // a row that is too short logs an empty cell. Columns beyond Width are ignored.
        for (; column < Width && IntAt(row, column); ++column) cells[column] = row.Int(column);
        if (column == Width) {
            rows.push_back(cells);
        } else {
            LogError("{} : line {} [{}]", fault, number, TextAt(row, column));
        }
        // Bad rows are counted too, which keeps later line numbers right.
        ++number;
    }
    return rows;
}

}  // namespace

void HousingManager::LoadData() {
    // The flag is set before reading, because FindRoom calls LoadData again while rooms and
    // furniture are being loaded; set afterwards, that would recurse without end.
    if (std::exchange(_isLoaded, true)) return;
    LoadRoomOrder();
    LoadCharacters();
    // Rooms come before furniture, as each piece is added to the list of a room that must exist by
    // then.
    LoadRooms();
    LoadFurniture();
}

void HousingManager::LoadRoomOrder() {
    for (const TableRow& row : ReadTable("RoomNum")) {
        // The position in this list is what the rest of the code calls a room's index. Rows
        // without an integer here are skipped and take no position.
        if (const auto roomId = IntAt(row, 1)) _roomIndex.push_back(*roomId);
    }
}

void HousingManager::LoadCharacters() {
    for (const TableRow& row : ReadTable("Character")) {
        const auto id = IntAt(row, 0);
        const auto nameKey = IntAt(row, 1);
        // When an id is repeated, emplace keeps the first row.
        if (id && nameKey) _characterData.emplace(*id, CharacterData{*id, *nameKey, TextAt(row, 2)});
    }
}

void HousingManager::LoadRooms() {
    for (const TableRow& row : ReadTable("Career")) {
        // These are the columns read with Int below. The text columns 2, 3 and 7 may be missing
        // and are then empty.
        if (!std::ranges::all_of(std::array{0, 1, 4, 5, 6},
                                 [&](int column) { return IntAt(row, column).has_value(); })) {
            gh::LogError("parse error");
            continue;
        }
        // A repeated id is skipped, so the first row of a room stands.
        if (FindRoom(row.Int(0))) continue;
        // The reference is good only until the next emplace_back, which may move the rooms.
        HousingRoom& room = _roomData.emplace_back(HousingRoom{
            .Id = row.Int(0),
            .RoomName = row.Int(1),
            .CareerOn = TextAt(row, 2),
            .CareerOff = TextAt(row, 3),
            .StartScenarioId = row.Int(4),
            .FinishScenarioId = row.Int(5),
            .Rewards = PlayerInfo::Instance().GetItemListInBundle(row.Int(6)),
            .FxFilename = TextAt(row, 7),
        });
        for (RewardInfo& reward : room.Rewards) reward.RewardSource = RewardSource::Housing;
    }
}

void HousingManager::LoadFurniture() {
    for (const std::array<int, 17>& c : ReadIntegerRows<17>("HousingData", "parse error")) {
        // The cells follow the order of the table's columns. The fifth is inverted: 0 marks a
        // piece of trash.
        const Furniture piece{.Index = c[0],
                              .FurnitureName = c[1],
                              .RoomIndex = c[2],
                              .Kind = c[3],
                              .IsTrash = c[4] == 0,
                              .ThemeCount = c[5],
                              .GroupIndex = c[6],
                              .GroupUnitIndex = c[7],
                              .Cost = c[8],
                              .ScenarioId = c[9],
                              .Layer = c[10],
                              .OpenLevel = c[11],
                              .Level = c[12],
                              .SeniorId = c[13],
                              .Offset = Vec2(c[14], c[15]),
                              .IconLocation = c[16]};
        // The index joins the room's list only if emplace took it. A repeated index therefore
        // keeps its first row and is not counted twice in the room's completion.
        HousingRoom* room = FindRoom(piece.RoomIndex);
        if (!room) {
            gh::LogError("furniture {} is in room {}, which Data/Career lacks", piece.Index, piece.RoomIndex);
        } else if (_furnitureData.emplace(piece.Index, piece).second) {
            room->FurnitureList.push_back(piece.Index);
        }
    }
}

void HousingManager::LoadScenarios() {
    // Apart from LoadData, so that the stories are read only when one is first asked for.
    if (std::exchange(_areScenariosLoaded, true)) return;
    for (const std::array<int, 8>& c : ReadIntegerRows<8>("Scene", "parse failed")) {
        // Rows with the same first cell form one story, in table order. The other seven cells fill
        // ScenarioData in the order of its fields: index, four characters, balloon, script.
        _scenarioData[c[0]].push_back({c[1], c[2], c[3], c[4], c[5], c[6], c[7]});
    }
}

int HousingManager::GetRoomId(int index) {
    LoadData();
    // With five rooms, index 9 reads position 4 and -3 reads position 0. The empty case comes
    // first because clamp needs an upper bound that is not below the lower one.
    return _roomIndex.empty() ? -1 : _roomIndex[std::clamp(index, 0, RoomCount() - 1)];
}

int HousingManager::CurrentRoomId() {
    return GetRoomId(PlayerInfo::Instance().HousingRoomIndex());
}

// Does not log a miss, unlike GetRoomData, since loading uses it to test whether a room exists
// yet.
HousingRoom* HousingManager::FindRoom(int roomId) {
    LoadData();
    const auto found = std::ranges::find(_roomData, roomId, &HousingRoom::Id);
    return found == _roomData.end() ? nullptr : &*found;
}

HousingRoom* HousingManager::GetRoomData(int roomId) {
    HousingRoom* room = FindRoom(roomId);
    if (!room) LogError("room index [{}] not contains", roomId);
    return room;
}

const std::vector<int>* HousingManager::GetRoomFurnitureList(int roomId) {
    const HousingRoom* room = FindRoom(roomId);
    if (!room) LogError("room [{}] data is empty", roomId);
    return room ? &room->FurnitureList : nullptr;
}

const Furniture* HousingManager::GetFurnitureData(int index) {
    LoadData();
    const auto found = _furnitureData.find(index);
    if (found != _furnitureData.end()) return &found->second;
    LogError("furniture index not contains : {}", index);
    return nullptr;
}

std::vector<HousingManager::ScenarioData> HousingManager::GetScenarioData(int scenarioId) {
    LoadScenarios();
    const auto found = _scenarioData.find(scenarioId);
    return found == _scenarioData.end() ? std::vector<ScenarioData>() : found->second;
}

const HousingManager::CharacterData* HousingManager::FindCharacter(int characterId) {
    LoadData();
    const auto found = _characterData.find(characterId);
    if (found != _characterData.end()) return &found->second;
    gh::LogError("Not contains key [{}]", characterId);
    return nullptr;
}

int HousingManager::GetCharacterNameKey(int characterId) {
    // An empty place in a scene is normal, so it gives -1 without the log line of a failed lookup.
    const CharacterData* character = characterId == kNobody ? nullptr : FindCharacter(characterId);
    return character ? character->NameKey : -1;
}

std::string HousingManager::GetCharacterName(int characterId) {
    const CharacterData* character = FindCharacter(characterId);
    return character ? XmlLocalization::GetValue(character->NameKey) : std::string();
}

Sprite HousingManager::GetCharacterSprite(int characterId) {
    const CharacterData* character = FindCharacter(characterId);
    return character ? Sprite::Find("Character/" + character->Filename) : Sprite();
}

std::string HousingManager::BundleName(int roomId) {
    return fmt::format("roombundle_{}", roomId);
}

SpriteAtlas HousingManager::GetAtlas(int roomId) {
    // Room 3 reads "Atlas_Room_3" from the bundle "roombundle_3".
    return AssetBundleManager::Instance().GetAtlas(BundleName(roomId), fmt::format("Atlas_Room_{}", roomId));
}

Sprite HousingManager::GetBackgroundSprite(int roomId) {
    return Sprite::Find(fmt::format("RoomBg/{}", roomId));
}

}  // namespace gh
