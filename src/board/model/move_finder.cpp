/*
 * Finds one move on a plain copy of a map, as the list of cells that take part in it. FindMove
 * tries each kind of move over the whole map before the next kind, and hands every jewel not under
 * ice to a search as the pivot. Special pairs look at the pivot's neighbours, while lines are
 * compared with tables of offsets. The first success ends the search, and an empty list means that
 * no move exists.
 */
#include "board/model/move_finder.h"

namespace gh {
namespace {

using Move = std::vector<MatchCandidateInfo>;

// A line that is one swap from complete, as offsets from a pivot in its top row.
template <int Size>
struct Pattern {
    CellIndex cells[Size];  // these share the pivot's colour
    // Where the mover goes. It has to lie within the box around the pivot and the cells, because
    // Fits checks only the cells against the grid.
    CellIndex destination;
    CellIndex mover;  // the pivot, or one of the cells
};

// Five in a row. In the first pattern a pivot at (4, 5) drops to (4, 4), between (2, 4), (3, 4),
// (5, 4) and (6, 4).
constexpr Pattern<4> kFive[] = {
    {{{-2, -1}, {-1, -1}, {1, -1}, {2, -1}}, {0, -1}, {0, 0}},
    {{{1, 0}, {2, -1}, {3, 0}, {4, 0}}, {2, 0}, {2, -1}},
    {{{0, -1}, {-1, -2}, {0, -3}, {0, -4}}, {0, -2}, {-1, -2}},
    {{{0, -1}, {1, -2}, {0, -3}, {0, -4}}, {0, -2}, {1, -2}},
};

// A row of three and a column of three that cross at the destination.
constexpr Pattern<4> kLT[] = {
    {{{1, -1}, {2, -1}, {0, -2}, {0, -3}}, {0, -1}, {0, 0}},
    {{{2, 0}, {3, 0}, {1, -1}, {1, -2}}, {1, 0}, {0, 0}},
    {{{-2, -1}, {-1, -1}, {0, -2}, {0, -3}}, {0, -1}, {0, 0}},
    {{{1, 0}, {3, 0}, {2, -1}, {2, -2}}, {2, 0}, {3, 0}},
    {{{0, -1}, {-2, -2}, {-1, -2}, {0, -3}}, {0, -2}, {0, -3}},
    {{{0, -1}, {-2, -2}, {-1, -2}, {1, -2}}, {0, -2}, {1, -2}},
    {{{0, -1}, {1, -2}, {2, -2}, {0, -3}}, {0, -2}, {0, -3}},
    {{{0, -1}, {1, -2}, {2, -2}, {-1, -2}}, {0, -2}, {-1, -2}},
    {{{-1, -1}, {1, -1}, {0, -2}, {0, -3}}, {0, -1}, {0, 0}},
    {{{-2, -1}, {-1, -1}, {1, -1}, {0, -2}}, {0, -1}, {1, -1}},
    {{{0, -1}, {-1, -2}, {1, -2}, {0, -3}}, {0, -2}, {0, -3}},
    {{{-1, -1}, {1, -1}, {2, -1}, {0, -2}}, {0, -1}, {-1, -1}},
};

constexpr Pattern<3> kFour[] = {
    {{{-2, -1}, {-1, -1}, {1, -1}}, {0, -1}, {0, 0}},  {{{-1, -1}, {1, -1}, {2, -1}}, {0, -1}, {0, 0}},
    {{{1, 0}, {3, 0}, {2, -1}}, {2, 0}, {2, -1}},      {{{2, 0}, {3, 0}, {1, -1}}, {1, 0}, {1, -1}},
    {{{0, -1}, {1, -2}, {0, -3}}, {0, -2}, {1, -2}},   {{{1, -1}, {0, -2}, {0, -3}}, {0, -1}, {1, -1}},
    {{{0, -1}, {-1, -2}, {0, -3}}, {0, -2}, {-1, -2}}, {{{-1, -1}, {0, -2}, {0, -3}}, {0, -1}, {-1, -1}},
};

constexpr Pattern<2> kThree[] = {
    {{{1, -1}, {2, 0}}, {1, 0}, {1, -1}},    {{{-1, -1}, {1, -1}}, {0, -1}, {0, 0}},
    {{{-2, -1}, {-1, -1}}, {0, -1}, {0, 0}}, {{{1, 0}, {2, -1}}, {2, 0}, {2, -1}},
    {{{1, -1}, {2, -1}}, {0, -1}, {0, 0}},   {{{-1, -1}, {1, 0}}, {-1, 0}, {-1, -1}},
    {{{1, -1}, {0, -2}}, {0, -1}, {1, -1}},  {{{-1, -1}, {0, -2}}, {0, -1}, {-1, -1}},
    {{{0, -1}, {1, -2}}, {0, -2}, {1, -2}},  {{{0, -1}, {-1, -2}}, {0, -2}, {-1, -2}},
    {{{1, -1}, {1, -2}}, {1, 0}, {0, 0}},    {{{-1, -1}, {-1, -2}}, {-1, 0}, {0, 0}},
    {{{1, 0}, {3, 0}}, {2, 0}, {3, 0}},      {{{2, 0}, {3, 0}}, {1, 0}, {0, 0}},
    {{{0, -1}, {0, -3}}, {0, -2}, {0, -3}},  {{{0, -2}, {0, -3}}, {0, -1}, {0, 0}},
};

Move SpecialPairAt(const MapContents& map, CellIndex pivot) {
    const CellContents& first = map[pivot.GetIndex()];
    // A chained special cannot be the one that moves; ice was ruled out by FindMove.
    if (!first.kinds.HasSpecial() || first.kinds.Has(QelGOType::Chain)) return {};
    for (const CellIndex direction : CellIndex::FourDirection) {
        if (!pivot.IsMovePossible(direction)) continue;
        const CellContents& second = map[(pivot + direction).GetIndex()];
        // A rainbow combines with any jewel, the others only with another special. A plain jewel
        // beside a rainbow is therefore found when the rainbow is the pivot.
        const bool combines = first.kinds.Has(QelGOType::Rainbow) ? second.kinds.Has(ObjectLayerType::Jewelry)
                                                                  : second.kinds.HasSpecial();
        if (!combines || second.kinds.Has(ObjectLayerType::TopObject)) continue;
        return {{pivot, true, direction.GetFourDirectionIndex(), first.colour},
                {pivot + direction, false, 0, second.colour}};
    }
    return {};
}

template <int Size>
bool Fits(const MapContents& map, CellIndex pivot, const Pattern<Size>& pattern) {
    const auto at = [&](CellIndex offset) -> const CellContents& { return map[(pivot + offset).GetIndex()]; };
    for (const CellIndex offset : pattern.cells) {
        // The grid check comes first, as the key of an offset beyond the grid could be another
        // row's cell or lie outside the array.
        if (!pivot.IsMovePossible(offset) || !IsSameTypeJewelry(at(CellIndex::Zero), at(offset)))
            return false;
        if (at(offset).kinds.Has(QelGOType::Ice)) return false;
    }
    const CellContents& destination = at(pattern.destination);
    // The destination may hold something movable to change places with, or be empty; a hole is
    // neither. A chain rules out only the mover, so chained jewels that stay put still count
    // towards the line.
    return (destination.kinds.Has(ObjectLayerType::MoveableObject) || destination.IsEmptyRegion()) &&
           !destination.kinds.Has(ObjectLayerType::TopObject) &&
           !at(pattern.mover).kinds.Has(QelGOType::Chain);
}

// With the table as a template argument, each search has the same signature as SpecialPairAt
// whatever its pattern size, so FindMove can loop over them.
template <const auto& Patterns>
Move LineAt(const MapContents& map, CellIndex pivot) {
    for (const auto& pattern : Patterns) {
        if (!Fits(map, pivot, pattern)) continue;
        const int direction = (pattern.destination - pattern.mover).GetFourDirectionIndex();
        const int colour = map[pivot.GetIndex()].colour;
        Move move{{pivot, pattern.mover == CellIndex::Zero, direction, colour}};
        for (const CellIndex offset : pattern.cells) {
            const bool isMover = offset == pattern.mover;
            // On cells that stay put the 0 means nothing, though it is also the number of Down;
            // read the direction only where the mover flag is set.
            move.push_back({pivot + offset, isMover, isMover ? direction : 0, colour});
        }
        return move;
    }
    return {};
}

}  // namespace

// Colours must be drawn beforehand, since undrawn jewels share one level and would match each
// other.
std::vector<MatchCandidateInfo> FindMove(const MapContents& map) {
    // The order matters: a pattern for five also contains one for four, so trying the short lines
    // first would hide the better move.
    for (const auto moveAt : {SpecialPairAt, LineAt<kFive>, LineAt<kLT>, LineAt<kFour>, LineAt<kThree>}) {
        for (int y = kMapSide - 1; y >= 0; --y) {
            for (int x = 0; x < kMapSide; ++x) {
                const KindSet kinds = map[CellIndex(x, y).GetIndex()].kinds;
                if (kinds.Has(QelGOType::Ice) || !kinds.Has(ObjectLayerType::Jewelry)) continue;
                if (Move move = moveAt(map, {x, y}); !move.empty()) return move;
            }
        }
    }
    return {};
}

}  // namespace gh
