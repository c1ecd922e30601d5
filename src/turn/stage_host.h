#pragma once

#include "board/board_host.h"

namespace gh {

// The numbers are those that the move-end popup takes.
enum class MoveEndReason { OutOfMoves, NoMoveLeft, Shuffle };

// What the turn engine needs of the scene that a stage is played in.
class StageHost : public BoardHost {
public:
    virtual void SetState(PlayState state) = 0;
    // Ends every turn that does not end the stage, exactly once.
    virtual void FlowFinish(bool isReverseSwap, bool isUseItem) = 0;
    virtual void SetMove(int movesLeft) = 0;

    // When it closes, call QelStage::ClearPopupClose.
    virtual void ShowClearPopup() = 0;
    // When the shuffle's notice closes, call QelStage::SetIsShufflePopupEnd(true).
    virtual void ShowMoveEndPopup(MoveEndReason reason) = 0;
    // The bonus is over: opens "PopupEnd".
    virtual void ShowEndPopup() = 0;
    virtual void SetIsAbleSkip(bool isAbleSkip) = 0;
    virtual bool IsSkip() const = 0;
    virtual void SetIsSkip(bool isSkip) = 0;

    virtual bool IsTuto() const = 0;
    // The running tutorial's current step: its text, and its finger and lit cells or its part of the screen.
    virtual void ShowTutorialStep() = 0;
    // Opens "PopupExtraTutorial" for 1 the stone, 2 the refrigerator or 3 both.
    virtual void ShowExtraTutorial(int kinds) = 0;

protected:
    ~StageHost() = default;
};

}  // namespace gh
