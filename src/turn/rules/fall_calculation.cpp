/*
 * Settles a board on a private copy by letting gaps, not objects, drive the work. A pass takes
 * each waiting gap and fills it from its spawner, its warp partner, a neighbour whose gravity
 * points at it or, last, a diagonal neighbour. The cell that gave its object away becomes a gap in
 * turn, so the chain climbs upstream until nothing can give. Cells that received an object are
 * marked for the rest of the pass, which keeps an object from moving twice. Gaps left unfilled are
 * tried again in the next pass.
 */
#include "turn/rules/fall_calculation.h"

#include <algorithm>
#include <utility>

namespace gh {
namespace {

using enum ObjectLayerType;

void AppendIfAbsent(std::vector<CellIndex>& list, CellIndex index) {
    if (std::ranges::find(list, index) == list.end()) list.push_back(index);
}

// The slot serves as the jewel's level unless it is the make slot. The `>=` relies on the enum's
// order: MIRROR gives a lamp, and each value after it a teddy bear.
FallMove NewObject(CellIndex index, int slot, ADD_JEWELRY_TYPE makeSlot) {
    FallMove move{FallMove::Way::New, index, CellIndex::None, QelGOType::Puzzle, slot};
    if (slot == kMakeSlot && makeSlot >= ADD_JEWELRY_TYPE::MIRROR) {
        move.type = makeSlot == ADD_JEWELRY_TYPE::MIRROR ? QelGOType::Lamp : QelGOType::TeddyBear;
        move.level = makeSlot == ADD_JEWELRY_TYPE::EGG1 ? 1 : 0;
    }
    return move;
}

[[noreturn]] void ThrowLoop(CellIndex index) {
    throw std::logic_error("gravity and warps form a closed loop through cell " + index.ToString());
}

}  // namespace

FallCalculation::FallCalculation(const Board& board) : _blockState(board) {
    for (int key = 0; key < kMapCells; ++key) {
        if (IsEmpty(CellIndex::FromKey(key))) _totalEmptyCell.push_back(CellIndex::FromKey(key));
    }
}

void FallCalculation::RunPass() {
    _moveInformation.clear();
    // Last pass's arrivals move over here; MoveDirectionBlock then strikes out those that go on,
    // and the rest have landed.
    _movingCellIndex = std::exchange(_nowMovingCellIndex, {});
    // Once false this stays false for the life of the object, while straight falls, warps and
    // spawners carry on.
    _maySlide = _maySlide && !IsCircling();

    // A cell that gives its object away goes on top, so a gap travels all the way up its stream.
    _emptyCell = _totalEmptyCell;
    // With a gap at the foot of a column, two jewels above it and a spawner in the top cell, one
    // pass records three moves: the lower jewel, the upper jewel, then a new object.
    while (!_emptyCell.empty()) {
        const CellIndex target = _emptyCell.back();
        _emptyCell.pop_back();
        if (MakeNewBlock(target) || WarpBlock(target) || FourDirectionBlockMove(target)) continue;
        FourDiagonalDirectionBlockMove(target);
    }
}

void FallCalculation::RemoveLamp(CellIndex index) {
    _blockState.at(index.GetIndex()).kinds.Remove(QelGOType::Lamp);
    if (IsEmpty(index)) AppendIfAbsent(_totalEmptyCell, index);
    // The board has changed from outside, so a gap pattern seen earlier no longer proves a cycle.
    _gapsSinceSupply.clear();
}

bool FallCalculation::IsEmpty(CellIndex index) const {
    return At(index).isVisible && !At(index).kinds.Has(Object);
}

// Between streams that run opposite ways, an object could slide to and fro for ever.
bool FallCalculation::IsCircling() {
    CellSet gaps;
    for (const CellIndex index : _totalEmptyCell) gaps.set(index.GetIndex());
    // All patterns since the last supply are searched, not just the latest, because a cycle can
    // take several passes: gaps A, B, A are caught at the third.
    if (std::ranges::find(_gapsSinceSupply, gaps) != _gapsSinceSupply.end()) return true;
    _gapsSinceSupply.push_back(gaps);
    return false;
}

bool FallCalculation::MakeNewBlock(CellIndex index) {
    if (!At(index).isSpawner) return false;
    Receive(index);
    const int slot = supply.weights.Draw(supply.random, supply.destroyed, supply.makeNum != 0);
    if (slot < 0) return false;
    if (slot == kMakeSlot) --supply.makeNum;
    _moveInformation.push_back(NewObject(index, slot, supply.makeSlot));
    _blockState[index.GetIndex()].kinds.Add(_moveInformation.back().type);
    _gapsSinceSupply.clear();
    return true;
}

bool FallCalculation::WarpBlock(CellIndex index) {
    const std::optional<CellIndex> source = At(index).outPair;
    if (!source) return false;
    const KindSet kinds = At(*source).kinds;
    if (_nowMovingCellIndex[source->GetIndex()] || !kinds.Has(MoveableObject) || kinds.Has(TopObject)) {
        // The partner cannot give now. The slide still happens only if the pair's stream holds
        // nothing that could come later.
        return FourDiagonalDirectionBlockMove(index);
    }
    MoveDirectionBlock(index, *source, FallMove::Way::Warp);
    return true;
}

bool FallCalculation::FourDirectionBlockMove(CellIndex index) {
    for (const CellIndex direction : CellIndex::FourDirection) {
        if (!IsAbleMove(index, direction) || At(index + direction).gravity != -direction) continue;
        MoveDirectionBlock(index, index + direction, FallMove::Way::Slide);
        return true;
    }
    return false;
}

bool FallCalculation::FourDiagonalDirectionBlockMove(CellIndex index) {
    if (!_maySlide || IsAbleFillLine(index)) return false;
    for (const CellIndex diagonal : CellIndex::FourDiagonalDirection) {
        if (!IsAbleMove(index, diagonal)) continue;
        const CellIndex source = index + diagonal;
        const CellIndex gravity = At(source).gravity;
        // One axis of the step must follow the source's gravity. With gravity (0, g), a source at
        // diagonal (1, -g) qualifies, and one at (1, g) would have to climb and does not.
        const bool movesForward = gravity.X() == -diagonal.X() || gravity.Y() == -diagonal.Y();
        if (!movesForward || !CheckUnderEmptyRegion(source)) continue;
        MoveDirectionBlock(index, source, FallMove::Way::Slide);
        return true;
    }
    return false;
}

void FallCalculation::MoveDirectionBlock(CellIndex to, CellIndex from, FallMove::Way way) {
    const QelGOType type = At(from).kinds.Movable();
    _blockState[from.GetIndex()].kinds.Remove(type);
    _blockState[to.GetIndex()].kinds.Add(type);
    _moveInformation.push_back({way, to, from, type});
    _moveObjectIndex.reset(from.GetIndex());
    _movingCellIndex.reset(from.GetIndex());
    Receive(to);
    // Another object may remain in the cell, such as a lamp behind a jewel; then it is no gap and
    // nothing may fall into it.
    if (!IsEmpty(from)) return;
    AppendIfAbsent(_emptyCell, from);
    AppendIfAbsent(_totalEmptyCell, from);
}

void FallCalculation::Receive(CellIndex index) {
    _moveObjectIndex.set(index.GetIndex());
    _nowMovingCellIndex.set(index.GetIndex());
    std::erase(_totalEmptyCell, index);
}

// Whether that neighbour can give its object away in this pass.
bool FallCalculation::IsAbleMove(CellIndex index, CellIndex direction) const {
    if (!index.IsMovePossible(direction)) return false;
    const CellIndex source = index + direction;
    const Cell& cell = At(source);
    return cell.kinds.Has(MoveableObject) && !cell.kinds.Has(Block) && !cell.isWarpTo &&
           !_nowMovingCellIndex[source.GetIndex()];
}

// Whether something will come down the cell's own stream.
bool FallCalculation::IsAbleFillLine(CellIndex index) const {
    for (int steps = 0; steps <= kMapCells; ++steps) {
        const Cell& cell = At(index);
        // Tested before the movable object, since a blocked one cannot come down and must not hold
        // up a slide.
        if (!cell.isVisible || cell.kinds.Has(Block)) return false;
        if (cell.kinds.Has(MoveableObject) || cell.isSpawner) return true;
        const std::optional<CellIndex> before = cell.isWarpFrom ? cell.outPair : FromCell(index);
        if (!before) return false;
        index = *before;
    }
    // More steps than the map has cells means that some cell was visited twice.
    ThrowLoop(index);
}

// Whether the stream ahead of the cell is full and at rest, so that its object has nowhere to go straight.
bool FallCalculation::CheckUnderEmptyRegion(CellIndex index) const {
    for (int steps = 0; steps <= kMapCells; ++steps) {
        const Cell& cell = At(index);
        // A gap or a fresh arrival ahead means that the stream is still moving, so the object
        // should wait to go straight.
        if (IsEmpty(index) || _nowMovingCellIndex[index.GetIndex()]) return false;
        if (!cell.isVisible || cell.isSpawner || cell.kinds.Has(Block)) return true;
        const std::optional<CellIndex> next = cell.isWarpTo ? cell.inPair : index + cell.gravity;
        if (!next || !next->IsOnGrid()) return true;
        index = *next;
    }
    ThrowLoop(index);
}

// The upstream neighbour is the one whose gravity points here. A cell that leaves by a warp is
// passed over, as its objects never reach a neighbour.
std::optional<CellIndex> FallCalculation::FromCell(CellIndex index) const {
    for (const CellIndex direction : CellIndex::FourDirection) {
        if (!index.IsMovePossible(direction)) continue;
        const Cell& neighbour = At(index + direction);
        if (neighbour.isVisible && !neighbour.isWarpTo && neighbour.gravity == -direction)
            return index + direction;
    }
    return std::nullopt;
}

}  // namespace gh
