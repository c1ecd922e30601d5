#pragma once

#include <vector>

#include "board/model/cell_contents.h"

namespace gh {

class QelMap;

struct MatchShape {
    std::vector<CellIndex> cells;  // in the order in which they are hit; empty for no match
    QelGOType special = QelGOType::None;
    int colour = -1;
};

// The match whose lower or left end is `start`: a five before an L or T, before a four, before a three.
MatchShape GetWillBeDestroyList(const QelMap& map, CellIndex start);

}  // namespace gh
