#pragma once

#include <vector>

#include "board/board_host.h"
#include "core/objects/manager.h"
#include "play/tutorial/tutorial_table.h"

namespace gh {

class QelStage;
class ScreenGame;

// Runs the play scene: loads a stage, decides when the player may act, and turns touches into moves.
// There is one only in that scene, so code that also runs elsewhere asks Find().
class QelStageManager final : public Manager<QelStageManager> {
public:
    // From 0. A stage file that is refused is logged, and the game goes back to the main screen.
    void LoadStage(int stageNum);
    void Dispose();
    // The continue: five moves, whatever was left.
    void MoveMore();

    // Null between stages.
    QelStage* Stage() const;
    ScreenGame& _ScreenGame() const;
    PlayState State() const;
    void SetState(PlayState state);

    // The player has left from the retry popup: input and timers stop.
    bool IsClickExitBtn = false;
};

}  // namespace gh
