/*
 * Changes which furniture the player owns and carries it to and from the profile's saved text.
 * Calls about one piece go from its index to its table row and on to its room, whose list holds
 * the ownership. Views follow through signals: one for a single piece with the theme to show, one
 * for the house as a whole. Flush writes all rooms at once and ParseHousingData replaces them all.
 */
#include <limits>
#include <nlohmann/json.hpp>

#include "core/profile/player_info.h"
#include "home/house/housing_manager.h"

namespace gh {
namespace {

using Json = nlohmann::ordered_json;
using Owned = HousingRoom::OwnedFurnitureData;

// The range is compared as double, which holds every int exactly. A value such as 3000000000 is an
// integer in JSON but is refused here rather than narrowed. Find gives the end for anything but an
// object, so other kinds of value fail too.
bool HasInt(const Json& object, const char* key) {
    using Limits = std::numeric_limits<int>;
    const auto member = object.find(key);
    return member != object.end() && member->is_number_integer() && member->get<double>() >= Limits::min() &&
           member->get<double>() <= Limits::max();
}

// The text is [[{"I": index, "T": theme, "S": story seen}, ...], ...], with one inner array for each room
// that owns anything. None when it is anything else.
std::optional<std::vector<Owned>> ReadHousingText(const std::string& text) {
    // With exceptions off, malformed text gives a discarded value, which is not an array.
    const Json rooms = Json::parse(text, nullptr, false);
    if (!rooms.is_array()) return std::nullopt;
    std::vector<Owned> pieces;
    for (const Json& room : rooms) {
        if (!room.is_array()) return std::nullopt;
        for (const Json& piece : room) {
            // HasInt has shown the piece to be an object before "S" is looked up. One bad piece
            // refuses the whole text, so a save is never half applied.
            if (!HasInt(piece, "I") || !HasInt(piece, "T") || !piece.contains("S") ||
                !piece["S"].is_boolean()) {
                return std::nullopt;
            }
            pieces.push_back({piece["I"], piece["T"], piece["S"]});
        }
    }
    return pieces;
}

}  // namespace

// LoadFurniture keeps only pieces whose room exists, so null means that the index is unknown.
HousingRoom* HousingManager::RoomOf(int furnitureIndex) {
    const Furniture* piece = GetFurnitureData(furnitureIndex);
    return piece ? FindRoom(piece->RoomIndex) : nullptr;
}

void HousingManager::BuyFurniture(int index) {
    HousingRoom* room = RoomOf(index);
    if (!room) return;
    // A piece that is owned already goes back to its first theme and keeps its story flag.
    room->SetOwnedFurniture(index, kFirstTheme, /*isScenarioEnd=*/false, /*isAddable=*/true);
    ShowTempFurniture(index, kFirstTheme);
    Flush(false);
}

void HousingManager::SetOwnedFurniture(int index, int theme) {
    HousingRoom* room = RoomOf(index);
    if (!room) return;
    // A piece that is not owned stays so, but the signal below still goes out.
    room->SetOwnedFurniture(index, theme, /*isScenarioEnd=*/false, /*isAddable=*/false);
    ShowTempFurniture(index, theme);
}

void HousingManager::ShowTempFurniture(int index, int theme) {
    if (const Furniture* piece = GetFurnitureData(index)) RefreshFurnitureData(*piece, theme);
}

void HousingManager::SetScenarioEnd(int furnitureIndex) {
    if (Owned* owned = GetOwnedFurnitureData(furnitureIndex)) owned->IsScenarioEnd = true;
}

// Rooms that own nothing are left out, and pieces follow table order, not the order of buying. A
// single piece gives [[{"I":12,"T":1,"S":false}]].
void HousingManager::Flush(bool isRefreshCallback) {
    if (isRefreshCallback) RefreshHousingData();
    Json rooms = Json::array();
    for (const HousingRoom& room : _roomData) {
        if (room.OwnedFurnitureList.empty()) continue;
        Json& pieces = rooms.emplace_back(Json::array());
        for (const int index : room.FurnitureList) {
            const Owned* owned = room.GetOwnedFurnitureData(index);
            if (owned) pieces.push_back({{"I", index}, {"T", owned->Theme}, {"S", owned->IsScenarioEnd}});
        }
    }
    PlayerInfo::Instance().SetHousingData(rooms.dump());
}

void HousingManager::ParseHousingData(const std::string& data) {
    if (data.empty()) return;
    // Read in full before the reset, so that unreadable text leaves the present furniture alone.
    const std::optional<std::vector<Owned>> pieces = ReadHousingText(data);
    if (!pieces) return gh::LogError("the saved furniture cannot be read, and is ignored");

    ResetRoomData();
    for (const Owned& piece : *pieces) {
        if (HousingRoom* room = RoomOf(piece.Index)) {
            // Only a cleaned piece can come back with its story unseen: theme 0 keeps the saved
            // flag, while theme 2 with "S" false loads as seen.
            const bool isScenarioEnd = piece.IsScenarioEnd || piece.Theme != kThemeCleaned;
            room->SetOwnedFurniture(piece.Index, piece.Theme, isScenarioEnd, /*isAddable=*/true);
        } else {
            LogInfo("the saved furniture {} is unknown, and is skipped", piece.Index);
        }
    }
}

void HousingManager::ResetRoomData() {
    for (HousingRoom& room : _roomData) room.ResetRoomData();
}

bool HousingManager::IsOpenFurniture(int index) {
    const HousingRoom* room = RoomOf(index);
    return room && room->IsOpenFurniture(index);
}

Owned* HousingManager::GetOwnedFurnitureData(int furnitureIndex) {
    HousingRoom* room = RoomOf(furnitureIndex);
    return room ? room->GetOwnedFurnitureData(furnitureIndex) : nullptr;
}

std::optional<std::vector<Owned>> HousingManager::GetRoomOwnedFurnitureList(int roomId) {
    if (const HousingRoom* room = FindRoom(roomId)) return room->GetOwnedFurnitureList();
    LogError("room index [{}] data is empty", roomId);
    return std::nullopt;
}

float HousingManager::GetRoomCompletePercent(int roomId) {
    const HousingRoom* room = GetRoomData(roomId);
    if (!room || room->FurnitureList.empty()) return 0;
    // Three owned of twelve give 0.25.
    return static_cast<float>(room->OwnedFurnitureList.size()) /
           static_cast<float>(room->FurnitureList.size());
}

void HousingManager::SetRoomIndex(int number) {
    // The profile is set first, so that listeners asking for the current room get the new one. The
    // number is a position in the room order, not an id.
    PlayerInfo::Instance().SetHousingRoomIndex(number);
    RefreshHousingData();
}

}  // namespace gh
