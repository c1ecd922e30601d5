/*
 * Runs a stage from loading to its end and stands between the board, the game screen and the
 * player. LoadStage clears away the old stage, builds the next and fills the screen; from then on
 * OnStep reads touches and runs the idle timers. _state decides whether a move is taken: a turn
 * reports back through FlowFinish, which opens the board again. Dispose undoes it all and also
 * serves a failed load and the scene's end.
 */
#include "play/qel_stage_manager.h"

#include "core/game/design_data.h"
#include "core/game/game_manager.h"
#include "core/profile/player_info.h"
#include "core/ui/screens/ui_manager.h"
#include "engine/input/input.h"
#include "engine/template/declaration.h"
#include "play/hud/screen_game.h"
#include "turn/qel_stage.h"

namespace gh {
namespace {

constexpr Vec2 kFirstMapCentre{380, -380};
constexpr int kContinueMoves = 5;
constexpr int kWarningMoves = 5;

}  // namespace

void QelStageManager::Declare(Declaration<QelStageManager>& d) {
    d.Field("_goMainCameraParent", &QelStageManager::_goMainCameraParent);
    d.Field("_screenGame", &QelStageManager::_screenGame);
}
GH_COMPONENT(QelStageManager);

QelStage* QelStageManager::Stage() const {
    return _stage.Get();
}

ScreenGame& QelStageManager::_ScreenGame() const {
    return *_screenGame;
}

int QelStageManager::MissionNum() const {
    // Needs a loaded stage, as FlowFinish and MoveMore do.
    return static_cast<int>(_stage->StageInformation().Missions.size());
}

bool QelStageManager::IsWaitingForMove() const {
    return _stage && _state == PlayState::Idle && !_isAbleSkip && !_isSkip && !IsClickExitBtn;
}

void QelStageManager::OnCreated() {
    if (Find() != this) GetNode().Destroy();
}

void QelStageManager::OnStarted() {
    LoadStage(GameManager::Instance().LoopStageNum());
    // A refused stage leaves _stage empty, and then there is no tutorial to pick.
    if (_stage) SelectTutorial();
}

void QelStageManager::LoadStage(int stageNum) {
    GameManager& game = GameManager::Instance();
    PlayerInfo& player = PlayerInfo::Instance();
    game.LogEvent("StageEnter2", {{"StageNo", std::to_string(std::int64_t{player.InGameStageNum()} + 1)}});

    // Comes before the state is set, because it stops the routines of the old stage; a pending
    // WFS2SEC would otherwise turn Loading into Idle.
    Dispose();
    _state = PlayState::Loading;
    _isSkip = _isAbleSkip = IsClickExitBtn = false;
    game.InGameStageNum = player.InGameStageNum();
    game.MoveMoreNum = 0;
    // Keeps the streak for this attempt, and so must precede its reset below.
    game.StageWinningStreakNum = player.InGameWinStreakNum();

    _stage = QelStage::Create(*this);
    // A refusal returns before that reset, so the player's streak survives a stage that couldn't
    // be loaded.
    if (!_stage->LoadStageData(stageNum)) {
        Dispose();
        return UIManager::Instance().ChangeScene("MainScene");
    }
    // Only a win gives the streak back, so quitting the game is no way to keep it.
    if (player.InGameWinStreakNum() > 0) player.SetInGameWinStreakNum(0);

    _goMainCameraParent->SetWorldPosition(kFirstMapCentre);
    InitUI();
    RestartIdleTimers();
}

void QelStageManager::InitUI() {
    _screenGame->InitUI(*this);
    _screenGame->SetMove(_stage->MoveRetain());
    _screenGame->SetMissionInfoActive(MissionNum());
    for (int i = 0; i < MissionNum(); ++i) {
        const MissionInfo& mission = _stage->StageInformation().Missions[i];
        _screenGame->SetMissionSprite(
            i, DesignData::Instance().GetMissionSprite(mission.MissionType, ToInt(mission.TargetJewelry)));
        _screenGame->SetMissionValue(i, _stage->MissionRetainValues().at(i));
    }
}

void QelStageManager::Dispose() {
    GameManager::Instance().ItemRefresh = nullptr;
    StopAllRoutines();
    EndTouch();
    EndTutorial();
    // _stage is emptied first, so Stage() is already null while the stage is being disposed of,
    // and a repeated call finds nothing left to do.
    if (const Ref<QelStage> stage = std::exchange(_stage, {})) stage->Dispose(true);
}

void QelStageManager::OnStep() {
    if (!_stage || _isSkip || IsClickExitBtn || _state == PlayState::Fail) return;
    // Once skipping is possible, a held pointer brings up the end popup. _isSkip then stops this
    // method at its first line, so that happens once.
    if (_isAbleSkip) {
        if (!Input::Instance().IsPointerHeld()) return;
        _isSkip = true;
        return ShowEndPopup();
    }
    TouchFunc();
    // Asked after TouchFunc, since a touch may just have started a turn.
    if (IsWaitingForMove() && !IsTuto()) StepIdleTimers();
}

void QelStageManager::RestartIdleTimers() {
    _idleTime = _flowIdleTime = World::Current().Time();
    _isRunningHint = false;
}

void QelStageManager::StepIdleTimers() {
    const LevelDesignSetting& tuning = GameManager::Instance().LevelDesignSettings();
    const double now = World::Current().Time();
    // The hint plays once until RestartIdleTimers, while the flow animation repeats. With times of
    // 5 and 3 seconds, the hint comes at 5 and the flow at about 3, 6 and 9.
    if (!_isRunningHint && now >= _idleTime + tuning.HintTime()) {
        for (const MatchCandidateInfo& jewel : _stage->NowMap().MatchCandiateIndex()) {
            _stage->CellAt(jewel.pivotIndex).StartHintAnimation(jewel.isMove, jewel.moveDirection);
        }
        _isRunningHint = true;
    }
    if (now >= _flowIdleTime + tuning.FlowAnimationTime()) {
        _stage->ShowFlowAnimation(true);
        _flowIdleTime = now;
    }
}

void QelStageManager::FlowFinish(bool isReverseSwap, bool isUseItem) {
    const LevelDesignSetting& tuning = GameManager::Instance().LevelDesignSettings();
    if (_stage->MoveRetain() <= tuning.ItemRecommendStartMove()) {
        if (PlayerInfo::Instance().InGameStageNum() > tuning.ItemRecommendStartStage() &&
            _stage->IsShowItemRecommend()) {
            _screenGame->SetRecommendItem(_stage->GetShowItemRecommendIndex(true, false));
        }
        // Applies at every stage once moves are low; only the item recommendation also depends on
        // how far the player has come.
        _screenGame->SetIsUneasy(true);
    }

    // At exactly five moves the notice holds the board back for two seconds, because the state
    // turns Idle only in WFS2SEC. After a reversed swap or an item the board opens at once.
    if (_stage->MoveRetain() == kWarningMoves && !isReverseSwap && !isUseItem) {
        _screenGame->OnActiveFiveMoveDesc();
        StartRoutine(WFS2SEC());
    } else {
        _state = PlayState::Idle;
    }
    if (IsTuto()) NextTutorialStep();
    RestartIdleTimers();
}

Routine QelStageManager::WFS2SEC() {
    co_await Seconds(2);
    _state = PlayState::Idle;
}

void QelStageManager::MoveMore() {
    GameManager::Instance().LogEvent(
        "ContinueEnter", {{"ContinueStageNo", std::to_string(PlayerInfo::Instance().InGameStageNum())}});
    _screenGame->SetIsUneasy(false);
    _screenGame->SetIdleSpine();
    // The count is kept by the stage and shown by the screen, so both are set.
    _stage->SetMoveRetain(kContinueMoves);
    _screenGame->SetMove(kContinueMoves);
    // Leaves Fail, in which OnStep does nothing. Play isn't Idle, so no move is taken yet.
    _state = PlayState::Play;
    _stage->RunMatchExistCheck();
}

void QelStageManager::SetLoadingState(bool isLoading) {
    // Only the start of loading changes the state; its end leaves that to whoever sets the next
    // one.
    if (isLoading) _state = PlayState::Loading;
    _screenGame->SetLoadingState(isLoading);
}

void QelStageManager::SetMove(int movesLeft) {
    _screenGame->SetMove(movesLeft);
}

Vec2 QelStageManager::GetMissionGoalPosition(int missionIndex) const {
    return _screenGame->GetMissionGoalPosition(missionIndex);
}

int QelStageManager::GetMissionValue(int missionIndex) const {
    // The screen holds the mission values shown, and no copy is kept here.
    return _screenGame->GetMissionValue(missionIndex);
}

void QelStageManager::SetMissionValue(int missionIndex, int value) {
    _screenGame->SetMissionValue(missionIndex, value);
}

void QelStageManager::StartMissionParticle(int missionIndex) {
    _screenGame->StartMissionParticle(missionIndex);
}

void QelStageManager::ShowClearPopup() {
    _screenGame->ShowClearPopup();
}

void QelStageManager::ShowMoveEndPopup(MoveEndReason reason) {
    _screenGame->ShowMoveEndPopup(reason);
}

void QelStageManager::ShowEndPopup() {
    _screenGame->ShowEndPopup();
}

void QelStageManager::ShowExtraTutorial(int kinds) {
    UIManager::Instance().ShowPopup("PopupExtraTutorial", true, kinds);
}

}  // namespace gh
