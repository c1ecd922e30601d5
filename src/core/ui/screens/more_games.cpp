/*
 * Tries the promotion scene first and falls back to the developer's page; without a PromotionPages
 * service it does nothing.
 */
#include "core/ui/screens/more_games.h"

#include "core/game/neighbours.h"
#include "core/ui/screens/ui_manager.h"
#include "engine/scene/world.h"

namespace gh {

void ShowMoreGames() {
    PromotionPages* pages = World::Current().FindService<PromotionPages>();
    if (!pages) return;
    if (pages->IsMoreViewOk() &&
        pages->LoadMoreGameScene([] { UIManager::Instance().ChangeScene("MainScene"); })) {
        // Reached only once the load was accepted; after a refusal the current scene's views stay
        // registered.
        UIManager::Instance().Clear();
    } else {
        pages->OpenMoregameDeveloperPage();
    }
}

}  // namespace gh
