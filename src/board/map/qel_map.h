#pragma once

#include <vector>

#include "board/map/qel_cell.h"
#include "board/model/move_finder.h"

namespace gh {

class QelFrame;
class SpriteMask;

// One 9 by 9 board of a stage, with its cells, its border and its mask.
class QelMap final : public QelObjectInterface {
public:
    static void Declare(Declaration<QelMap>& d);
    void Dispose(bool isForce) override;

    // Builds a map whose colours are drawn, centred on its place among the stage's maps.
    void LoadMapData(const MapRecord& record, CellIndex place);

    // Both by key; the cells include the holes.
    const std::vector<Ref<QelCell>>& Cells() const { return _cells; }
    const std::vector<Ref<QelFrame>>& Frames() const { return _frames; }
    // Throws beyond the grid.
    QelCell& CellAt(CellIndex index) const;
    MapContents Contents() const;
    // Lies at the centre of the visible shape: what the camera looks at.
    Node& GOBoard() const { return *_goBoard; }

    // Searches for a move, and keeps it for the hint.
    bool IsExistMatchCandidate();
    // Of the last search; empty when that found none.
    const std::vector<MatchCandidateInfo>& MatchCandiateIndex() const { return _matchCandidateIndex; }

    // Exchanges the movable objects of two cells. Without `isSetZero` they stay where they are drawn; with
    // `isRainbowBomb` the second cell keeps its own as well.
    void SwapCell(CellIndex index1, CellIndex index2, bool isSetZero, bool isRainbowBomb);

private:
    Routine MakeMaskSprite();

    Ref<Node> _goBoard;
    Ref<SpriteMask> _mask;

    std::vector<Ref<QelCell>> _cells;
    std::vector<Ref<QelFrame>> _frames;
    std::vector<MatchCandidateInfo> _matchCandidateIndex;
};

}  // namespace gh
