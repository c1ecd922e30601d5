/*
 * Confirms that the player gives up a running stage, over up to two pages: the losses, then the
 * reward within reach. SetExtraValue picks the first page and OnClickEndButton moves on or leaves.
 * With nothing to show on either count, the popup closes itself and leaves at once. The page flag
 * ties these together, as it decides what the next press of the end button means.
 */
#include "play/popups/popup_in_game_exit.h"

#include "core/game/game_manager.h"
#include "core/profile/player_info.h"
#include "core/ui/screens/ui_manager.h"
#include "engine/template/declaration.h"
#include "play/popups/rules/stage_rewards.h"
#include "play/qel_stage_manager.h"

namespace gh {

void PopupInGameExit::Declare(Declaration<PopupInGameExit>& d) {
    d.Base<GiveUpPopup>();
    d.Handler("OnClickExitButton", &PopupInGameExit::Close);
    d.Handler("OnClickEndButton", &PopupInGameExit::OnClickEndButton);
}
GH_COMPONENT(PopupInGameExit);

void PopupInGameExit::SetExtraValue(int extra1, int) {
    ShowLevelBackground();
    // ShowRewardWithinReach both fills the page and tells whether there was one. If it was asked
    // for but there is none, the loss list is tried next.
    _isRewardPage = extra1 == 1 && ShowRewardWithinReach();
    if (!_isRewardPage && !ShowLossList()) StartRoutine(LeaveWithNothingToLose());
}

void PopupInGameExit::OnClickEndButton() {
    PlayClick();
    // The first press on the loss page turns to the reward, if there is one, and leaves nothing
    // yet. The flag makes the second press go through.
    if (!_isRewardPage && ShowRewardWithinReach()) {
        _isRewardPage = true;
        return;
    }

    UIManager::Instance().CloseAllPopup();
    GameManager& game = GameManager::Instance();
    if (_isRewardPage) {
        if (IsLevelTest()) return QelStageManager::Instance().LoadStage(game.StageNum);
        ForfeitStreak();
        // Copied after the forfeit, so the game holds 0 if the streak was lost and the old number
        // if it was not counted.
        game.StageWinningStreakNum = PlayerInfo::Instance().InGameWinStreakNum();
    }
    OpenRetry();
}

Routine PopupInGameExit::LeaveWithNothingToLose() {
    // By then this popup is on the stack, and can be closed before it is ever drawn.
    co_await EndOfFrame{};
    UIManager::Instance().CloseAllPopup();
    if (IsLevelTest()) {
        PlayClick();
        QelStageManager::Instance().LoadStage(GameManager::Instance().StageNum);
    } else {
        ForfeitStreak();
        HideBanner();
        GoToMainScene();
    }
}

void PopupInGameExit::ForfeitStreak() {
    PlayerInfo& player = PlayerInfo::Instance();
    // A streak already at 0 is not written again.
    if (IsStreakCounted() && player.InGameWinStreakNum() > 0) player.SetInGameWinStreakNum(0);
}

}  // namespace gh
