/*
 * Ends the tutorial by clearing its flag and zeroing the step in both game and profile.
 */
#include "home/house/housing_tutorial.h"

#include "core/game/game_manager.h"
#include "core/profile/player_info.h"

namespace gh {

void HousingTutorial::End() {
    GameManager::Instance().IsTutorial = false;
    GameManager::Instance().TutorialStep = 0;
    PlayerInfo::Instance().TutorialStep = 0;
}

}  // namespace gh
