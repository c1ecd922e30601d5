#include "core/ui/dialogs/popup_quit_application.h"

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

void PopupQuitApplication::OnStarted() {
    _goMoreButtonSet->SetActive(true);
    _goNormalButtonSet->SetActive(false);
}

void PopupQuitApplication::QuitApplication() {
    World::Current().Quit();
}

void PopupQuitApplication::ShowMoreGame() {
    ShowMoreGames();
}

}  // namespace gh
