#include "turn/qel_stage.h"

namespace gh {

// Once the board has settled, every bomb that has gone off does so again, to the sound of one.
Routine QelStage::BombSecondRoutine() {
    bool isFirst = true;
    for (const CellIndex index : CellsWhere(&QelCell::IsSecondBomb)) {
        QelCell& cell = CellAt(index);
        const int colour = cell.GetJewelryLevel();
        cell.Find(QelGOType::Bomb)->DestroySecondBomb(std::exchange(isFirst, false));
        cell.Forget(QelGOType::Bomb);
        MissionCheck(cell.Position(), QelGOType::Bomb, colour, false);
    }
    co_await BoardIsQuiet();
    EndBombSecond();
}

}  // namespace gh
