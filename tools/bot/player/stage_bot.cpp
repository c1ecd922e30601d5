/*
 * Tries each possible swap against one Sight of the stage and keeps the one of greatest worth.
 */
#include "tools/bot/player/stage_bot.h"

#include "tools/bot/player/forecast.h"

namespace gh::bot {

std::optional<StageMove> ChooseMove(const QelStage& stage) {
    const Sight sight(stage);
    std::optional<StageMove> best;
    std::optional<float> bestWorth;
    for (int key = 0; key < kMapCells; ++key) {
        const CellIndex from = CellIndex::FromKey(key);
        for (const CellIndex direction : CellIndex::FourDirection) {
            if (!from.IsMovePossible(direction)) continue;
            const std::optional<float> worth = WorthOfSwap(sight, from, from + direction);
            // An empty worth does not beat an empty best, so swaps that go back are passed over;
            // on a tie the first found stays.
            if (worth <= bestWorth) continue;
            best = StageMove{from, direction};
            bestWorth = worth;
        }
    }
    return best;
}

}  // namespace gh::bot
