/*
 * Prints a cell by joining the symbols of the things found in it, and a map by printing each place
 * in its rectangle, with spaces between cells.
 */
#include "tools/stage_harness/board_picture.h"

#include "board/map/qel_map.h"

namespace gh {
namespace {

using enum QelGOType;

struct Symbol {
    QelGOType type;
    std::string_view text;
};

// The order here is the order in the text. The '+' layers come last, so a leading '+' means that
// nothing stands on them.
constexpr Symbol kSymbols[] = {
    {Puzzle, ""},   {Transverse, "-"},   {Length, "|"},    {Bomb, "*"},   {Rainbow, "@"},
    {Box, "B"},     {Stone, "S"},        {TeddyBear, "T"}, {Can, "C"},    {TrashCan, "W"},
    {PostBox, "P"}, {Refrigerator, "F"}, {Lamp, "L"},      {Spoon, "U"},  {Grass, "+g"},
    {Carpet, "+c"}, {Ceramic, "+t"},     {Ice, "+i"},      {Chain, "+x"},
};
constexpr std::string_view kColours = "rygbpo";

}  // namespace

std::string PictureOf(const QelCell& cell) {
    if (!cell.IsVisibleBoard()) return "#";
    std::string text;
    for (const auto& [type, symbol] : kSymbols) {
        const QelGO* object = cell.Find(type);
        if (!object) continue;
        if (IsJewel(type) && type != Rainbow) text += kColours.at(object->Level());
        text += symbol;
        // Levels count from 0 and level 0 shows no number: a Box at level 2 gives "B3".
        if (!IsJewel(type) && object->Level() > 0) text += std::to_string(object->Level() + 1);
    }
    return text.empty() || text.front() == '+' ? "_" + text : text;
}

std::string PictureOf(const QelMap& map) {
    int width = 0;
    int height = 0;
    for (const Ref<QelCell>& cell : map.Cells()) {
        if (!cell->IsVisibleBoard()) continue;
        width = std::max(width, cell->Index().X() + 1);
        height = std::max(height, cell->Index().Y() + 1);
    }
    std::string text;
    // Row 0 is the bottom one. With no board cell, height stays 0 and the text is empty.
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) text += PictureOf(map.CellAt({x, y})) + (x + 1 < width ? ' ' : '\n');
    }
    return text;
}

}  // namespace gh
