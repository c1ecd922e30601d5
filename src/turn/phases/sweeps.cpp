/*
 * Runs the blasts of lines, bombs, brushes and double rainbows over the cells in reach, one
 * routine for each. A start method adds the effect to the watched list, then starts the routine,
 * which holds a copy of _phaseHold until it returns. BoardIsQuiet waits for both, so a phase that
 * awaits it does not move on in mid-blast. Cells are struck through Sweep, which also lays carpet
 * along the way.
 */
#include "board/objects/qel_particle.h"
#include "turn/qel_stage.h"

// The part of a blast that hits cells. The phase waits for every blast's effect, and so for whole chains of
// them.
namespace gh {
namespace {

constexpr int kFarthest = kMapSide - 1;

// Null for a hole, and beyond the grid.
QelCell* BoardCell(const QelMap& map, CellIndex index) {
    return index.IsOnGrid() && map.CellAt(index).IsVisibleBoard() ? &map.CellAt(index) : nullptr;
}

// Gives whether the blast has carpet to take on to its next cell.
bool Sweep(QelCell* cell, bool isGraw) {
    // A hole or the map's edge passes the flag on unchanged, so a blast carries carpet across a
    // gap.
    if (!cell) return isGraw;
    // Read before the cell is changed. Along cells with none, some and none, the flag runs false,
    // true, true: the third gains carpet and the first does not.
    const bool carriesOn = isGraw || cell->HasCarpet();
    if (isGraw) cell->Graw();
    cell->Hit({.isUnderHit = cell->IsContainJewelryObject(), .isGraw = cell->HasCarpet()});
    return carriesOn;
}

}  // namespace

void QelStage::LineBlockEffectStart(QelParticle& effect, bool isLength) {
    Watch(effect);
    StartRoutine(LineBlockEffectRoutine(&effect, isLength));
}

void QelStage::BombBlockEffectStart(QelParticle& effect, bool isDoubleBomb) {
    Watch(effect);
    // A reach of 1 covers 3 by 3 cells, a reach of 2 covers 5 by 5.
    StartRoutine(BombBlockEffectRoutine(&effect, isDoubleBomb ? 2 : 1));
}

void QelStage::BrushEffectStart(QelParticle& effect, bool isLength) {
    Watch(effect);
    StartRoutine(BrushEffectRoutine(&effect, isLength));
}

void QelStage::DoubleRainbowEffectStart(QelParticle& effect) {
    Watch(effect);
    StartRoutine(DoubleRainbowEffectRoutine(&effect));
}

Routine QelStage::LineBlockEffectRoutine(Ref<QelParticle> effect, bool isLength) {
    const PhaseHold hold = _phaseHold;
    const CellIndex pivot = effect->PivotIndex;
    const CellIndex step = isLength ? CellIndex::Up : CellIndex::Right;
    co_await NextFrame();

    bool isGrawBehind = Sweep(BoardCell(NowMap(), pivot), effect->IsGraw);
    // Each arm keeps its own flag from here, so carpet met on one side does not reach the other.
    bool isGrawAhead = isGrawBehind;
    co_await NextFrame();
    for (int distance = 1; distance <= kFarthest; ++distance) {
        isGrawBehind = Sweep(BoardCell(NowMap(), pivot - step * distance), isGrawBehind);
        isGrawAhead = Sweep(BoardCell(NowMap(), pivot + step * distance), isGrawAhead);
        co_await NextFrame();
    }
    effect->EndSweep();
}

Routine QelStage::BombBlockEffectRoutine(Ref<QelParticle> effect, int reach) {
    const PhaseHold hold = _phaseHold;
    co_await NextFrame();
    for (int dx = -reach; dx <= reach; ++dx) {
        for (int dy = -reach; dy <= reach; ++dy) {
            // The result is dropped: a bomb lays only carpet it came with, and does not pick it up
            // from a cell it hits.
            Sweep(BoardCell(NowMap(), effect->PivotIndex + CellIndex(dx, dy)), effect->IsGraw);
        }
    }
    effect->EndSweep();
}

// The whole column from the top, or the whole row from the left, without its holes.
QelStage::CellList QelStage::BrushedCells(CellIndex pivot, bool isLength) const {
    CellList cells;
    for (int i = 0; i < kMapSide; ++i) {
        const CellIndex index = isLength ? CellIndex(pivot.X(), kFarthest - i) : CellIndex(i, pivot.Y());
        if (BoardCell(NowMap(), index)) cells.push_back(index);
    }
    return cells;
}

Routine QelStage::BrushEffectRoutine(Ref<QelParticle> effect, bool isLength) {
    const PhaseHold hold = _phaseHold;
    bool isGraw = effect->IsGraw;
    for (const CellIndex index : BrushedCells(effect->PivotIndex, isLength)) {
        QelCell& cell = CellAt(index);
        cell.StartBrushHitParticle();
        isGraw = Sweep(&cell, isGraw);
        co_await Seconds(kSweepPace);
    }
    effect->EndSweep();
}

// Square rings, outwards, over the whole map.
Routine QelStage::DoubleRainbowEffectRoutine(Ref<QelParticle> effect) {
    const PhaseHold hold = _phaseHold;
    const auto strike = [&](int dx, int dy) {
        QelCell* cell = BoardCell(NowMap(), effect->PivotIndex + CellIndex(dx, dy));
        if (cell) cell->StartColorHitParticle();
        Sweep(cell, effect->IsGraw);
    };
    co_await NextFrame();
    strike(0, 0);
    for (int ring = 1; ring <= kFarthest; ++ring) {
        // The two columns take the corners and the two rows leave them out, so no cell is struck
        // twice: ring 1 is 6 + 2 = 8 cells, ring 2 is 10 + 6 = 16.
        for (int dy = -ring; dy <= ring; ++dy) {
            strike(ring, dy);
            strike(-ring, dy);
        }
        for (int dx = 1 - ring; dx < ring; ++dx) {
            strike(dx, ring);
            strike(dx, -ring);
        }
        co_await Seconds(kSweepPace);
    }
    effect->EndSweep();
}

}  // namespace gh
