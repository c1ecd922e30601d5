#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "turn/qel_stage.h"

namespace gh {

struct StageMove {
    CellIndex pivot;
    CellIndex direction = CellIndex::Zero;  // of a swap, with or without the glove
    ITEM_TYPE item = ITEM_TYPE::ITEM_NONE;
};

enum class Outcome {
    Ready,        // the board waits for a move
    SwappedBack,  // likewise, after a swap that matched nothing
    Cleared,
    OutOfMoves,
    NoMoveLeft,
    BonusOver,
    Unsettled,  // nothing ended it within ten minutes of play
};

// Compiles a stage's source (docs/stages.md) and reads the result.
StageFile StageFromSource(std::string_view source);

// Plays stages in the current world, with no play scene, in the stage manager's place. The world needs the
// platform and Core/RunWide, and must outlive it.
class StageHarness final : public StageHost {
public:
    StageHarness();
    ~StageHarness();

    // In place of the stage before. Moves can be made at once. Throws StageError.
    void Load(StageFile file);
    void Unload();
    QelStage& Stage() const { return *_stage; }

    // Whether the play scene would take it from a player.
    bool IsAllowed(const StageMove& move) const;
    // The move that the hint would show; none on a dead board.
    std::optional<StageMove> HintedMove() const;

    // Each of these runs frames until the board has settled.
    Outcome Play(const StageMove& move);
    // The boosters and the streak that GameManager holds, and the flow display.
    Outcome PlayOpening();
    Outcome PlayBonus();
    Outcome Continue(int moves);

    // For a caller that wants to run the frames itself, or to act in the middle of a turn.
    void Begin(const StageMove& move);
    Outcome Settle();

    // Called after each frame that the harness runs.
    std::function<void()> onFrame;
    bool isTutorial = false;

    // What a player would have been shown, since the stage was loaded.
    struct Shown {
        int moves = 0;
        std::vector<int> goals;
        int endings = 0;  // of turns, of the stage and of the bonus
        int shuffles = 0;
        int tutorialSteps = 0;
        std::vector<int> extraTutorials;
        bool isLoading = true;
        bool usedItem = false;  // in the last turn
    } shown;

    PlayState State() const override { return _state; }
    void SetState(PlayState state) override { _state = state; }
    bool IsAbleSkip() const override { return _isAbleSkip; }
    void SetIsAbleSkip(bool isAbleSkip) override { _isAbleSkip = isAbleSkip; }
    bool IsSkip() const override { return _isSkip; }
    void SetIsSkip(bool isSkip) override { _isSkip = isSkip; }

private:
    void End(Outcome outcome);
    bool RunUntil(const std::function<bool()>& isDone);

    void SetLoadingState(bool isLoading) override { shown.isLoading = isLoading; }
    Vec2 GetMissionGoalPosition(int missionIndex) const override;
    int GetMissionValue(int missionIndex) const override { return shown.goals.at(missionIndex); }
    void SetMissionValue(int missionIndex, int value) override { shown.goals.at(missionIndex) = value; }
    void StartMissionParticle(int) override {}
    void FlowFinish(bool isReverseSwap, bool isUseItem) override;
    void SetMove(int movesLeft) override { shown.moves = movesLeft; }
    void ShowClearPopup() override { End(Outcome::Cleared); }
    void ShowMoveEndPopup(MoveEndReason reason) override;
    void ShowEndPopup() override { End(Outcome::BonusOver); }
    bool IsTuto() const override { return isTutorial; }
    void ShowTutorialStep() override { ++shown.tutorialSteps; }
    void ShowExtraTutorial(int kinds) override { shown.extraTutorials.push_back(kinds); }

    Ref<QelStage> _stage;
    Ref<Node> _cameraRig;
    PlayState _state = PlayState::Idle;
    std::optional<Outcome> _outcome;
    bool _isAbleSkip = false;
    bool _isSkip = false;
};

}  // namespace gh
