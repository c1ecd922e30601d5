/*
 * Keeps the list of owned pieces for one room and works out from it which pieces are on offer. The
 * room holds only indices; levels and required pieces are looked up in HousingManager.
 */
#include "home/house/housing_room.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "home/house/housing_manager.h"

namespace gh {

const HousingRoom::OwnedFurnitureData* HousingRoom::GetOwnedFurnitureData(int furnitureIndex) const {
    const auto found = std::ranges::find(OwnedFurnitureList, furnitureIndex, &OwnedFurnitureData::Index);
    return found == OwnedFurnitureList.end() ? nullptr : &*found;
}

HousingRoom::OwnedFurnitureData* HousingRoom::GetOwnedFurnitureData(int furnitureIndex) {
    return const_cast<OwnedFurnitureData*>(std::as_const(*this).GetOwnedFurnitureData(furnitureIndex));
}

void HousingRoom::SetOwnedFurniture(int index, int theme, bool isScenarioEnd, bool isAddable) {
    if (OwnedFurnitureData* owned = GetOwnedFurnitureData(index)) {
        owned->Theme = theme;
    } else if (isAddable) {
        OwnedFurnitureList.push_back({index, theme, isScenarioEnd});
    }
}

int HousingRoom::CurrentOpenLevel() const {
    // Unowned pieces at levels 2 and 3 give 1, so an OpenLevel of 1 is on offer and 2 is not yet.
    // When no unowned piece has a level of 0 or more, the maximum stays and no OpenLevel holds a
    // piece back.
    int level = std::numeric_limits<int>::max();
    for (const int index : FurnitureList) {
        const Furniture* piece = HousingManager::Instance().GetFurnitureData(index);
        if (piece && piece->Level >= 0 && !IsOwnedFurniture(index)) level = std::min(level, piece->Level - 1);
    }
    return level;
}

bool HousingRoom::IsOpenFurniture(int furnitureIndex) const {
    const Furniture* piece = HousingManager::Instance().GetFurnitureData(furnitureIndex);
    // The required piece is sought among this room's owned pieces only.
    return piece && CurrentOpenLevel() >= piece->OpenLevel &&
           (piece->SeniorId == -1 || IsOwnedFurniture(piece->SeniorId));
}

}  // namespace gh
