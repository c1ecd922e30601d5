#include "turn/rules/match_shape.h"

#include <algorithm>

#include "board/map/qel_map.h"

namespace gh {
namespace {

using CellList = std::vector<CellIndex>;

// A longer line is cut here, and its rest left standing.
constexpr std::size_t kLongestRun = 7;

// The scan from one cell in one direction.
struct SameBlockInfo {
    CellList run;       // from the far end back to the start
    CellList sideways;  // the longest line across the run, if any, without the cell that they share
    bool isFiveAcross = false;

    bool IsLine() const { return run.size() >= 3; }
    CellList Outwards() const { return {run.rbegin(), run.rend()}; }
};

// Or -1 where nothing can match.
int MatchColour(const QelMap& map, CellIndex index) {
    if (!index.IsOnGrid()) return -1;
    const QelCell& cell = map.CellAt(index);
    return cell.IsConatinObjectType(QelGOType::Ice) || cell.IsSecondBomb() ? -1 : cell.GetJewelryLevel();
}

// Appends the like jewels beyond `pivot`, the farthest first.
void GetSameBlockList(const QelMap& map, CellIndex pivot, CellIndex direction, CellList& list,
                      int most = kMapSide) {
    const int colour = MatchColour(map, pivot);
    int length = 0;
    while (length < most && MatchColour(map, pivot + direction * (length + 1)) == colour) ++length;
    for (; length > 0; --length) list.push_back(pivot + direction * length);
}

SameBlockInfo FindSameBlock(const QelMap& map, CellIndex start, CellIndex direction, CellIndex side) {
    SameBlockInfo info;
    GetSameBlockList(map, start, direction, info.run, kLongestRun - 1);
    if (info.run.empty()) return info;
    for (const CellIndex cell : info.run) {
        CellList across;
        GetSameBlockList(map, cell, side, across);
        GetSameBlockList(map, cell, -side, across);
        info.isFiveAcross |= across.size() >= 4;
        if (across.size() >= 2 && across.size() > info.sideways.size()) info.sideways = std::move(across);
    }
    info.run.push_back(start);
    return info;
}

CellList Joined(CellList first, std::span<const CellIndex> second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

}  // namespace

MatchShape GetWillBeDestroyList(const QelMap& map, CellIndex start) {
    const int colour = MatchColour(map, start);
    if (colour < 0) return {};
    const SameBlockInfo h = FindSameBlock(map, start, CellIndex::Right, CellIndex::Up);
    const SameBlockInfo v = FindSameBlock(map, start, CellIndex::Up, CellIndex::Right);

    for (const SameBlockInfo* scan : {&h, &v}) {
        if (scan->run.size() >= 5 || (scan->IsLine() && scan->isFiveAcross)) {
            return {Joined(scan->run, scan->sideways), QelGOType::Rainbow, colour};
        }
    }
    // That five is matched from its own end.
    if (h.isFiveAcross || v.isFiveAcross) return {};

    for (const SameBlockInfo* scan : {&h, &v}) {
        if (scan->IsLine() && !scan->sideways.empty()) {
            return {Joined(scan->Outwards(), scan->sideways), QelGOType::Bomb, colour};
        }
    }
    if (h.IsLine() && v.IsLine()) {
        const CellList upright = v.Outwards();
        return {Joined(h.Outwards(), std::span(upright).subspan(1)), QelGOType::Bomb, colour};
    }
    if (h.run.size() == 4) return {h.run, QelGOType::Length, colour};
    if (v.run.size() == 4) return {v.run, QelGOType::Transverse, colour};
    if (h.IsLine()) return {h.run, QelGOType::None, colour};
    if (v.IsLine()) return {v.run, QelGOType::None, colour};
    return {};
}

}  // namespace gh
