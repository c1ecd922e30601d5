/*
 * Fills in what the source of a stage left open: the drop, the spawners, the exits, the flow
 * groups and the ice over spoons. Most of it is derived from the streams, the paths that jewels
 * follow by gravity, warps and links. What the source has drawn itself is kept.
 */
#include <fmt/core.h>

#include <algorithm>

#include "tools/stage_compiler/stage_plan.h"

namespace gh::bake::stage {
namespace {

// The place `steps` along the direction, if it lies on the grid.
int Step(int key, Direction direction, int steps) {
    // Indexed by Direction, in the order down, left, up, right. Rows count from the bottom, so
    // down is -1, and a negative `steps` looks against the direction.
    constexpr int kDx[] = {0, -1, 0, 1};
    constexpr int kDy[] = {-1, 0, 1, 0};
    const int x = key % kSide + kDx[direction] * steps;
    const int y = key / kSide + kDy[direction] * steps;
    return x < 0 || y < 0 || x >= kSide || y >= kSide ? kNowhere : x + kSide * y;
}

// The cell that this one's jewel falls into.
int Downstream(const Map& map, int key) {
    const Cell& cell = map.cells[key];
    // A warp or link goes before gravity, even where the next cell is on the board.
    if (cell.leadsTo != kNowhere) return cell.leadsTo;
    const int next = Step(key, cell.gravity, 1);
    return next != kNowhere && map.cells[next].isOnBoard ? next : kNowhere;
}

// For each cell, the length of the longest stream that ends in it: 1 where nothing falls in.
std::array<int, kCells> StreamLengths(const Map& map) {
    std::array<int, kCells> lengths{};
    for (int start = 0; start < kCells; ++start) {
        if (!map.cells[start].isOnBoard) continue;
        int length = 0;
        for (int key = start; key != kNowhere; key = Downstream(map, key)) {
            // A walk of more than kCells steps has met some cell twice, so it would never end.
            if (++length > kCells) {
                throw StageSourceError{
                    map.line, fmt::format("jewels fall in a circle through {},{}", key % kSide, key / kSide)};
            }
            // In a column of three under downward gravity the cells get 1, 2 and 3 from the top.
            // Where streams join, the longest wins.
            lengths[key] = std::max(lengths[key], length);
        }
    }
    return lengths;
}

bool HasBoardBehind(const Map& map, int key) {
    const Direction gravity = map.cells[key].gravity;
    // The search goes on across holes to the edge of the grid, always against the gravity of the
    // first cell.
    while ((key = Step(key, gravity, -1)) != kNowhere) {
        if (map.cells[key].isOnBoard) return true;
    }
    return false;
}

void CompleteMap(Map& map, bool hasLamps) {
    const std::array<int, kCells> lengths = StreamLengths(map);
    for (int key = 0; key < kCells; ++key) {
        Cell& cell = map.cells[key];
        if (!cell.isOnBoard) continue;
        // Only breaking its ice frees a spoon.
        if (cell.levels[Spoon] && !cell.levels[Ice]) cell.levels[Ice] = 0;
        if (map.spawners != Choice::Drawn) {
            // A cell just below a hole has length 1 and becomes a spawner, unless the choice is
            // Outer and there is board above the hole.
            cell.isSpawner =
                lengths[key] == 1 && !(map.spawners == Choice::Outer && HasBoardBehind(map, key));
        }
        // A warp or link always has somewhere to lead, so its type is never overwritten here.
        if (map.exits == Choice::Derived && hasLamps && Downstream(map, key) == kNowhere)
            cell.type = CellType::Exit;
        if (map.flow == Choice::Derived) cell.flowGroup = lengths[key];
    }
}

void SettleDrop(Plan& plan) {
    for (const Goal& goal : plan.goals) {
        const Thing thing = goal.kind.thing;
        // With 5 lamps wanted and 3 on the board a lamp drop is needed; with 5 on the board the
        // goal asks for none.
        if ((thing != Lamp && thing != TeddyBear) || goal.number <= plan.Count(thing)) continue;
        if (!plan.drop) plan.drop = Drop{thing};
        if (plan.drop->thing != thing)
            throw StageSourceError{plan.goalsLine, "a stage drops lamps or teddies, not both"};
    }
}

}  // namespace

int Plan::Count(Thing thing) const {
    int count = 0;
    for (const Map& map : maps) {
        for (const Cell& cell : map.cells) count += cell.levels[thing].has_value();
    }
    return count;
}

void CompleteStage(Plan& plan) {
    // The drop comes first, because a lamp drop added here makes CompleteMap derive exits even
    // when no lamp is on a board.
    SettleDrop(plan);
    const bool hasLamps = plan.Count(Lamp) > 0 || (plan.drop && plan.drop->thing == Lamp);
    for (Map& map : plan.maps) CompleteMap(map, hasLamps);
}

}  // namespace gh::bake::stage
