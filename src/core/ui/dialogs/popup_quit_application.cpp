#include "core/ui/dialogs/popup_quit_application.h"

#include "core/game/game_manager.h"
#include "core/ui/screens/more_games.h"
#include "engine/scene/world.h"
#include "engine/template/declaration.h"

namespace gh {

void PopupQuitApplication::Declare(Declaration<PopupQuitApplication>& d) {
    d.Base<UIScreen>();
    d.Field("_goMoreButtonSet", &PopupQuitApplication::_goMoreButtonSet);
    d.Field("_goNormalButtonSet", &PopupQuitApplication::_goNormalButtonSet);
    d.Handler("QuitApplication", &PopupQuitApplication::QuitApplication);
    d.Handler("ShowMoreGame", &PopupQuitApplication::ShowMoreGame);
}
GH_COMPONENT(PopupQuitApplication);

// Over a forced update it offers no other games: their scene goes on to the main screen, past the update.
// Asked at every showing, since the popup is kept and an update may be forced after it was first shown.
void PopupQuitApplication::SetExtraValue(int /*extra1*/, int /*extra2*/) {
    const bool isUpdateForced = GameManager::Instance().IsForceUpdateRequire;
    _goMoreButtonSet->SetActive(!isUpdateForced);
    _goNormalButtonSet->SetActive(isUpdateForced);
}

void PopupQuitApplication::QuitApplication() {
    World::Current().Quit();
}

void PopupQuitApplication::ShowMoreGame() {
    ShowMoreGames();
}

}  // namespace gh
