/*
 * Settles a finished piece in the room, then either opens its story or restores the icons.
 */
#include "home/popups/piece_story.h"

#include "core/ui/screens/ui_manager.h"
#include "home/house/housing_manager.h"

namespace gh {

void FinishWithPiece(int furnitureIndex) {
    HousingManager& house = HousingManager::Instance();
    const HousingRoom::OwnedFurnitureData* owned = house.GetOwnedFurnitureData(furnitureIndex);
    // Chosen before SetScenarioEnd below marks the story as told; a piece that is not owned has
    // none to tell.
    const int story =
        owned && !owned->IsScenarioEnd ? house.GetFurnitureData(furnitureIndex)->ScenarioId : kNoScenario;
    house.SetFurnitureBlink(furnitureIndex, false);
    house.SetScenarioEnd(furnitureIndex);
    house.Flush(true);
    if (story == kNoScenario) return house.SetFurnitureIcon(true);
    UIManager::Instance().ShowPopup(UIScreens::POPUP_SCENARIO, true, story);
}

}  // namespace gh
