/*
 * Compiles the source of a stage into the bytes of its binary form. CompileStage has the plan
 * parsed, completed and checked, and then the Put functions append one section after another to a
 * single buffer. Sections carry no names or offsets, so their order and the width of each field
 * are the format itself.
 */
#include "tools/stage_compiler/stage_compiler.h"

#include <algorithm>

#include "tools/stage_compiler/stage_plan.h"

namespace gh::bake {
namespace {

using namespace stage;
using Bytes = std::vector<std::uint8_t>;

// Keeps the lowest eight bits of each value. Larger numbers are shifted by the caller, high byte
// first: 300 as a goal's number becomes 0, 0, 1, 44.
void Put(Bytes& out, std::initializer_list<std::ptrdiff_t> values) {
    for (const std::ptrdiff_t value : values) out.push_back(static_cast<std::uint8_t>(value));
}

void PutGoals(Bytes& out, const Plan& plan) {
    Put(out, {std::ssize(plan.goals)});
    for (const auto& [kind, number] : plan.goals) {
        Put(out, {kind.missionType});
        if (kind.thing == Jewel) Put(out, {kind.target});
        // A spoon goal has the field too, though the game counts the board instead.
        if (kind.takesNumber || kind.thing == Spoon)
            Put(out, {number >> 24, number >> 16, number >> 8, number});
    }
}

// Each slot holds its own colour, so that a goal's colour is the one that the player sees.
void PutColours(Bytes& out, const Plan& plan) {
    // The sixth slot is shared: a drop takes the place of orange there. A teddy of level 1 gives 9
    // + 1 = 10.
    constexpr int kOrangeSlot = 5, kLampSlot = 8, kTeddySlot = 9;
    const std::optional<Drop>& drop = plan.drop;
    Put(out, {0, 1, 2, 3, 4,
              !drop                 ? kOrangeSlot
              : drop->thing == Lamp ? kLampSlot
                                    : kTeddySlot + drop->level});
    for (const int weight : plan.weights) Put(out, {weight});
    Put(out, {drop ? drop->weight : 0});
}

void PutCell(Bytes& out, const Cell& cell) {
    int things = 0;
    // One bit for each thing tells whether it is there, as the levels below are 0 both for an
    // absent thing and for one with a single hit left.
    for (int thing = 0; thing < ThingCount; ++thing) things |= cell.levels[thing].has_value() << thing;
    const auto level = [&](Thing thing) { return cell.levels[thing].value_or(0); };
    // Colours run up to kAnyColour, so this factor keeps each pair of kind and colour apart.
    const int jewelCode = cell.jewelKind * (kAnyColour + 1) + level(Jewel);
    Put(out, {things >> 8, things, 0});
    // Chain has bits 0 and 1, teddy bit 2, stone bits 3 and 4. A chain of 2 hits over a stone of 3
    // gives 1 | 2 << 3 = 17.
    Put(out, {level(Chain) | level(TeddyBear) << 2 | level(Stone) << 3});
    Put(out, {level(Box) | jewelCode << 3});
    Put(out, {level(Grass) << 2 | level(Ice) << 5});
    Put(out, {static_cast<int>(cell.type) << 2 | cell.gravity << 5 | cell.isSpawner << 7});
}

void PutMaps(Bytes& out, const std::vector<Map>& maps) {
    Put(out, {std::ssize(maps)});
    for (std::size_t i = 0; i < maps.size(); ++i) {
        const std::array<Cell, kCells>& cells = maps[i].cells;
        // Each map stores the way to the next one, which the source gives at the next map. The
        // last has none and gets Down.
        Put(out, {i + 1 < maps.size() ? maps[i + 1].fromPrevious : Down});
        Put(out, {std::ranges::count_if(cells, &Cell::isOnBoard)});
        for (int key = 0; key < kCells; ++key) {
            if (!cells[key].isOnBoard) continue;
            Put(out, {key});
            PutCell(out, cells[key]);
        }
    }
}

void PutPairs(Bytes& out, const std::vector<Map>& maps, CellType type) {
    // A position and not a pointer, because the buffer may move as it grows.
    const std::size_t count = out.size();
    Put(out, {0});
    for (int m = 0; m < std::ssize(maps); ++m) {
        for (int key = 0; key < kCells; ++key) {
            const Cell& cell = maps[m].cells[key];
            if (cell.type != type) continue;
            // The byte wraps to 0 at the 256th pair, counted over all maps.
            if (++out[count] == 0) throw StageSourceError{maps[m].line, "too many warps"};
            Put(out, {m, cell.leadsTo, m, key});
        }
    }
}

void PutFlow(Bytes& out, const Map& map) {
    // Column by column, each from the top down, with holes included.
    for (int x = 0; x < kSide; ++x) {
        for (int y = kSide - 1; y >= 0; --y) Put(out, {map.cells[x + kSide * y].flowGroup});
    }
}

}  // namespace

std::vector<std::uint8_t> CompileStage(std::string_view source) {
    Plan plan = ParseStage(source);
    // Completing precedes checking, because whether a goal can be met depends on the derived
    // spawners and exits.
    CompleteStage(plan);
    CheckGoals(plan);

    Bytes out;
    Put(out, {plan.moves});
    PutGoals(out, plan);
    PutColours(out, plan);
    PutMaps(out, plan.maps);
    PutPairs(out, plan.maps, CellType::Warp);
    PutPairs(out, plan.maps, CellType::Link);
    for (const Map& map : plan.maps) PutFlow(out, map);
    return out;
}

}  // namespace gh::bake
