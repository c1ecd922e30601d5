/*
 * Turns grid steps and squares into direction numbers and map positions.
 */
#include "board/model/cell_index.h"

#include <algorithm>

namespace gh {

int CellIndex::GetFourDirectionIndex() const {
    const auto found = std::ranges::find(FourDirection, *this);
    return found == FourDirection.end() ? -1 : static_cast<int>(found - FourDirection.begin());
}

Vec2 CellIndex::ToVector() const {
    return GetFourDirectionIndex() < 0 ? Vec2() : Vec2(_x, _y) * kCellSize;
}

Vec2 CellIndex::LocalPosition() const {
    // A cell's centre is half a cell above and to the right of the point with the same numbers,
    // its lower left corner.
    return (Vec2(_x, _y) + (_isPoint ? 0.5f : 1.0f)) * kCellSize - Vec2(0, ConstantData::MAP_SIZE_HEIGHT);
}

}  // namespace gh
