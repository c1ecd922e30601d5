/*
 * Drives a QelStage by starting a turn, the bonus or a continuation and then stepping the world
 * until the stage calls back. Starting clears _outcome, the stage's callbacks fill it through End,
 * and Settle waits for that. PlayOpening watches _state instead. Load must come first, since the
 * play methods use _stage unchecked.
 */
#include "tools/stage_harness/stage_harness.h"

#include "engine/scene/world.h"
#include "tools/stage_compiler/stage_compiler.h"
#include "turn/rules/allowed_move.h"

namespace gh {
namespace {

// Not a count of frames: in a live run, any number can pass while the worker waits for a core.
constexpr double kPatienceSeconds = 10 * 60;

}  // namespace

StageFile StageFromSource(std::string_view source) {
    return ReadStageFile(bake::CompileStage(source), "(text)");
}

StageHarness::StageHarness() : _cameraRig(&World::Current().CreateNode("CameraRig")) {
    _cameraRig->SetTag("MCP");
}

StageHarness::~StageHarness() {
    Unload();
    if (!_cameraRig) return;
    _cameraRig->SetActive(false);
    _cameraRig->Destroy();
}

void StageHarness::Load(StageFile file) {
    Unload();
    _state = PlayState::Loading;
    _isAbleSkip = _isSkip = false;
    _stage = QelStage::Create(*this);
    _stage->Load(std::move(file));
    _cameraRig->SetWorldPosition(_stage->NowMap().GOBoard().WorldPosition());
    // Fields not named here return to their defaults, so the counts start again from 0 for each
    // stage.
    shown = {.moves = _stage->MoveRetain(), .goals = _stage->MissionRetainValues()};
    _state = PlayState::Idle;
}

void StageHarness::Unload() {
    // _stage is already null while Dispose runs; the local reference holds the stage until then.
    // With nothing loaded this does nothing.
    if (const Ref<QelStage> stage = std::exchange(_stage, nullptr)) stage->Dispose(true);
}

bool StageHarness::IsAllowed(const StageMove& move) const {
    // The grid test comes first so that CellAt is not asked for a cell off the grid.
    return move.pivot.IsOnGrid() && IsMoveAllowed(_stage->CellAt(move.pivot), move.direction, move.item);
}

std::optional<StageMove> StageHarness::HintedMove() const {
    for (const MatchCandidateInfo& cell : FindMove(_stage->NowMap().Contents())) {
        if (cell.isMove) return StageMove{cell.pivotIndex, CellIndex::FourDirection.at(cell.moveDirection)};
    }
    return std::nullopt;
}

Outcome StageHarness::Play(const StageMove& move) {
    Begin(move);
    return Settle();
}

Outcome StageHarness::PlayOpening() {
    // Load leaves the state Idle, so without this the wait below would end before its first frame.
    _state = PlayState::Loading;
    _stage->UseMixJewelrySettingItem();
    return RunUntil([this] { return _state == PlayState::Idle; }) ? Outcome::Ready : Outcome::Unsettled;
}

Outcome StageHarness::PlayBonus() {
    _outcome.reset();
    _stage->ClearPopupClose();
    return Settle();
}

Outcome StageHarness::Continue(int moves) {
    _outcome.reset();
    _state = PlayState::Play;
    _stage->SetMoveRetain(shown.moves = moves);
    _stage->RunMatchExistCheck();
    return Settle();
}

void StageHarness::Begin(const StageMove& move) {
    // Cleared before Flow, so that an outcome reported during that call is kept.
    _outcome.reset();
    _state = PlayState::Play;
    _stage->Flow(move.pivot, move.direction, move.item);
}

Outcome StageHarness::Settle() {
    return RunUntil([this] { return _outcome.has_value(); }) ? *_outcome : Outcome::Unsettled;
}

bool StageHarness::RunUntil(const std::function<bool()>& isDone) {
    World& world = World::Current();
    for (const double end = world.RealTime() + kPatienceSeconds; world.RealTime() < end && !isDone();) {
        world.Step();
        if (onFrame) onFrame();
    }
    // Asked again because the last frame before the time limit may have finished the work.
    return isDone();
}

void StageHarness::End(Outcome outcome) {
    _outcome = outcome;
    ++shown.endings;
}

Vec2 StageHarness::GetMissionGoalPosition(int missionIndex) const {
    return _cameraRig->WorldPosition() + Vec2(100 * missionIndex, 540);
}

void StageHarness::FlowFinish(bool isReverseSwap, bool isUseItem) {
    _state = PlayState::Idle;
    shown.usedItem = isUseItem;
    End(isReverseSwap ? Outcome::SwappedBack : Outcome::Ready);
}

void StageHarness::ShowMoveEndPopup(MoveEndReason reason) {
    // A shuffle sets no outcome, so Settle keeps stepping through it; the other reasons end the
    // wait.
    if (reason == MoveEndReason::Shuffle) {
        ++shown.shuffles;
        _stage->SetIsShufflePopupEnd(true);
    } else {
        End(reason == MoveEndReason::OutOfMoves ? Outcome::OutOfMoves : Outcome::NoMoveLeft);
    }
}

}  // namespace gh
