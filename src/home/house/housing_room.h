#pragma once

#include <string>
#include <vector>

#include "core/tables/reward_info.h"
#include "home/house/furniture.h"

namespace gh {

// A row of Data/Career, with the room's pieces and those of them that the player owns.
class HousingRoom {
public:
    struct OwnedFurnitureData {
        int Index = 0;
        int Theme = kFirstTheme;
        bool IsScenarioEnd = false;
    };

    bool IsOwnedFurniture(int index) const { return GetOwnedFurnitureData(index) != nullptr; }
    // Null when it is not owned. Good until ownership next changes.
    OwnedFurnitureData* GetOwnedFurnitureData(int furnitureIndex);
    const OwnedFurnitureData* GetOwnedFurnitureData(int furnitureIndex) const;
    std::vector<OwnedFurnitureData> GetOwnedFurnitureList() const { return OwnedFurnitureList; }
    // Of a piece that is owned already, only the theme changes.
    void SetOwnedFurniture(int index, int theme, bool isScenarioEnd, bool isAddable);
    void ResetRoomData() { OwnedFurnitureList.clear(); }

    // One below the lowest level that is not owned yet.
    int CurrentOpenLevel() const;
    // Whether it is on offer. One that is owned may be, too.
    bool IsOpenFurniture(int furnitureIndex) const;

    int Id = 0;
    int RoomName = -1;  // a text id
    std::string CareerOn;
    std::string CareerOff;
    int StartScenarioId = kNoScenario;
    int FinishScenarioId = kNoScenario;
    std::vector<RewardInfo> Rewards;
    std::string FxFilename;
    std::vector<int> FurnitureList;                      // in table order
    std::vector<OwnedFurnitureData> OwnedFurnitureList;  // in the order of getting them
};

}  // namespace gh
