/*
 * Checks the search for a move and the filling of a board against a slow but plain rule: try each
 * swap and count the cells in line. SwapWorks judges one swap and AnySwapWorks tries them all.
 * Random sparse boards then test whether FindMove agrees, a table of pictures fixes which move it
 * prefers, and the fill tests demand boards with a move but no line.
 */
#include "tests/board/random_stage.h"
#include "tests/board/stage_world.h"

namespace gh {
namespace {

MapContents Map(const std::string& picture) {
    return StageFromSource(TestSource("map: " + picture)).maps.front().Contents();
}

// Makes the swap, if a player could, and looks at what comes of it.
bool SwapWorks(MapContents map, CellIndex from, CellIndex direction) {
    using enum ObjectLayerType;
    // The swap has to stay on the grid before the neighbour's index is used. The map is a copy, so
    // the swap made further down does not reach the caller's board.
    if (!from.IsMovePossible(direction)) return false;
    CellContents& first = map[from.GetIndex()];
    CellContents& second = map[(from + direction).GetIndex()];
    if (!first.kinds.Has(Jewelry) || first.kinds.Has(TopObject) || !second.isVisible ||
        second.kinds.Has(Block))
        return false;
    // Two specials work on each other without a line, and a rainbow works on any jewel, so both
    // cases are settled before colours are compared.
    if (first.kinds.HasSpecial() && second.kinds.HasSpecial()) return true;
    if (first.kinds.Has(QelGOType::Rainbow)) return second.kinds.Has(Jewelry);
    std::swap(first, second);
    // Only the jewel that set out is checked at its new place. A line made by the other one is
    // found when AnySwapWorks starts from that cell.
    return LiesInLine(map, from + direction);
}

bool AnySwapWorks(const MapContents& map) {
    for (int key = 0; key < kMapCells; ++key) {
        for (const CellIndex direction : CellIndex::FourDirection) {
            if (SwapWorks(map, CellIndex::FromKey(key), direction)) return true;
        }
    }
    return false;
}

// With no line standing, and so few jewels that it often has no move or only one.
MapContents SparseMap(Random& random) {
    using enum QelGOType;
    // None stands twice among the seven, so two in seven of the cells without a jewel stay empty.
    constexpr QelGOType kOthers[] = {Box, Lamp, TeddyBear, Stone, Can, None, None};
    constexpr QelGOType kSpecials[] = {Transverse, Length, Bomb, Rainbow};
    // The upper end of Range is left out, so 2 to 8 cells in ten get a jewel.
    const int jewelsInTen = random.Range(2, 9);
    MapContents map;
    for (int key = 0; key < kMapCells; ++key) {
        CellContents& cell = map[key];
        cell.isVisible = random.Range(0, 8) > 0;
        if (!cell.isVisible) continue;
        if (random.Range(0, 10) >= jewelsInTen) {
            cell.kinds.Add(kOthers[random.Range(0, 7)]);
        } else {
            cell.kinds.Add(random.Range(0, 25) == 0 ? kSpecials[random.Range(0, 4)] : Puzzle);
            // The colour is drawn until it ends no line with the cells already filled. Only the
            // pairs to the left and below can rule one out, at most two colours of six, so the
            // loop comes to an end. A rainbow takes no colour.
            while (!cell.kinds.Has(Rainbow) &&
                   (cell.colour < 0 || LiesInLine(map, CellIndex::FromKey(key)))) {
                cell.colour = random.Range(0, 6);
            }
        }
        if (random.Range(0, 6) == 0) cell.kinds.Add(random.Range(0, 2) == 0 ? Ice : Chain);
    }
    return map;
}

TEST(MoveFinder, AgreesWithTryingEverySwap) {
    Random random;
    int withMove = 0;
    constexpr int kBoards = 10'000;
    for (int board = 0; board < kBoards; ++board) {
        const MapContents map = SparseMap(random);
        const std::vector<MatchCandidateInfo> move = FindMove(map);
        ASSERT_EQ(!move.empty(), AnySwapWorks(map)) << "board " << board;
        if (move.empty()) continue;
        ++withMove;
        ASSERT_EQ(std::ranges::count(move, true, &MatchCandidateInfo::isMove), 1);
        const auto mover = std::ranges::find(move, true, &MatchCandidateInfo::isMove);
        ASSERT_TRUE(SwapWorks(map, mover->pivotIndex, CellIndex::FourDirection[mover->moveDirection]))
            << board;
    }
    // Boards with a move and boards without one must each make up more than a quarter, or the
    // agreement above would have tested only one answer.
    EXPECT_GT(withMove, kBoards / 4);
    EXPECT_LT(withMove, kBoards * 3 / 4);
}

TEST(MoveFinder, HintsAtTheBestMove) {
    struct Case {
        const char* picture;
        CellIndex mover;
        CellIndex direction;
        std::size_t cells;
    };
    // The expected order is a pair of specials before five in a row, five before three, whether
    // straight or crossed, and four before three. Of two equal threes the upper is taken. Cells
    // marked +x count in a line, but the jewel that moves is the free one.
    const Case cases[] = {
        {"g g _ g # / # # r # # / r r _ r r", {2, 1}, CellIndex::Down, 5},
        {"g g _ g / # # g # / # r # # / r _ r r / # r # #", {0, 1}, CellIndex::Right, 5},
        {"g g _ g / # # # # / r r _ r / # # r #", {2, 0}, CellIndex::Up, 4},
        {"# # r # # / r r _ r r / b- g* # # #", {0, 0}, CellIndex::Right, 2},
        {"g g _ g / r r _ r", {3, 1}, CellIndex::Left, 3},
        {"r+x r+x _ r", {3, 0}, CellIndex::Left, 3},
    };
    for (const Case& c : cases) {
        const std::vector<MatchCandidateInfo> move = FindMove(Map(c.picture));
        ASSERT_EQ(move.size(), c.cells) << c.picture;
        const auto mover = std::ranges::find(move, true, &MatchCandidateInfo::isMove);
        EXPECT_EQ(mover->pivotIndex, c.mover) << c.picture;
        EXPECT_EQ(CellIndex::FourDirection[mover->moveDirection], c.direction) << c.picture;
    }
}

TEST(Fill, LeavesNoLineAndAMove) {
    RandomStages stages(5);
    for (int i = 0; i < 300; ++i) {
        // Next has already filled these maps. Its result lives as long as the loop, because the
        // range is a member of that temporary.
        for (const MapRecord& map : stages.Next().maps) {
            const MapContents contents = map.Contents();
            ASSERT_EQ(std::ranges::count(contents, kUndrawnColour, &CellContents::colour), 0);
            ASSERT_FALSE(HasLine(contents)) << stages.Source();
            ASSERT_TRUE(AnySwapWorks(contents)) << stages.Source();
        }
    }
}

TEST(Fill, DrawsAgainWhereAFixedJewelEndsALine) {
    // The ice keeps the three fixed reds at the top from being a line. In the right column a red
    // drawn between the two fixed ones would complete one, and this shows only when the fixed
    // jewel above is reached.
    const StageFile file =
        StageFromSource(TestSource("colours 3 ; map: r r r / . . . / . . r ; over: . i . / . . . / . . ."));
    Random random;
    for (int i = 0; i < 200; ++i) {
        MapRecord map = file.maps.front();
        ASSERT_TRUE(Fill(map, SpawnWeights(file.information), random));
        const MapContents contents = map.Contents();
        ASSERT_FALSE(HasLine(contents));
        ASSERT_TRUE(AnySwapWorks(contents));
        // Keys run along rows of nine, so 18, 19 and 20 are the top row and 2 is the lower right
        // cell; colour 0 is red.
        for (const int fixed : {2, 18, 19, 20}) ASSERT_EQ(contents[fixed].colour, 0);
    }
}

}  // namespace
}  // namespace gh
