/*
 * Turns the visible cells around a corner point into a picture number, then sets a pooled border
 * piece on that corner and gives it the numbered sprite.
 */
#include "board/map/qel_frame.h"

#include "board/object_pool_manager.h"
#include "core/game/design_data.h"
#include "engine/draw/drawables/sprite_renderer.h"
#include "engine/template/declaration.h"

namespace gh {

int FrameCode(const MapContents& map, CellIndex point) {
    // By the cells that are on the board: 1 lower left, 2 lower right, 4 upper left, 8 upper right.
    constexpr int kCodes[] = {15, 3, 7, 11, 0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14};
    int cells = 0;
    for (int bit = 0;
         const CellIndex offset : {CellIndex::LeftDown, CellIndex::Down, CellIndex::Left, CellIndex::Zero}) {
        // The sum is a plain cell, not a point, so GetIndex counts with the cells' row width. At
        // point (0, 0) only the upper right cell is on the grid; when visible it gives 8, and the
        // code is 1.
        cells |= (point.IsMovePossible(offset) && map[(point + offset).GetIndex()].isVisible) << bit++;
    }
    return kCodes[cells];
}

void QelFrame::Declare(Declaration<QelFrame>& d) {
    d.Field("_spriteRenderer", &QelFrame::_spriteRenderer);
}
GH_COMPONENT(QelFrame);

void QelFrame::Dispose(bool) {
    ObjectPoolManager::Instance().ObjectPoolFrame().Dispose(this);
}

void QelFrame::InitFrame(Node& map, CellIndex point, int code) {
    GetNode().SetParent(&map);
    GetNode().SetLocalPosition(point.LocalPosition());
    // Dispose leaves the value and sprite alone, so a reused piece with the same code needs no new
    // lookup.
    if (std::exchange(_value, code) == code) return;
    _spriteRenderer->sprite = DesignData::Instance().GetSprite("frame" + std::to_string(code));
}

}  // namespace gh
