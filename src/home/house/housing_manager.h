#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/game/neighbours.h"
#include "core/objects/manager.h"
#include "home/house/housing_room.h"

namespace gh {

// The house: its design tables, read at first use, and the furniture that the player owns.
// A room's index is its position in the room order; its id is the key of the tables and bundles.
class HousingManager final : public Manager<HousingManager> {
public:
    static constexpr int kNobody = -1;

    struct CharacterData {
        int Id = 0;
        int NameKey = 0;
        std::string Filename;
    };

    // One line of a story.
    struct ScenarioData {
        int Index = 0;
        int CharacterA = kNobody, CharacterB = kNobody, CharacterC = kNobody, CharacterD = kNobody;
        int Balloon = 0;  // who speaks: 1 for A to 4 for D
        int ScriptId = 0;

        std::array<int, 4> Characters() const { return {CharacterA, CharacterB, CharacterC, CharacterD}; }
    };

    // --- Design data. What the tables lack comes back as null, none, empty or -1.

    // Only the first call reads.
    void LoadData();
    // 0 until the tables have been read.
    int RoomCount() const { return static_cast<int>(_roomIndex.size()); }
    // An index outside the order reads its nearest end.
    int GetRoomId(int index);
    // Of the room that the main screen shows.
    int CurrentRoomId();
    HousingRoom* GetRoomData(int roomId);
    const std::vector<int>* GetRoomFurnitureList(int roomId);
    const Furniture* GetFurnitureData(int index);
    std::vector<ScenarioData> GetScenarioData(int scenarioId);
    int GetCharacterNameKey(int characterId);
    std::string GetCharacterName(int characterId);
    Sprite GetCharacterSprite(int characterId);

    static std::string BundleName(int roomId);
    // None while the room's bundle is not loaded.
    static SpriteAtlas GetAtlas(int roomId);
    static Sprite GetBackgroundSprite(int roomId);

    // --- Ownership. An index that names no piece changes nothing.

    // Owns it in its first theme, and saves. Paying is up to the caller.
    void BuyFurniture(int index);
    // These three do not save.
    void SetOwnedFurniture(int index, int theme);
    void ShowTempFurniture(int index, int theme);
    void SetScenarioEnd(int furnitureIndex);
    // Writes what is owned into the profile.
    void Flush(bool isRefreshCallback);
    // Replaces what is owned. A text that is empty or malformed changes nothing.
    void ParseHousingData(const std::string& data);
    void ResetRoomData();

    bool IsOwnedFurniture(int index) { return GetOwnedFurnitureData(index) != nullptr; }
    bool IsOpenFurniture(int index);
    HousingRoom::OwnedFurnitureData* GetOwnedFurnitureData(int furnitureIndex);
    std::optional<std::vector<HousingRoom::OwnedFurnitureData>> GetRoomOwnedFurnitureList(int roomId);
    // From 0 to 1; 0 for a room without pieces.
    float GetRoomCompletePercent(int roomId);

    // --- What the room view follows

    void SetRoomIndex(int number);
    void SetFurnitureIcon(bool isVisible) { OnFurnitureIconVisible(isVisible); }
    void SetFurnitureBlink(int index, bool isEnable) { OnFurnitureBlink(index, isEnable); }

    bool IsHousingEditAble = false;
    Signal<const Furniture&, int> RefreshFurnitureData;  // with the theme to show
    Signal<> RefreshHousingData;
    Signal<bool> OnFurnitureIconVisible;
    Signal<int, bool> OnFurnitureBlink;

private:
    void OnCreated() override { KeepAsOnlyInstance(); }

    void LoadRoomOrder();
    void LoadCharacters();
    void LoadRooms();
    void LoadFurniture();
    void LoadScenarios();
    HousingRoom* FindRoom(int roomId);
    HousingRoom* RoomOf(int furnitureIndex);
    const CharacterData* FindCharacter(int characterId);

    bool _isLoaded = false;
    bool _areScenariosLoaded = false;
    std::vector<int> _roomIndex;
    std::vector<HousingRoom> _roomData;  // in table order, which is the order of the saved text
    std::map<int, Furniture> _furnitureData;
    std::map<int, CharacterData> _characterData;
    std::map<int, std::vector<ScenarioData>> _scenarioData;
};

// The house as the profile and the sign-in see it.
class HouseFurnishing final : public Furnishing {
public:
    void ParseHousingData(const std::string& data) override {
        HousingManager::Instance().ParseHousingData(data);
    }
    void ForgetFurniture() override { HousingManager::Instance().ResetRoomData(); }
    int GetRoomId(int index) override { return HousingManager::Instance().GetRoomId(index); }
};

}  // namespace gh
