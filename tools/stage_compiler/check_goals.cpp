/*
 * Refuses a stage whose goals its own board could not satisfy. CheckGoals takes the goals one by
 * one, and CanBeMet picks the test that suits the goal's thing. The tests read spawners and exits,
 * so CompleteStage has to fill these in first. The plan is left as it was, and the first problem
 * found is thrown with the line of the goals.
 */
#include <fmt/core.h>

#include <algorithm>
#include <bitset>

#include "tools/stage_compiler/stage_plan.h"

namespace gh::bake::stage {
namespace {

bool Holds(const Map& map, Thing thing) {
    return std::ranges::any_of(map.cells,
                               [thing](const Cell& cell) { return cell.levels[thing].has_value(); });
}

bool HasSpawner(const Map& map) {
    return std::ranges::any_of(map.cells, &Cell::isSpawner);
}

// Wherever falls, slides, swaps and warps could take a thing, once all that can be broken is gone.
bool CanReachExit(const Map& map, int key, std::bitset<kCells>& seen) {
    const Cell& cell = map.cells[key];
    // The bits in `seen` end the search on a board full of loops and limit the recursion to one
    // visit per cell. Post boxes and trash cans count as walls here.
    if (seen[key] || !cell.isOnBoard || cell.levels[PostBox] || cell.levels[TrashCan]) return false;
    seen.set(key);
    if (cell.type == CellType::Exit) return true;
    if (cell.leadsTo != kNowhere && CanReachExit(map, cell.leadsTo, seen)) return true;
    for (int other = 0; other < kCells; ++other) {
        // Column and row are compared apart, because the last cell of one row and the first of the
        // next have neighbouring keys but do not touch.
        const bool touches =
            std::abs(other % kSide - key % kSide) <= 1 && std::abs(other / kSide - key / kSide) <= 1;
        if (touches && CanReachExit(map, other, seen)) return true;
    }
    return false;
}

// Say 5 are wanted and 3 lie on the board, one of them stranded: 2 count, spawners add 5 - 3 = 2,
// and 4 is too few.
bool HasLampsFor(const Plan& plan, int wanted) {
    const Map& map = plan.maps.front();
    int lamps = 0;
    bool canDrop = false;
    for (int key = 0; key < kCells; ++key) {
        std::bitset<kCells> seen;
        const Cell& cell = map.cells[key];
        if (!(cell.levels[Lamp] || cell.isSpawner) || !CanReachExit(map, key, seen)) continue;
        canDrop |= cell.isSpawner;
        lamps += cell.levels[Lamp].has_value();
    }
    // Spawners make up for the lamps that the board lacks, not for those that are stranded on it.
    return lamps + (canDrop ? std::max(wanted - plan.Count(Lamp), 0) : 0) >= wanted;
}

bool HasJewelsFor(const Plan& plan, const Goal& goal) {
    const int colour = goal.kind.target;
    if (colour >= kColours) return true;  // a special
    const Map& map = plan.maps.front();
    // The range test guards the lookup, as a colour may have no weight at all.
    const bool isDrawn = colour < std::ssize(plan.weights) && plan.weights[colour] > 0;
    const auto mayBe = [&](const Cell& cell) {
        return cell.levels[Jewel] == colour || (isDrawn && cell.levels[Jewel] == kAnyColour);
    };
    return (isDrawn && HasSpawner(map)) || std::ranges::count_if(map.cells, mayBe) >= goal.number;
}

// Carpet never goes under a fridge, which only its own goal takes away.
bool CanBeCarpeted(const Plan& plan) {
    const bool clearsFridges =
        std::ranges::any_of(plan.goals, [](const Goal& goal) { return goal.kind.thing == Refrigerator; });
    return std::ranges::all_of(plan.maps, [&](const Map& map) {
        return Holds(map, Carpet) && (clearsFridges || !Holds(map, Refrigerator));
    });
}

bool CanBeMet(const Plan& plan, const Goal& goal) {
    switch (goal.kind.thing) {
        case Jewel: return HasJewelsFor(plan, goal);
        case Lamp: return HasLampsFor(plan, goal.number);
        case TeddyBear: return plan.Count(TeddyBear) >= goal.number || HasSpawner(plan.maps.front());
        case Carpet: return CanBeCarpeted(plan);
        // One such thing on any map is enough here, whatever the goal's number.
        default: return plan.Count(goal.kind.thing) > 0;
    }
}

}  // namespace

void CheckGoals(const Plan& plan) {
    for (const Goal& goal : plan.goals) {
        const auto refuse = [&](std::string_view problem) {
            throw StageSourceError{plan.goalsLine, fmt::format("the goal '{}' {}", goal.kind.name, problem)};
        };
        const auto isAlike = [&](const Goal& other) { return other.kind.name == goal.kind.name; };
        if (std::ranges::count_if(plan.goals, isAlike) > 1) refuse("is given twice");
        // This has to precede CanBeMet, whose jewel, lamp and teddy tests look at the first map
        // alone.
        if (goal.kind.takesNumber && plan.maps.size() > 1) refuse("cannot span several maps");
        if (!CanBeMet(plan, goal)) refuse("cannot be met on this stage");
    }
}

}  // namespace gh::bake::stage
