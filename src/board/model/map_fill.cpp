#include "board/model/map_fill.h"

#include <algorithm>

#include "board/model/move_finder.h"

namespace gh {
namespace {

// A full map takes about two hundred steps.
constexpr int kMostSteps = 200'000;
// The key's distance to the cell before: in a row, then in a column.
constexpr int kStrides[] = {1, kMapSide};

class MapFill {
public:
    MapFill(const MapContents& stored, const SpawnWeights& weights, Random& random)
        : _stored(stored), _weights(weights), _random(random) {}

    bool Run() {
        while (_steps < kMostSteps) {
            _cells = _stored;
            if (FillAll() && !FindMove(_cells).empty()) return true;
        }
        return false;
    }
    int ColourAt(int key) const { return _cells[key].colour; }

private:
    bool FillAll() {
        for (int key = 0; key < kMapCells; key = CheckMatchAble(key)) {
            if (++_steps >= kMostSteps || !FillBlock(key)) return false;
        }
        return true;
    }

    bool EndsLine(int key, int stride) const {
        const int cellsBefore = stride == 1 ? key % kMapSide : key / kMapSide;
        return cellsBefore >= 2 && IsSameTypeJewelry(_cells[key], _cells[key - stride]) &&
               IsSameTypeJewelry(_cells[key], _cells[key - 2 * stride]);
    }

    bool FillBlock(int key) {
        if (_cells[key].colour != kUndrawnColour) return true;
        const auto tryColour = [&](int colour) {
            _cells[key].colour = colour;
            return std::ranges::none_of(kStrides, [&](int stride) { return EndsLine(key, stride); });
        };
        // Asked first, since no number of draws tells a colour that is rare from none.
        if (std::ranges::none_of(_weights.DrawableSlots(), tryColour)) return false;
        for (; _steps < kMostSteps; ++_steps) {
            BySlot<int> destroyed{};
            const int colour = _weights.Draw(_random, destroyed, false);
            if (colour < 0) return false;
            if (tryColour(colour)) return true;
        }
        return false;
    }

    // Gives the key to go on from: where this cell ends a line, the line's first cell, to be drawn again.
    int CheckMatchAble(int key) {
        for (const int stride : kStrides) {
            if (!EndsLine(key, stride)) continue;
            const int line[] = {key - 2 * stride, key - stride, key};
            if (std::ranges::any_of(line, [&](int k) { return _cells[k].kinds.Has(QelGOType::Ice); }))
                continue;
            _cells[line[0]] = _stored[line[0]];
            _cells[line[1]] = _stored[line[1]];
            return line[0];
        }
        return key + 1;
    }

    const MapContents& _stored;
    const SpawnWeights& _weights;
    Random& _random;
    MapContents _cells;
    int _steps = 0;
};

}  // namespace

bool Fill(MapRecord& map, const SpawnWeights& weights, Random& random) {
    const MapContents stored = map.Contents();
    if (std::ranges::count(stored, kUndrawnColour, &CellContents::colour) == 0) return true;

    MapFill fill(stored, weights, random);
    if (!fill.Run()) return false;
    for (int key = 0; key < kMapCells; ++key) {
        if (stored[key].colour == kUndrawnColour) map.cells[key].objects.front().level = fill.ColourAt(key);
    }
    return true;
}

}  // namespace gh
