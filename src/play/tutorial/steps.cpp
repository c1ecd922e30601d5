/*
 * Runs a stage's tutorial step by step from TutorialTable. SelectTutorial sets the entry and level
 * 0, ShowTutorialStep puts up the screen's parts, the finger and the lit cells, and
 * HideTutorialStep takes them down again. NextTutorialStep goes from one step to the next and
 * hands over to EndTutorial after the last. _tutoIndex and _tutoLevel name the current step, and
 * EndTutorial leaves the index at -1.
 */
#include <algorithm>

#include "board/objects/qel_particle.h"
#include "core/game/design_data.h"
#include "core/game/game_manager.h"
#include "core/profile/player_info.h"
#include "play/hud/screen_game.h"
#include "play/qel_stage_manager.h"
#include "play/tutorial/finger_object.h"
#include "turn/qel_stage.h"

namespace gh {

void QelStageManager::SelectTutorial() {
    PlayerInfo& player = PlayerInfo::Instance();
    const int stage = player.InGameStageNum();
    const auto found = std::ranges::find(TutorialTable(), stage, &Tutorial::stage);
    // LastTutorial lets only later stages through: after 9, stage 7 is skipped and 12 is taken.
    // The mark is set on selection, so a tutorial left halfway does not come back.
    if (player.LastTutorial() >= stage || found == TutorialTable().end()) return;

    _tutoIndex = static_cast<int>(found - TutorialTable().begin());
    _tutoLevel = 0;
    player.SetLastTutorial(stage);
    if (stage == TUTO_STONE_STAGE) player.SetIsStoneTutorial(true);
    if (stage == TUTO_REFRIGERATOR_STAGE) player.SetIsRefrigeratorTutorial(true);
    if (stage == 0) GameManager::Instance().LogEvent("TutorialStage", {{"TutorialStage", "1"}});
}

const TutorialInfo* QelStageManager::CurrentStep() const {
    return IsTuto() ? &TutorialTable().at(_tutoIndex).steps.at(_tutoLevel) : nullptr;
}

void QelStageManager::ShowTutorialStep() {
    const TutorialInfo* step = CurrentStep();
    if (!step) return;
    // A selected item has dimmed the screen already.
    _screenGame->SetTutoDefault(true, _tutoIndex, _tutoLevel, ItemType == ITEM_TYPE::ITEM_NONE);
    if (step->Index.empty()) return _screenGame->SetTutoUI(step->type, true);
    MakeFingerMoveInfo();
    LightCells(step->Index);
}

// Needs a current step, and must run before the index or the level changes, since both tell the
// screen what to switch off.
void QelStageManager::HideTutorialStep() {
    if (const Ref<Node> finger = std::exchange(_goFinger, {})) finger->Destroy();
    PutOutCells();
    if (!_screenGame) return;
    _screenGame->SetTutoDefault(false, _tutoIndex, _tutoLevel, true);
    _screenGame->SetTutoUI(CurrentStep()->type, false);
}

void QelStageManager::NextTutorialStep() {
    if (_tutoLevel + 1 == std::ssize(TutorialTable().at(_tutoIndex).steps)) return EndTutorial();
    HideTutorialStep();
    ++_tutoLevel;
    ShowTutorialStep();
}

void QelStageManager::EndTutorial() {
    if (!IsTuto()) return;
    HideTutorialStep();
    _tutoIndex = -1;
    RestartIdleTimers();
}

// False means that the current step does not want this item. Only the first step of a tutorial
// waits for a button.
bool QelStageManager::OnItemButton(ITEM_TYPE item) {
    if (!IsTuto()) return true;
    if (_tutoLevel != 0 || CurrentStep()->type != TutorialTypeOf(item)) return false;
    if (PlayerInfo::Instance().ItemCount(item) < 1) {
        // The next step could never be done.
        EndTutorial();
    } else {
        // Set first, because ShowTutorialStep reads ItemType to decide on the dimming.
        ItemType = item;
        NextTutorialStep();
    }
    return true;
}

void QelStageManager::MakeFingerMoveInfo() {
    const std::optional<FingerMoveInfo>& move = CurrentStep()->fingerMoveInfo;
    if (!move) return;
    const DesignData& design = DesignData::Instance();
    const bool isTap = move->PivotIndex == move->TargetIndex;
    _goFinger = &(isTap ? design.tapFingerPrefab() : design.swipeFingerPrefab()).Instantiate();
    _goFinger->Get<FingerObject>()->InitObject(*this, *move);
}

void QelStageManager::LightCells(const std::vector<CellIndex>& cells) {
    // Masks of an earlier call would otherwise pile up.
    PutOutCells();
    _screenGame->TutoCamera().SetActive(true);
    for (const CellIndex index : cells) {
        Node& mask = DesignData::Instance().maskTutoPrefab().Instantiate();
        mask.SetWorldPosition(_stage->GetBlockPosition(index));
        _maskTutoList.emplace_back(&mask);
        const QelCell& cell = _stage->CellAt(index);
        // Kept in _litObjects so that PutOutCells finds the same objects again, whatever the cell
        // holds by then.
        for (const Ref<QelGO>& object : cell.QelGOs()) _litObjects.emplace_back(&object->GetNode());
        if (const QelParticle* arrow = cell.OutputParticle()) _litObjects.emplace_back(&arrow->GetNode());
    }
    for (const Ref<Node>& object : _litObjects) object->SetLayerRecursively(kTutorialLayer);
}

void QelStageManager::PutOutCells() {
    if (_screenGame) _screenGame->TutoCamera().SetActive(false);
    for (const Ref<Node>& mask : std::exchange(_maskTutoList, {})) {
        if (mask) mask->Destroy();
    }
    for (const Ref<Node>& object : std::exchange(_litObjects, {})) {
        // Back to layer 0, whatever layer the object had before.
        if (object) object->SetLayerRecursively(0);
    }
}

}  // namespace gh
