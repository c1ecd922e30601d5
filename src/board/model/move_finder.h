#pragma once

#include <vector>

#include "board/model/cell_contents.h"

namespace gh {

// One cell of a possible move.
struct MatchCandidateInfo {
    CellIndex pivotIndex;
    bool isMove = false;    // this is the jewel to drag
    int moveDirection = 0;  // and which way, as a number of FourDirection
    int value = -1;         // its colour
};

// The move to hint at, or nothing when the map has none. Pairs of specials rank first, then five in a line,
// an L or T, four and three; among equals the topmost wins, then the leftmost.
std::vector<MatchCandidateInfo> FindMove(const MapContents& map);

}  // namespace gh
