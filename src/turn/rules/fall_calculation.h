#pragma once

#include <optional>
#include <vector>

#include "board/model/spawn_weights.h"

namespace gh {

// One step of one object.
struct FallMove {
    enum class Way { Slide, Warp, New };

    Way way;
    CellIndex to;
    CellIndex from;  // None for a new object
    QelGOType type;
    int level = 0;  // of a new object
};

// Works out how a board settles, one pass at a time, on a copy of it. It refers to nothing outside itself, so
// a worker can run a pass while the last one is being shown.
class FallCalculation {
public:
    struct Cell {
        bool isVisible = false;
        bool isSpawner = false;
        bool isWarpFrom = false;  // a pair's objects come back here
        bool isWarpTo = false;    // its objects leave by a pair, never to a neighbour
        CellIndex gravity = CellIndex::Down;
        std::optional<CellIndex> outPair;  // of a cell that isWarpFrom
        std::optional<CellIndex> inPair;   // of a cell that isWarpTo
        KindSet kinds;
    };
    using Board = std::array<Cell, kMapCells>;

    // What spawners draw with, and use up.
    struct Supply {
        SpawnWeights weights;
        ADD_JEWELRY_TYPE makeSlot = ADD_JEWELRY_TYPE::JEWELRY_NONE;
        int makeNum = 0;
        BySlot<int> destroyed{};
        Random random;
    };

    explicit FallCalculation(const Board& board);

    // Moves every object that can by one step. Throws when gravity and warps form a closed loop.
    void RunPass();
    // Between passes.
    void RemoveLamp(CellIndex index);

    // Of the last pass, in the order decided. None means that the board has settled.
    const std::vector<FallMove>& Moves() const { return _moveInformation; }
    // The objects that arrived in the pass before the last, and did not go on in the last.
    const CellSet& Landed() const { return _movingCellIndex; }
    // Where all the objects that have moved are now.
    const CellSet& Moved() const { return _moveObjectIndex; }

    Supply supply;

private:
    const Cell& At(CellIndex index) const { return _blockState.at(index.GetIndex()); }
    bool IsEmpty(CellIndex index) const;
    bool IsCircling();

    bool MakeNewBlock(CellIndex index);
    bool WarpBlock(CellIndex index);
    bool FourDirectionBlockMove(CellIndex index);
    bool FourDiagonalDirectionBlockMove(CellIndex index);
    void MoveDirectionBlock(CellIndex to, CellIndex from, FallMove::Way way);
    void Receive(CellIndex index);

    bool IsAbleMove(CellIndex index, CellIndex direction) const;
    bool IsAbleFillLine(CellIndex index) const;
    bool CheckUnderEmptyRegion(CellIndex index) const;
    std::optional<CellIndex> FromCell(CellIndex index) const;

    Board _blockState;
    std::vector<CellIndex> _totalEmptyCell;  // waiting to be filled, from pass to pass
    std::vector<CellIndex> _emptyCell;       // this pass's stack
    std::vector<FallMove> _moveInformation;
    CellSet _nowMovingCellIndex;  // received an object in this pass
    CellSet _movingCellIndex;
    CellSet _moveObjectIndex;
    std::vector<CellSet> _gapsSinceSupply;  // at the start of each pass since an object last came or went
    bool _maySlide = true;
};

}  // namespace gh
