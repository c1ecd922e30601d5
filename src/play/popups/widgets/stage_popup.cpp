/*
 * Gives the stage popups their shared helpers for reading the current stage and for leaving it.
 * FindStage copes with a missing manager, and the helpers that may run outside the play scene go
 * through it or through QelStageManager::Find.
 */
#include "play/popups/widgets/stage_popup.h"

#include "core/constants/constant_data.h"
#include "core/game/game_manager.h"
#include "core/ui/screens/ui_manager.h"
#include "core/ui/sound/sound_manager.h"
#include "play/hud/screen_game.h"
#include "play/qel_stage_manager.h"
#include "services/admob_manager.h"
#include "turn/qel_stage.h"

namespace gh {

std::string TimesText(int count) {
    return "X" + std::to_string(count);
}

const LevelDesignSetting& StagePopup::Design() {
    return GameManager::Instance().LevelDesignSettings();
}

bool StagePopup::IsLevelTest() {
    return !Design().IsUseMainScene();
}

void StagePopup::LoadNextTestStage() {
    int& stage = GameManager::Instance().StageNum;
    // Wraps to the first stage after the last: with three stages, 2 is followed by 0. The lower
    // bound of 1 keeps the remainder defined when the design lists no stages.
    stage = (stage + 1) % std::max(Design().StageNum(), 1);
    QelStageManager::Instance().LoadStage(stage);
}

QelStage* StagePopup::FindStage() {
    const QelStageManager* manager = QelStageManager::Find();
    return manager ? manager->Stage() : nullptr;
}

int StagePopup::RedBlocksDestroyed() {
    return FindStage() ? FindStage()->RedBlockDestroyNum() : 0;
}

void StagePopup::UndimGameScreen() {
    // A stage found also means that the manager exists, which the next line relies on.
    if (IsLevelTest() || !FindStage()) return;
    ScreenGame& screen = QelStageManager::Instance()._ScreenGame();
    screen.SetActiveItemBackground(false);
    screen.ChangeTopUISiblingIndex(0);
}

void StagePopup::HideBanner() {
    AdmobManager::Instance().BannerView(false);
}

void StagePopup::GoToMainScene() {
    // The stage is torn down while its scene still stands. Outside the play scene there is nothing
    // to dispose of, and only the change of scene is asked for.
    if (QelStageManager* manager = QelStageManager::Find()) manager->Dispose();
    UIManager::Instance().ChangeScene(ConstantData::SCENE_MAIN);
}

void StagePopup::OpenRetry() {
    if (const QelStageManager* manager = QelStageManager::Find()) manager->_ScreenGame().ShowRetryPopup();
}

void StagePopup::PlayClick() const {
    SoundManager::PlaySound(_soundButton);
}

}  // namespace gh
