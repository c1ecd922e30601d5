#pragma once

#include "board/model/cell_index.h"

namespace gh {

// A combination of two swapped jewels, or the colour event of a rainbow that was hit.
struct EventState {
    struct Block {
        CellIndex index;  // where it lies after the swap
        QelGOType type = QelGOType::None;
        int level = -1;
    };

    Block MoveToInfo;    // the jewel that was dragged
    Block MoveFromInfo;  // its partner
    EventType Type = EventType::None;
    bool IsGraw = false;  // it spreads carpet
};

}  // namespace gh
