/*
 * Plays the celebration on showing, lets a timer routine close the popup, and has Close itself
 * open the closing story.
 */
#include "home/popups/popup_room_complete.h"

#include "core/game/game_manager.h"
#include "core/ui/screens/ui_manager.h"
#include "core/ui/sound/sound_manager.h"
#include "engine/animation/keyframes/animator.h"
#include "engine/template/declaration.h"
#include "home/house/housing_manager.h"

namespace gh {

void PopupRoomComplete::Declare(Declaration<PopupRoomComplete>& d) {
    d.Base<UIScreen>();
    d.Field("_aniCharacter", &PopupRoomComplete::_aniCharacter);
    d.Field("_soundPopIn", &PopupRoomComplete::_soundPopIn);
}
GH_COMPONENT(PopupRoomComplete);

void PopupRoomComplete::OnShown() {
    SoundManager::PlaySound(_soundPopIn);
    _aniCharacter->Play("clear");
    StartRoutine(ClosePopup());
}

Routine PopupRoomComplete::ClosePopup() {
    co_await Seconds(3);
    // Waits out any popup above this one, so that the story does not open over it.
    co_await Until([this] { return IsOnTop(); });
    Close();
}

void PopupRoomComplete::Close() {
    UIScreen::Close();
    // Tells PopupScenario::HandOn that the story now starting is the closing one; without it the
    // full room would bring up this popup again.
    GameManager::Instance().IsRoomCompleteScenario = true;
    HousingManager& house = HousingManager::Instance();
    const HousingRoom* room = house.GetRoomData(house.CurrentRoomId());
    UIManager::Instance().ShowPopup(UIScreens::POPUP_SCENARIO, true,
                                    room ? room->FinishScenarioId : kNoScenario);
}

}  // namespace gh
