/*
 * Shows a short banner and, after a tuned delay, hands over to whatever its news calls for. The
 * mode given at set-up picks the text and the sound; the routine that runs on showing reads the
 * same mode to offer more moves, open the retry popup or tell the stage that the shuffle banner
 * has ended.
 */
#include "play/popups/popup_move_end.h"

#include "core/tables/tuning.h"
#include "core/texts/xml_localization.h"
#include "core/ui/screens/ui_manager.h"
#include "core/ui/sound/sound_manager.h"
#include "engine/template/declaration.h"
#include "engine/text/text.h"
#include "turn/qel_stage.h"

namespace gh {
namespace {

// By mode.
constexpr std::array kNews{TEXT_TYPE::IN_GAME_MOVE_END, TEXT_TYPE::IN_GAME_OVER, TEXT_TYPE::IN_GAME_SHUFFLE};

}  // namespace

void PopupMoveEnd::Declare(Declaration<PopupMoveEnd>& d) {
    d.Base<UIScreen>();
    d.Field("_popupContentText", &PopupMoveEnd::_popupContentText);
    d.Field("_soundLoss", &PopupMoveEnd::_soundLoss);
}
GH_COMPONENT(PopupMoveEnd);

void PopupMoveEnd::SetExtraValue(int extra1, int) {
    _mode = static_cast<Mode>(extra1);
    // An unknown mode sets no text and plays no sound, and as it matches no case in ShowAnimation,
    // the banner then closes and opens nothing.
    if (extra1 < 0 || extra1 >= std::ssize(kNews)) return;
    _popupContentText->SetText(XmlLocalization::GetValue(kNews[extra1]));
    SoundManager::PlaySound(_mode == Mode::Shuffle ? _soundPopup : _soundLoss);
}

Routine PopupMoveEnd::ShowAnimation() {
    co_await Seconds(Design().ShowMoveEndPopupTime());
    while (!IsOnTop()) co_await NextFrame{};
    Close();
    switch (_mode) {
        case Mode::NoMoves:
            UndimGameScreen();
            UIManager::Instance().ShowPopup(UIScreens::POPUP_MOVE_MORE, true);
            break;
        case Mode::GameOver:
            UndimGameScreen();
            OpenRetry();
            break;
        case Mode::Shuffle:
            if (QelStage* stage = FindStage()) stage->SetIsShufflePopupEnd(true);
            break;
    }
}

}  // namespace gh
