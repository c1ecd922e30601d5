/*
 * Runs the falling phase, showing one pass of moves while a worker computes the next. CopyBoard
 * gives FallCalculation a snapshot, BlockMoveCalc fills its supply and starts the worker,
 * TakePassResult copies the changes back and Animate applies the moves to the real cells. A result
 * has to be taken before the next pass starts, since the supply is then refilled from the stage's
 * members. EndBlockMove hands over to matching when the passes fail or run out.
 */
#include "board/board_sounds.h"
#include "board/objects/qel_particle_manager.h"
#include "engine/base/log.h"
#include "turn/qel_stage.h"
#include "turn/rules/fall_calculation.h"

namespace gh {
namespace {

FallCalculation::Board CopyBoard(const QelMap& map, int mapIndex, const std::vector<WarpPair>& pairs) {
    FallCalculation::Board board;
    // Copies the cells in map order. The warp pairs below are placed by GetIndex, so that index
    // has to agree with this order.
    std::ranges::transform(map.Cells(), board.begin(), [](const Ref<QelCell>& cell) {
        return FallCalculation::Cell{.isVisible = cell->IsVisibleBoard(),
                                     .isSpawner = cell->IsBlockMake(),
                                     .isWarpFrom = cell->IsWarpFrom(),
                                     .isWarpTo = cell->IsWarpTo(),
                                     .gravity = cell->BlockMoveDirection(),
                                     .kinds = cell->Contents().kinds};
    });
    // Backwards, so that a cell's first pair is the one that stays.
    for (auto pair = pairs.rbegin(); pair != pairs.rend(); ++pair) {
        // Pairs on other maps are left out, as their indices would land on unrelated cells of this
        // board.
        if (!pair->LiesOn(mapIndex)) continue;
        board[pair->inCell.GetIndex()].outPair = pair->outCell;
        board[pair->outCell.GetIndex()].inPair = pair->inCell;
    }
    return board;
}

// One cell upstream, from where it then falls in.
QelGO& MakeBehind(QelCell& cell, QelGOType type, int level) {
    QelGO& object = cell.MakeGameObject(type, level);
    // The offset is against the cell's own direction: for a move of (0, -1) the object starts at
    // (0, 1), one cell above.
    object.GetNode().SetLocalPosition(-cell.BlockMoveDirection().ToVector());
    return object;
}

}  // namespace

// Each pass is shown while the worker computes the next.
Routine QelStage::BlockMoveRoutine() {
    const auto passEnds = [this] { return Until([this] { return _fallPass.IsDone(); }); };
    _fall = std::make_shared<FallCalculation>(CopyBoard(NowMap(), _mapIndex, _pairs));
    BlockMoveCalc();
    co_await passEnds();

    // Moves are looked at only if the pass succeeded, which the order of the two tests ensures.
    bool isContinue = TakePassResult() && !_fall->Moves().empty();
    while (isContinue) {
        std::vector<Ref<QelCell>> movingCell;
        // The moves have to be used up before BlockMoveCalc below, because the next pass works on
        // this same calculation.
        for (const FallMove& move : _fall->Moves()) {
            Animate(move);
            movingCell.emplace_back(&CellAt(move.to));
        }
        // Takes the lamps out of the calculation now, while the real ones are collected after they
        // come to rest. Otherwise the next pass would still count them as filling their exits.
        for (const CellIndex lamp : LampsOnExits()) _fall->RemoveLamp(lamp);
        BlockMoveCalc();

        co_await Until([&] { return std::ranges::none_of(movingCell, &QelCell::IsMoving); });
        const bool collectedLamp = CollectLamps();
        co_await passEnds();
        if (!TakePassResult()) break;

        for (const Ref<QelCell>& cell : movingCell) {
            // Landed comes from the pass just taken, not the one just shown, so the end animation
            // waits until that pass is known.
            if (_fall->Landed()[cell->Index().GetIndex()]) cell->StartBlockMoveEndAnimation();
        }
        // A collected lamp leaves its cell free, so another round follows even if this pass has no
        // moves. Such a round animates nothing, and its wait for moving cells ends at once.
        isContinue = collectedLamp || !_fall->Moves().empty();
    }
    EndBlockMove();
}

void QelStage::BlockMoveCalc() {
    // The worker draws from its own copy: collecting a lamp can add colours while a pass runs.
    _fall->supply = {_spawnWeights, _stageInformation.JewelryTypes[kMakeSlot], _makeNum,
                     _jewelryDestroyStates, _random};
    // The task holds its own shared pointer, so the calculation stays alive for the worker even if
    // the stage lets go of _fall.
    _fallPass = WorkerTask([fall = _fall] { fall->RunPass(); });
}

// A pass that failed is dropped whole.
bool QelStage::TakePassResult() {
    if (const std::string failure = _fallPass.Failure(); !failure.empty()) {
        LogError("The fall was cut short: {}", failure);
        return false;
    }
    // The counters and the random state continue from where the worker left them. The spawn
    // weights are not copied back, because the stage's own may have changed during the pass and
    // are the newer ones.
    _makeNum = _fall->supply.makeNum;
    _jewelryDestroyStates = _fall->supply.destroyed;
    _random = _fall->supply.random;
    _moveObjectIndex = _fall->Moved();
    return true;
}

void QelStage::Animate(const FallMove& move) {
    QelCell& target = CellAt(move.to);
    switch (move.way) {
        case FallMove::Way::New: MakeBehind(target, move.type, move.level).ClipToBoard(); break;
        case FallMove::Way::Warp: AnimateWarp(move); break;
        case FallMove::Way::Slide: target.TakeObjectFrom(CellAt(move.from), move.type); break;
    }
    // All three cases have put the object into the target by now, displaced from its resting
    // place, so one call moves it in.
    target.MoveGameObject(move.type);
}

// The object slides on into the warp, while a copy of it comes out of the other end.
void QelStage::AnimateWarp(const FallMove& move) {
    QelCell& source = CellAt(move.from);
    const Ref<QelGO> leaving = source.RemoveObject(move.type);
    QelGO& copy = MakeBehind(CellAt(move.to), move.type, leaving->Level());
    if (QelParticle* look = copy.ParticleManager().HeldMakeParticle()) look->SetSkipMakeParticle();
    // MakeBehind passes on only type and level, so the bomb marks are carried over by hand.
    // Without them a bomb would lose its second or bigger blast in the warp.
    if (leaving->IsSecondBomb()) copy.SetSecondBomb();
    if (leaving->IsBigBomb()) copy.SetBigBomb();
    if (!_host->IsSkip()) {
        leaving->SetWarp();
        copy.SetWarp();
    }
    // The leaving object is no longer in any cell, so the target's move does not cover it. It gets
    // a routine of its own, to a point one cell past the source.
    StartRoutine(
        leaving->MoveGameObject(source.Position() + source.BlockMoveDirection().ToVector(), nullptr));
}

QelStage::CellList QelStage::LampsOnExits() const {
    return CellsWhere([](const QelCell& cell) {
        return cell.CellType() == CELL_TYPE::OUTPUT && cell.IsConatinObjectType(QelGOType::Lamp) &&
               !cell.IsCovered();
    });
}

bool QelStage::CollectLamps() {
    // Collected in full before the first hit, since hitting a lamp changes what the search would
    // find.
    const CellList lamps = LampsOnExits();
    for (const CellIndex lamp : lamps) {
        CellAt(lamp).HitGameObject(QelGOType::Lamp);
        PlayBoardSound(SoundType::MoodLamp);
    }
    return !lamps.empty();
}

void QelStage::EndBlockMove() {
    _fall = nullptr;
    // Adds to the flag without clearing it: once true it stays true, even if skipping is off by
    // now.
    _isStopAnimation |= _host->IsSkip();
    _state = StageState::Match;
}

}  // namespace gh
