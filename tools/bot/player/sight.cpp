/*
 * Reduces a stage to what a swap can be judged by: a flat summary of each cell and weights drawn
 * from the goals not yet cleared. The order of the passes matters: the cells are read first, then
 * the goals, because the weighing of places reads both. The lamp pass comes last, runs only if an
 * open goal has set lampStepWorth, and adds to the place weights already there. ChooseMove builds
 * one Sight per call and hands it to WorthOfSwap for each swap.
 */
#include "tools/bot/player/sight.h"

#include <bit>

#include "turn/qel_stage.h"

namespace gh::bot {
namespace {

using enum QelGOType;
using enum MISSION_TYPE;

constexpr float kGoalHit = 8;
constexpr float kGoalJewel = 3;
constexpr float kGoalSpecial = 25;
constexpr float kObstacleHit = 3;
constexpr int kNoWayOut = 99;
// A lamp changes streams only when a match happens to allow it.
constexpr int kStepsAside = 4;

// MISSION_GRASS has no row: WeighGoals turns it into carpetWorth, while the Grass object belongs
// to MISSION_WOOD.
constexpr std::pair<MISSION_TYPE, QelGOType> kTargets[] = {
    {MISSION_WOOD, Grass},   {MISSION_MINI, Spoon},  {MISSION_SWAMP, Can},
    {MISSION_ICE, Ceramic},  {MISSION_TOTEM, Box},   {MISSION_EGG, TeddyBear},
    {MISSION_POST, PostBox}, {MISSION_STONE, Stone}, {MISSION_DRINK, Refrigerator},
};

SeenCell Look(const QelCell& cell) {
    SeenCell seen{.isVisible = cell.IsVisibleBoard(), .colour = cell.GetJewelryLevel()};
    for (const Ref<QelGO>& object : cell.QelGOs()) {
        const Thing thing{object->Type(), IsJewel(object->Type()) ? 1 : object->Level() + 1};
        switch (thing.type) {
            case Carpet: seen.hasCarpet = true; break;
            case Grass:
            case Ceramic: seen.floor = thing; break;
            case Chain: seen.chain = thing; break;
            case Ice: seen.ice = thing; break;
            default: seen.piece = thing; break;
        }
    }
    return seen;
}

// Where the flow display shows a cell's jewel going next.
CellIndex Downstream(const QelStage& stage, const QelCell& cell) {
    // A warp outranks the cell's own direction: a jewel on the pair's outCell goes on at its
    // inCell.
    for (const WarpPair& pair : stage.Pairs()) {
        if (pair.LiesOn(stage.MapIndex()) && pair.outCell == cell.Index()) return pair.inCell;
    }
    const QelCell* next = cell.Neighbour(cell.BlockMoveDirection());
    return next && next->IsVisibleBoard() ? next->Index() : CellIndex::None;
}

std::size_t BitOf(QelGOType type) {
    // Needs a type with exactly one bit set; 0 would give 32, one past the end of _wanted, and
    // at() would throw.
    return std::countr_zero(static_cast<unsigned>(type));
}

}  // namespace

Sight::Sight(const QelStage& stage) {
    std::ranges::transform(stage.NowCells(), board.begin(), [](const auto& cell) { return Look(*cell); });
    WeighGoals(stage);
    WeighPlaces(stage);
    if (lampStepWorth > 0) WeighLamps(stage);
}

float& Sight::Wanted(QelGOType type) {
    return _wanted.at(BitOf(type));
}

float Sight::WorthOfHit(QelGOType type) const {
    // The kinds excluded here earn only their goal weight. A Box earns 3 more: 8 * 2 + 3 = 19 with
    // 4 left to a goal, 3 with no goal.
    const bool isInTheWay = !IsJewel(type) && type != Grass && type != Ceramic && type != PostBox &&
                            type != Refrigerator && type != Spoon;
    return _wanted.at(BitOf(type)) + (isInTheWay ? kObstacleHit : 0);
}

void Sight::WeighGoals(const QelStage& stage) {
    const MissionState::Tally& tally =
        stage.Maps().size() > 1 ? stage.Missions().OfMap(stage.MapIndex()) : stage.Missions().Total();
    const std::vector<MissionInfo>& missions = stage.StageInformation().Missions;
    for (std::size_t i = 0; i < missions.size(); ++i) {
        if (tally.isClear[i]) continue;
        // The last few are the hardest to reach, so a chance at one is not passed over.
        const float urgency = 1 + 4.0f / static_cast<float>(std::max(tally.retainValues[i], 1));
        const auto [type, jewel, goal] = missions[i];
        for (const auto& [mission, target] : kTargets) {
            // With 40 left urgency is 1.1, with 4 left 2 and with 1 left 5, so a hit is worth 8.8,
            // 16 or 40.
            if (mission == type) Wanted(target) = kGoalHit * urgency;
        }
        if (type == MISSION_GRASS) carpetWorth = kGoalHit * urgency;
        if (type == MISSION_MIRROR) lampStepWorth = kGoalHit;
        if (type != MISSION_BLOCK) continue;
        switch (jewel) {
            case MISSION_JEWELRY_TYPE::JEWELRY_RANDOM_LINE:
                Wanted(Transverse) = Wanted(Length) = kGoalSpecial;
                break;
            case MISSION_JEWELRY_TYPE::JEWELRY_RANDOM_BOOM: Wanted(Bomb) = kGoalSpecial; break;
            case MISSION_JEWELRY_TYPE::JEWELRY_COLOR: Wanted(Rainbow) = kGoalSpecial; break;
            default: colourWorth.at(ToInt(jewel)) = kGoalJewel * urgency; break;
        }
    }
}

void Sight::WeighPlaces(const QelStage& stage) {
    std::array<float, kMapCells> nearness{};
    for (int key = 0; key < kMapCells; ++key) {
        const SeenCell& cell = board[key];
        const auto isWanted = [&](Thing thing) {
            return thing && !IsJewel(thing.type) && Wanted(thing.type) > 0;
        };
        const bool lacksCarpet = carpetWorth > 0 && cell.isVisible && !cell.hasCarpet;
        if (!isWanted(cell.floor) && !isWanted(cell.piece) && !lacksCarpet) continue;
        for (int other = 0; other < kMapCells; ++other) {
            const CellIndex apart = CellIndex::FromKey(other) - CellIndex::FromKey(key);
            const int distance = std::abs(apart.X()) + std::abs(apart.Y());
            // The nearest wanted cell decides, and several do not add up: two steps away gives
            // 0.6, five or more leave the 0 it began with.
            nearness[other] = std::max(nearness[other], 1 - 0.2f * static_cast<float>(distance));
        }
    }
    // Far down a stream, a match moves more jewels, and more of them fall into line.
    for (const Ref<QelCell>& cell : stage.NowCells()) {
        placeWorth[cell->Index().GetIndex()] += nearness[cell->Index().GetIndex()];
        if (!cell->IsVisibleBoard()) continue;
        // Each visible cell walks its stream to the end, so a cell with six visible cells upstream
        // gathers 0.3. The walk stops only where there is no next cell, so streams must not run in
        // a ring.
        for (CellIndex at = cell->Index(); (at = Downstream(stage, stage.CellAt(at))).IsOnGrid();) {
            placeWorth[at.GetIndex()] += 0.05f;
        }
    }
}

void Sight::WeighLamps(const QelStage& stage) {
    std::array<CellIndex, kMapCells> next;
    for (const Ref<QelCell>& cell : stage.NowCells()) {
        next[cell->Index().GetIndex()] = Downstream(stage, *cell);
        stepsToExit[cell->Index().GetIndex()] = cell->CellType() == CELL_TYPE::OUTPUT ? 0 : kNoWayOut;
    }
    // Relaxes until a whole pass lowers nothing: the exchange marks the pass as settled and goBy
    // unmarks it. A step downstream costs 1 and a change to a side cell 4, so a cell on a blind
    // stream beside one that is 2 from the exit gets 6. A neighbour still at 99 cannot lower
    // anything.
    for (bool isSettled = false; !std::exchange(isSettled, true);) {
        for (int key = 0; key < kMapCells; ++key) {
            const auto goBy = [&](CellIndex to, int steps) {
                if (!board[key].isVisible || !to.IsOnGrid()) return;
                if (stepsToExit[to.GetIndex()] + steps >= stepsToExit[key]) return;
                stepsToExit[key] = stepsToExit[to.GetIndex()] + steps;
                isSettled = false;
            };
            goBy(next[key], 1);
            for (const CellIndex side : CellIndex::FourDirection)
                goBy(CellIndex::FromKey(key) + side, kStepsAside);
        }
    }
    for (int key = 0; key < kMapCells; ++key) {
        if (!board[key].piece.Is(Lamp)) continue;
        for (CellIndex at = next[key]; at.IsOnGrid(); at = next[at.GetIndex()]) {
            // Emptying a cell below a lamp lets it sink, which pays only where that cell is nearer
            // an exit than the lamp is now; lamps that share a stream add up.
            if (stepsToExit[at.GetIndex()] < stepsToExit[key]) placeWorth[at.GetIndex()] += lampStepWorth;
        }
    }
}

}  // namespace gh::bot
