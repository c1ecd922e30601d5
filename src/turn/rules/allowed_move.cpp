#include "turn/rules/allowed_move.h"

#include "board/map/qel_cell.h"

namespace gh {
namespace {

// A stage may start with a lamp or a teddy behind a jewel, and a cell holds only one of each kind.
bool HasRoomFor(const QelCell& cell, QelGOType arriving) {
    return arriving == cell.GetMoveAbleType() || !cell.IsConatinObjectType(arriving);
}

}  // namespace

bool IsMoveAllowed(const QelCell& cell, CellIndex direction, ITEM_TYPE item) {
    using enum ITEM_TYPE;
    const bool isTap = direction == CellIndex::Zero;
    if (item == ITEM_COLOR) return isTap && cell.IsContainJewelryObject() && !cell.IsCovered();
    if (item == ITEM_HAMMER || item == ITEM_CROSS_LINE) return isTap && cell.IsContainHitAbleObject();

    const QelCell* target = direction.GetFourDirectionIndex() < 0 ? nullptr : cell.Neighbour(direction);
    if (!target || !target->IsVisibleBoard() || target->IsContainLayerObject(ObjectLayerType::Block))
        return false;
    if (item == ITEM_GLOVE && target->IsEmptyRegion()) return false;
    return cell.IsContainMoveAbleObject() && !cell.IsCovered() &&
           HasRoomFor(cell, target->GetMoveAbleType()) && HasRoomFor(*target, cell.GetMoveAbleType());
}

}  // namespace gh
