/*
 * Supplies the board tests with random stages and with a plain test for lines. RandomStages writes
 * a stage as source text, compiles it and fills its maps, and starts over until one passes. Its
 * draws and those of the fill come from one generator, so their order decides what a seed yields.
 * LiesInLine and HasLine share no state with it and only read a board's contents.
 */
#pragma once

#include <fmt/core.h>

#include <functional>

#include "board/model/map_fill.h"
#include "tools/stage_compiler/stage_compiler.h"
#include "tools/stage_harness/stage_harness.h"

namespace gh {

// Writes stages that mix every mechanic.
class RandomStages {
public:
    explicit RandomStages(std::uint64_t seed) : _random(seed) {}

    // The next one that compiles and can be filled; the fill is kept.
    StageFile Next() {
        // Fill changes the maps inside file, so the stage is returned with its colours drawn.
        // _source still holds the text of that same stage, which lets a failing test print it.
        for (;;) {
            Write();
            try {
                StageFile file = StageFromSource(_source);
                const SpawnWeights weights(file.information);
                const auto fills = [&](MapRecord& map) { return Fill(map, weights, _random); };
                if (std::ranges::all_of(file.maps, fills)) return file;
            } catch (const bake::StageSourceError&) {
                // Most often, gravity that runs in a circle.
            }
        }
    }
    const std::string& Source() const { return _source; }

private:
    bool OneIn(int n) { return _random.Range(0, n) == 0; }
    // A word listed twice is twice as likely.
    std::string AnyOf(std::initializer_list<const char*> words) {
        return words.begin()[_random.Range(0, static_cast<int>(words.size()))];
    }

    void Write() {
        const int maps = OneIn(6) ? 2 : 1;
        _source = fmt::format("title random\nmoves {}\n", _random.Range(5, 40));
        _source += fmt::format("colours {}\ngoals ", _random.Range(4, 6));
        // Goals with a number of their own are written only for a single map, as MissionState logs
        // most of them as unusable on several.
        if (maps == 1) {
            _source +=
                AnyOf({"red 40", "line 6", "lamp 2", "lamp 4", "teddy 8", "post 9", "fridge 7", "bomb 2"}) +
                ' ';
        }
        _source += AnyOf({"grass", "box", "carpet", "can", "tile", "stone", "spoon"}) + '\n';
        for (int map = 0; map < maps; ++map) WriteMap();
    }

    void WriteMap() {
        _width = _random.Range(5, 10);
        _height = _random.Range(5, 10);
        const int rarity = _random.Range(3, 12);
        CellSet holes;
        // The map has to be written first: it records the holes, which the later pictures must
        // repeat as # in the same cells.
        Picture("map", [&](CellIndex index) -> std::string {
            holes[index.GetIndex()] = OneIn(14);
            return holes[index.GetIndex()] ? "#" : Cell(rarity);
        });

        const auto marks = [&](const char* heading, const std::function<std::string(CellIndex)>& mark) {
            Picture(heading, [&](CellIndex index) { return holes[index.GetIndex()] ? "#" : mark(index); });
        };
        const std::string first = AnyOf({"v", "v", "v", "<", "^", ">"});
        const std::string second = OneIn(3) ? AnyOf({"v", "<", "^", ">"}) : first;
        // The split lies between 1 and _width - 1, so both parts have at least one column; in most
        // stages they pull the same way.
        const int split = _random.Range(1, _width);
        marks("gravity", [&](CellIndex index) { return index.X() < split ? first : second; });
        if (OneIn(2)) {
            const CellIndex in = AnyCell(), out = AnyCell();
            // Should both ends fall on one cell, only A is written, and a hole hides either mark.
            // Next drops the stage if it does not compile.
            marks(OneIn(2) ? "warps" : "links", [&](CellIndex index) {
                return index == in ? "A" : index == out ? "a" : ".";
            });
        }
        if (OneIn(3)) _source += "spawners outer\n";
    }

    std::string Cell(int rarity) {
        std::string cell = ".";
        if (OneIn(rarity)) {
            cell = AnyOf({".-", ".|", ".*", "@",  ".-", ".*", "o", "o|", "o*", "B", "B3",
                          "S",  "S2", "T",  "T2", "L",  "C",  "W", "P",  "F",  "U"});
        }
        if (OneIn(rarity)) cell += AnyOf({"+g", "+g2", "+c", "+t"});
        // These marks are half as common as the ones above: at a rarity of 3, one cell in six gets
        // one, possibly on top of another.
        if (OneIn(2 * rarity)) cell += AnyOf({"+i", "+i2", "+x", "+x3"});
        return cell;
    }

    CellIndex AnyCell() { return {_random.Range(0, _width), _random.Range(0, _height)}; }

    void Picture(const char* heading, const std::function<std::string(CellIndex)>& cell) {
        _source += heading;
        // Rows are written from the top down, and cell is called once for each place, which
        // matters because it may draw random numbers.
        for (int y = _height - 1; y >= 0; --y) {
            _source += "\n ";
            // Seven is only the least width; the space before it keeps longer cells such as
            // .-+g2+i2 apart.
            for (int x = 0; x < _width; ++x) _source += fmt::format(" {:7}", cell({x, y}));
        }
        _source += '\n';
    }

    Random _random;
    std::string _source;
    int _width = 0;
    int _height = 0;
};

// Whether the cell lies in a line of three, by nothing cleverer than counting.
inline bool LiesInLine(const MapContents& map, CellIndex index) {
    // Ice and places off the grid read as -1. As the cell's own colour is not negative once past
    // the check below, both end a run.
    const auto colourAt = [&](CellIndex at) {
        return at.IsOnGrid() && !map[at.GetIndex()].kinds.Has(QelGOType::Ice) ? map[at.GetIndex()].colour
                                                                              : -1;
    };
    const int colour = colourAt(index);
    if (colour < 0) return false;
    const auto likeCells = [&](CellIndex direction) {
        int count = 0;
        while (colourAt(index + direction * (count + 1)) == colour) ++count;
        return count;
    };
    // The cell itself is not counted, so two others make three: the middle of r r r finds one on
    // each side. Left and down are not added up, so a bend of three is no line.
    return likeCells(CellIndex::Left) + likeCells(CellIndex::Right) >= 2 ||
           likeCells(CellIndex::Down) + likeCells(CellIndex::Up) >= 2;
}

inline bool HasLine(const MapContents& map) {
    for (int key = 0; key < kMapCells; ++key) {
        if (LiesInLine(map, CellIndex::FromKey(key))) return true;
    }
    return false;
}

}  // namespace gh
