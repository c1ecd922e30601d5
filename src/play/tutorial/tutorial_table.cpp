/*
 * Builds the list of tutorials by stage, once, on the first call of TutorialTable. Look makes a
 * tutorial of one step that only lights cells, while Drag and Tap make steps that name the
 * accepted moves and the finger's path. A step that holds an item's type alone waits for that
 * item's button, and a step after it wants the move.
 */
#include "play/tutorial/tutorial_table.h"

#include <string_view>

namespace gh {
namespace {

// Lights the cells marked in a picture of the board, which ends with the bottom row.
Tutorial Look(int stage, std::string_view picture) {
    TutorialInfo step{TutorialType::Touch};
    const int size = static_cast<int>(picture.size());
    for (int i = 0; i < size; ++i) {
        // Rows count from the end, so a picture may leave out empty rows at the top, but a row
        // needs exactly kMapSide characters. With 9 columns and 72 characters, i = 1 is column 1
        // and row 70 / 9 = 7, the eighth from the bottom.
        if (picture[i] == '#') step.Index.emplace_back(i % kMapSide, (size - 1 - i) / kMapSide);
    }
    // Swap stays empty, so a press on an unlit cell is taken too, but no move passes while the
    // step lasts.
    return {stage, {step}};
}

// Either of the two cells may be dragged onto the other.
TutorialInfo Drag(TutorialType type, CellIndex from, CellIndex to, std::vector<CellIndex> alsoLit = {}) {
    alsoLit.insert(alsoLit.end(), {from, to});
    // From {5, 5} to {4, 5} the moves are {5, 5} by (-1, 0) and {4, 5} by (1, 0). The finger shows
    // only the first.
    return {type, std::move(alsoLit), {{from, to - from}, {to, from - to}}, FingerMoveInfo{from, to}};
}

TutorialInfo Tap(TutorialType type, CellIndex cell) {
    // Zero is the direction that OnTouchUp asks for.
    return {type, {cell}, {{cell, CellIndex::Zero}}, FingerMoveInfo{cell, cell}};
}

}  // namespace

const std::vector<Tutorial>& TutorialTable() {
    using enum TutorialType;
    // The table is const and lives to the end of the program, so the pointers that CurrentStep
    // hands out stay valid. A stage may appear once, as the search takes the first match, and
    // needs at least one step, as level 0 is read without a check.
    static const std::vector<Tutorial> table = {
        {0, {Drag(Swap, {5, 5}, {4, 5}, {{4, 3}, {4, 4}}), {Goal}}},
        {5, {Drag(Swap, {4, 5}, {4, 4})}},
        {7, {{ItemHammer}, Tap(ItemHammer, {4, 6})}},
        Look(9,
             ".#######."
             ".#######."
             ".#######."
             ".#######."
             ".#######."
             ".#######."
             ".#######."
             "........."),
        {12, {{ItemBrush}, Tap(ItemBrush, {4, 4})}},
        {17, {{ItemGlove}, Drag(ItemGlove, {7, 7}, {8, 7})}},
        Look(19,
             ".#.....#."
             "#...#...#"
             "....#...."
             "..#####.."
             "....#...."
             "#...#...#"
             ".#.....#."
             "........."),
        {22, {{ItemPlaszma}}},
        Look(29,
             "...###..."
             "...#.#..."
             ".###.###."
             ".#.....#."
             ".###.###."
             "...#.#..."
             "...###..."
             "........."),
        Look(39,
             "...###..."
             "...###..."
             "...###..."
             "#########"
             "#########"
             "#########"
             "...###..."
             "...###..."
             "...###..."),
        Look(49,
             "...###..."
             "..#####.."
             ".#######."
             "#########"
             "#########"
             "........."),
        Look(59,
             ".#.#.#.#."
             "........."
             "........."
             "........."
             "........."
             "........."
             "#.......#"
             ".#.....#."
             "..#####.."),
        Look(69,
             "...###..."
             ".#######."
             ".#######."
             ".#######."
             "........."),
        Look(79,
             "###...###"
             "###...###"
             "###...###"
             "###...###"
             "###...###"
             "###...###"
             "###...###"
             "###...###"
             "###...###"),
        Look(89,
             ".#......#"
             ".#......#"
             ".#......#"
             ".#......#"
             ".#......#"
             ".#......#"
             ".#......#"
             ".########"
             "........."),
        Look(TUTO_STONE_STAGE,
             "..#####.."
             "..#####.."
             ".#######."
             "........."),
        Look(TUTO_REFRIGERATOR_STAGE,
             ".#.....#."
             ".#.....#."
             ".#.....#."
             ".#.....#."
             ".#.....#."
             ".#.....#."
             ".#.....#."
             ".#.....#."
             ".#######."),
    };
    return table;
}

}  // namespace gh
