#pragma once

#include <vector>

#include "core/objects/manager.h"
#include "play/tutorial/tutorial_table.h"
#include "turn/stage_host.h"

namespace gh {

class QelGO;
class QelParticle;
class QelStage;
class ScreenGame;

// Runs the play scene: loads a stage, decides when the player may act, and turns touches into moves.
// There is one only in that scene, so code that also runs elsewhere asks Find().
class QelStageManager final : public Manager<QelStageManager>, public StageHost {
public:
    static void Declare(Declaration<QelStageManager>& d);

    // From 0. A stage file that is refused is logged, and the game goes back to the main screen.
    void LoadStage(int stageNum);
    void Dispose();
    // The continue: five moves, whatever was left.
    void MoveMore();

    // Null between stages.
    QelStage* Stage() const;
    ScreenGame& _ScreenGame() const;
    int MissionNum() const;
    PlayState State() const override { return _state; }
    void SetState(PlayState state) override { _state = state; }
    bool IsAbleSkip() const override { return _isAbleSkip; }
    bool IsSkip() const override { return _isSkip; }
    // The board would take a move, were no popup open. The end bonus is also Idle, but takes none.
    bool IsWaitingForMove() const;

    // The player has left from the retry popup: input and timers stop.
    bool IsClickExitBtn = false;
    // The item that the next touch uses.
    ITEM_TYPE ItemType = ITEM_TYPE::ITEM_NONE;

    // --- Touches (touch.cpp)

    // On whichever map lies there; None beyond them all.
    CellIndex GetCellIndex(Vec2 worldPoint) const;
    // The latest press began a touch on the board, whatever came of it.
    bool IsPressOnBoard() const { return _isPressOnBoard; }
    // Whether the pointer's release now ends a touch on the cell where it began. The pointer's handlers run
    // before the board reads the pointer, so this tells them what the board will make of it.
    bool IsReleaseOnTouchedCell() const;

    // --- Tutorials (tutorial/steps.cpp)

    bool IsTuto() const override { return _tutoIndex >= 0; }
    // Null when no tutorial runs.
    const TutorialInfo* CurrentStep() const;
    // Whether the press may go on to select the item. It takes a tutorial that asks for it a step further.
    bool OnItemButton(ITEM_TYPE item);
    // Draws these cells above the dimming, in place of those that were.
    void LightCells(const std::vector<CellIndex>& cells);
    void PutOutCells();

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnStep() override;
    void OnDestroyed() override { Dispose(); }

    void InitUI();
    void RestartIdleTimers();
    void StepIdleTimers();
    Routine WFS2SEC();

    // For the board and the turn engine
    void FlowFinish(bool isReverseSwap, bool isUseItem) override;
    void SetIsAbleSkip(bool isAbleSkip) override { _isAbleSkip = isAbleSkip; }
    void SetIsSkip(bool isSkip) override { _isSkip = isSkip; }
    void SetLoadingState(bool isLoading) override;
    void SetMove(int movesLeft) override;
    Vec2 GetMissionGoalPosition(int missionIndex) const override;
    int GetMissionValue(int missionIndex) const override;
    void SetMissionValue(int missionIndex, int value) override;
    void StartMissionParticle(int missionIndex) override;
    void ShowClearPopup() override;
    void ShowMoveEndPopup(MoveEndReason reason) override;
    void ShowEndPopup() override;
    void ShowTutorialStep() override;
    void ShowExtraTutorial(int kinds) override;

    // touch.cpp
    void TouchFunc();
    // Touches are read only while the stage waits for a move and no popup is open.
    bool TakesTouches() const;
    bool IsTouchedCell(CellIndex cell) const { return cell != CellIndex::None && cell == _touchIndex; }
    CellIndex CellUnderPointer() const;
    void OnTouchDown(CellIndex index);
    void OnTouchUp(CellIndex index);
    void OnTouchExit(CellIndex index);
    bool Allows(SwapInfo move) const;
    void StartTurn(CellIndex index, CellIndex direction);
    void EndTouch();
    void DisposeGloveParticle();

    // tutorial/steps.cpp
    void SelectTutorial();
    void MakeFingerMoveInfo();
    void HideTutorialStep();
    void NextTutorialStep();
    void EndTutorial();

    Ref<Node> _goMainCameraParent;
    Ref<ScreenGame> _screenGame;

    Ref<QelStage> _stage;
    PlayState _state = PlayState::Loading;
    bool _isAbleSkip = false;
    bool _isSkip = false;
    double _idleTime = 0;
    double _flowIdleTime = 0;
    bool _isRunningHint = false;

    CellIndex _touchIndex = CellIndex::None;
    Vec2 _mousePosition{};  // where the touch began, on the screen
    bool _isPressOnBoard = false;
    Ref<QelParticle> _gloveParticle;
    Ref<QelGO> _touchGO;

    int _tutoIndex = -1;
    int _tutoLevel = 0;
    Ref<Node> _goFinger;
    std::vector<Ref<Node>> _maskTutoList;
    std::vector<Ref<Node>> _litObjects;
};

}  // namespace gh
