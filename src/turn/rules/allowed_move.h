#pragma once

#include "board/model/cell_index.h"

namespace gh {

class QelCell;

// Whether a player may drag the cell that way, bare-handed or with the glove, or tap it (the direction Zero)
// with one of the other items. A swap that will match nothing is allowed.
bool IsMoveAllowed(const QelCell& cell, CellIndex direction, ITEM_TYPE item);

}  // namespace gh
