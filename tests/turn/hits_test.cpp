/*
 * Plays single moves on small boards drawn as text and compares the board, again as text, with an
 * expected picture. Check hands its cases to After, which loads the map through Start, plays the
 * move to its end and returns the picture recorded ahead of the first BlockMove, so falls and
 * cascades do not show in it. Tests about what happens later read the recorded moments, the
 * settled Picture or the sound counts instead. Tests about timing hook harness.onFrame and look at
 * the live cells while the move runs.
 */
#include "board/objects/qel_particle.h"
#include "tests/board/stage_world.h"

// What a move destroys and makes, seen just before the first fall. Stones make good witnesses: only blasts
// hit them, and an S4 that was hit once reads S3.
namespace gh {
namespace {

using enum ITEM_TYPE;
constexpr CellIndex kUp = CellIndex::Up, kDown = CellIndex::Down, kLeft = CellIndex::Left,
                    kRight = CellIndex::Right;

// An item aimed at a cell needs no direction, so it gets Zero. The glove needs both a direction
// and an item, which is why its moves are spelled out in full.
StageMove Use(ITEM_TYPE item, int x, int y) {
    return {{x, y}, CellIndex::Zero, item};
}

// Pictures list rows from the top down, but y counts up from the bottom: in "r / g / r / r" the
// move {{0, 3}, kDown} drags the top red onto the green.
struct HitCase {
    const char* name;
    const char* before;
    StageMove move;
    const char* after;
};

class Hits : public StageWorld {
protected:
    // Without spawners an emptied cell stays _ unless something already on the map falls into it,
    // so no jewel drawn by chance can blur the expected picture.
    void Start(const std::string& picture) { Load("map: " + picture + " ; spawners none"); }
    std::string After(const std::string& picture, const StageMove& move) {
        Start(picture);
        Play(move);
        // The move is over by now and the picture comes from the record. The move has to reach
        // BlockMove: a swap that matches nothing goes back without passing through it.
        return Before(StageState::BlockMove).picture;
    }
    void Check(std::initializer_list<HitCase> cases) {
        for (const HitCase& c : cases) EXPECT_THAT(After(c.before, c.move), LooksLike(c.after)) << c.name;
    }
};

// Four in a line leave a line special that runs across the match, an L or T leaves a bomb, and
// five leave a rainbow, which wins over the bomb when a stem is attached. The ice case shows that
// an iced jewel does not count: the swap gives r+i r r r g, but only three match, so no special is
// made and the ice merely breaks. In the last case the box at (2, 1) touches two matched cells,
// (1, 1) and (2, 0), yet drops just from B4 to B3.
TEST_F(Hits, Shapes) {
    Check({
        {"three across", "r r g r", {{3, 0}, kLeft}, "_ _ _ g"},
        {"three upright", "r / g / r / r", {{0, 3}, kDown}, "g / _ / _ / _"},
        {"both swapped jewels match", "r r g / g g r", {{2, 0}, kUp}, "_ _ _ / _ _ _"},
        {"into an empty cell", "r r _ r", {{3, 0}, kLeft}, "_ _ _ _"},
        {"four across leaves an upright line", "r r b r / # # r #", {{2, 0}, kUp}, "_ _ r| _ / # # b #"},
        {"four upright leaves a line across",
         "g # / b g / g # / g #",
         {{1, 2}, kLeft},
         "_ # / g- b / _ # / _ #"},
        {"five leaves a rainbow", "r r b r r / # # r # #", {{2, 0}, kUp}, "_ _ @ _ _ / # # b # #"},
        {"an L from its corner",
         "# r # # / # r # # / r b r r",
         {{0, 0}, kRight},
         "# _ # # / # _ # # / b r* _ _"},
        {"an L from its end", "r r b r / # # r # / # # r #", {{3, 2}, kLeft}, "_ _ r* b / # # _ # / # # _ #"},
        {"a T on its side", "# r # # / r b r r / # r # #", {{0, 1}, kRight}, "# _ # # / b r* _ _ / # _ # #"},
        {"a five with a stem",
         "# # r # # / r r b r r / # # r # # / # # r # #",
         {{2, 3}, kDown},
         "# # b # # / _ _ @ _ _ / # # _ # # / # # _ # #"},
        {"a run is cut at seven",
         "r r r b r r r r r / # # # r # # # # #",
         {{3, 0}, kUp},
         "_ _ _ @ _ _ _ r r / # # # b # # # # #"},
        {"ice breaks a line", "r+i r r g r", {{4, 0}, kLeft}, "r _ _ _ g"},
        {"a chained jewel matches, and stays", "r+x2 r g r", {{3, 0}, kLeft}, "r+x _ _ g"},
        {"a matched line fires", "S4 r- r g r S4", {{4, 0}, kLeft}, "S3 _ _ _ _ S3"},
        {"a matched bomb waits", "S4 S4 r* r g r", {{5, 0}, kLeft}, "S4 S3 r* _ _ g"},
        {"a blast spares the new special", "r- r b r / # # r #", {{2, 0}, kUp}, "_ _ r| _ / # # b #"},
        {"a line hits no neighbour on its own axis twice",
         "B4 r- r g r / # B4 # # #",
         {{4, 1}, kLeft},
         "B3 _ _ _ _ / # B3 # # #"},
        {"a neighbour of two cells is hit once",
         "# r B4 # / # r B4 # / r b r r",
         {{0, 0}, kRight},
         "# _ B3 # / # _ B3 # / b r* _ _"},
    });
}

// After an item and its fall, when the board matches again. Each case is played often enough that a cell
// drawn by chance would show.
TEST_F(Hits, WhereACascadeMakesItsSpecial) {
    // In the first case the hammer breaks the box, the red above falls to x = 2 and completes
    // four, and the special appears there. In the second x = 2 is the one red without a chain; the
    // other three lose their chains and stay. A free choice among four cells would hit the right
    // one in all 12 runs once in 4^12, about 17 million.
    const HitCase cases[] = {
        {"where a jewel fell in", "# # r # / r r B r", Use(ITEM_HAMMER, 2, 0), "# # _ # / _ _ r| _"},
        // The fall moves nothing, so any cell of the standing four could be chosen.
        {"never on a chained cell", "r+x r+x r r+x # g", Use(ITEM_HAMMER, 5, 0), "r r r| r # _"},
    };
    for (const HitCase& c : cases) {
        for (int run = 0; run < 12; ++run) {
            Start(c.before);
            Play(c.move);
            // The search skips the first moment, so it finds the BlockMove after the cascade and
            // not the one that follows the item. The picture there shows the match made by the
            // first fall.
            const auto second =
                std::ranges::find(moments.begin() + 1, moments.end(), StageState::BlockMove, &Moment::state);
            ASSERT_NE(second, moments.end()) << c.name;
            EXPECT_EQ(second->picture, c.after) << c.name;
        }
    }
}

TEST_F(Hits, EachObstacleAnswersEachKindOfHit) {
    // The expected text of the obstacle's own cell after one hit of each kind. A level of one is
    // written without a digit, so S2 becomes S and S becomes _.
    struct Answers {
        std::string obstacle;
        const char *matchBeside, *blast, *hammer;
    };
    const Answers cases[] = {
        {"B", "_", "_", "_"},
        {"B3", "B2", "B2", "B2"},
        {"S2", "S2", "S", "S"},
        {"T2", "T", "T", "T"},
        {"C", "_", "_", "_"},
        {"W", "W", "W", "W"},
        {"P", "P", "P", "P"},
        {"F", "F", "F", "F"},
        {"L", "L", "L", "L"},
        {"U", "_", "_", "_"},
        {"U+i2", "U+i", "U+i", "U+i"},
        {"b+i2", "b+i", "b+i", "b+i"},
        {"b+x2", "b+x2", "b+x", "b+x"},
        {"b+g2", "b+g2", "_+g", "_+g"},
        {"b+t", "b+t", "_", "_"},
        {"b+c", "b+c", "_+c", "_+c"},
        {"_+g3", "_+g3", "_+g2", "_+g"},
        {"B2+g", "B+g", "B+g", "B"},
        {"b+g+x", "b+g+x", "b+g", "b+g"},
        {"b+g+i", "b+g", "b", "b"},
    };
    // With a one-cell map there is no space to find, and substr with npos then returns the whole
    // picture.
    const auto firstCell = [](const std::string& picture) { return picture.substr(0, picture.find(' ')); };
    for (const Answers& c : cases) {
        // The reds match at x = 1 to 3, so the obstacle at x = 0 is beside the match but not in
        // it.
        EXPECT_EQ(firstCell(After(c.obstacle + " r r g r", {{4, 0}, kLeft})), c.matchBeside) << c.obstacle;
        // The hammer fires the line at x = 2. The hole at x = 1 keeps the obstacle from being a
        // neighbour, so the blast alone can reach it.
        EXPECT_EQ(firstCell(After(c.obstacle + " # r-", Use(ITEM_HAMMER, 2, 0))), c.blast) << c.obstacle;
        // The hammer lands on the obstacle itself. This differs from a blast where grass lies
        // open: _+g3 loses two levels, not one.
        EXPECT_EQ(firstCell(After(c.obstacle, Use(ITEM_HAMMER, 0, 0))), c.hammer) << c.obstacle;
    }
}

// Carpet travels with a blast from the cell where it is first met. In the third case the line
// starts at x = 1 and meets carpet at x = 3, so x = 4 and 6 gain it while x = 0 and 2 do not, and
// the stone at x = 5 is hit but gets none.
TEST_F(Hits, WhatLiesUnderneath) {
    Check({
        {"a match digs", "r+g2 r+t g+g r+g", {{3, 0}, kLeft}, "_+g _ _ g+g"},
        {"a match spreads its carpet, but not where it digs", "r+c r+g g r", {{3, 0}, kLeft}, "_+c _ _+c g"},
        {"a line takes carpet on from where it finds it", "g r- b y+c g S2 b", Use(ITEM_HAMMER, 1, 0),
         "_ _ _ _+c _+c S _+c"},
        {"a line on carpet spreads it both ways", "g r-+c b", Use(ITEM_HAMMER, 1, 0), "_+c _+c _+c"},
        {"a bomb spreads only its own", "g+c r* b # y*+c g", Use(ITEM_HAMMER, 1, 0), "_+c r* _ # y*+c g"},
        {"a rainbow takes it to each jewel", "@+c r g r", {{0, 0}, kRight}, "_+c _+c g _+c"},
    });
}

// S? leaves a level open: the red in the corner shares its row with one stone and its column with
// the other, so the way its new line runs decides which is hit. In the last case blue and yellow
// are tied at two, and yellow is taken.
TEST_F(Hits, Combinations) {
    Check({
        {"line and line",
         "S4 S4 S4 S4 / S4 r- g- S4 / S4 S4 S4 S4",
         {{1, 1}, kRight},
         "S4 S4 S3 S4 / S3 _ _ S3 / S4 S4 S3 S4"},
        {"line and bomb",
         "S4 S4 S4 S4 / S4 S4 S4 S4 / S4 r| g* S4",
         {{1, 0}, kRight},
         "S4 S3 S3 S3 / S3 S2 S2 S2 / S3 _ _ S2"},
        {"bomb and bomb", "S4 S4 S4 r* g* S4 S4 S4", {{3, 0}, kRight}, "S4 S3 S2 g* r* S2 S3 S4"},
        {"rainbow and rainbow",
         "r # # # # # # # S4 / @ @ S4 b+i g+g S4 S4 S4 S4",
         {{0, 0}, kRight},
         "_ # # # # # # # S3 / _ _ S3 b _ S3 S3 S3 S3"},
        {"rainbow and line",
         "# # # S4 / r- @ # # / # # S4 r",
         {{1, 1}, kLeft},
         "# # # S? / _ _ # # / # # S? _"},
        {"rainbow and bomb", "r* @ # S4 r S4 S4 r+i g", {{0, 0}, kRight}, "_ r* # S3 r* S3 S4 r g"},
        {"rainbow and jewel", "r @ g r B2 r- # S4", {{0, 0}, kRight}, "_ _ _ _ _ _ # S3"},
        {"a blasted rainbow takes the commonest colour, the lower of two", "r- @ / # # / b y / y b",
         Use(ITEM_HAMMER, 0, 3), "_ _ / # # / b _ / _ b"},
    });
}

// The three reds lie on a diagonal, so no line can set off another. Each is fired by the rainbow,
// and with the swapped line that makes four towards the goal.
TEST_F(Hits, ARainbowMakesSpecialsOfAWholeColourAndTheyFireToOneSound) {
    Load("goals line 99 ; map: r- @ # # # / # # r # # / # # # r # / # # # # r ; spawners none");
    Play({{0, 3}, kRight});
    EXPECT_EQ(Stage().MissionRetainValues().front(), 99 - 4);
    EXPECT_EQ(TimesHeard("LineFire"), 1);
    EXPECT_EQ(Stage().MoveRetain(), 29);
}

// A double bomb reaches two cells. Both blasts cover x = 2 and one covers x = 1, so the first
// round turns S4 S4 into S3 S2 and the second leaves S2 and an empty cell.
TEST_F(Hits, BombsGoOffAgainOnceTheBoardHasSettled) {
    Start("S4 S4 S4 r* g* S4 S4 S4");
    Play({{3, 0}, kRight});
    EXPECT_EQ(Picture(), "S4 S2 _ _ _ _ S2 S4");
    EXPECT_EQ(TimesHeard("DoubleBombFire"), 2 + 1);

    // From where it has fallen to, even through a warp.
    Load(
        "goals bomb 9 ; map: r* # # # / _ # S4 _ / _ # S4 _ ; spawners none ; warps: . . . . / . . . a / A . "
        ". .");
    // The bomb falls down column 0 into warp A, comes out at a in column 3 and lands on (3, 0).
    // Its second blast reaches both stones in column 2 from there, and the goal drops by one
    // although it went off twice.
    Play(Use(ITEM_HAMMER, 0, 2));
    EXPECT_EQ(Picture(), "_ # # # / _ # S3 _ / _ # S3 _");
    EXPECT_EQ(Stage().MissionRetainValues().front(), 8);
}

// Colour on a line turns the other red towards the larger number of stones: two in its row against
// one in its column, or the reverse in the upright case.
TEST_F(Hits, Items) {
    Check({
        {"the hammer spares the neighbours", "B r B", Use(ITEM_HAMMER, 1, 0), "B _ B"},
        {"the brush crosses its cell twice", "S4 S4 S4 / S4 S4 S4 / S4 S4 S4", Use(ITEM_CROSS_LINE, 1, 0),
         "S4 S3 S4 / S4 S3 S4 / S3 S2 S3"},
        {"the glove may match", "r r g r", {{3, 0}, kLeft, ITEM_GLOVE}, "_ _ _ g"},
        {"colour on a jewel", "r g r B2 b", Use(ITEM_COLOR, 0, 0), "_ g _ B b"},
        {"colour on a rainbow", "@ g S4 b", Use(ITEM_COLOR, 0, 0), "_ _ S3 _"},
        {"colour on a bomb", "r* # S4 r S4 S4", Use(ITEM_COLOR, 0, 0), "r* # S3 r* S3 S4"},
        {"colour on a line aims at the obstacles", "# S4 # r| / S4 r S4 #", Use(ITEM_COLOR, 3, 1),
         "# S4 # _ / S3 _ S3 #"},
        {"likewise upright", "# S4 # r| / # S4 # # / S4 r # #", Use(ITEM_COLOR, 3, 2),
         "# S3 # _ / # S3 # # / S4 _ # #"},
    });
    // Each case loads its own stage, so this is the count after the last colour item: no move was
    // spent.
    EXPECT_EQ(Stage().MoveRetain(), 30);

    // Swapped by hand a line and a bomb would combine; with the glove they just change places.
    Start("r- g* b b y b");
    EXPECT_EQ(Play({{0, 0}, kRight, ITEM_GLOVE}), Outcome::Ready);
    EXPECT_EQ(Picture(), "g* r- b b y b");
    EXPECT_TRUE(harness.shown.usedItem);
    EXPECT_EQ(Stage().MoveRetain(), 30);
}

TEST_F(Hits, BlastsKeepTheirPace) {
    // The frames at which each stone of the bottom row is first hit.
    const auto pace = [&](const char* picture, const StageMove& move) {
        Start(picture);
        std::map<int, int> hitAt;
        int frame = 0;
        harness.onFrame = [&] {
            ++frame;
            for (int x = 0; x < kMapSide; ++x) {
                const QelGO* stone = Cell(x, 0).Find(QelGOType::Stone);
                // An untouched S4 has Level 3, as levels count from zero. emplace keeps the first
                // frame for a column and ignores later ones.
                if (stone && stone->Level() < 3) hitAt.emplace(x, frame);
            }
        };
        harness.Play(move);
        // The hook refers to locals of this lambda, so it must be gone before they are.
        harness.onFrame = nullptr;
        std::vector<int> frames;
        // The map is ordered by x, so the frames come out by column and not by time. A stone that
        // was never hit has no entry.
        for (const auto& [x, at] : hitAt) frames.push_back(at);
        return frames;
    };
    using testing::ElementsAre;
    // The item starts in frame 1, and the hammer lands 18 frames later.
    EXPECT_THAT(pace("S4 r- S4 S4 # S4", Use(ITEM_HAMMER, 1, 0)), ElementsAre(21, 21, 22, 24));
    // A line's blast moves one cell a frame and holes take their frame too: distances 1, 2 and 4
    // give 21, 22 and 24 above. A bomb hits all its cells at once.
    EXPECT_THAT(pace("S4 r* S4", Use(ITEM_HAMMER, 1, 0)), ElementsAre(20, 20));
    // This sweep takes six frames a cell: x = 1, 2 and 4 are hit at 44, 50 and 62, with the hole
    // at x = 3 using up frame 56.
    EXPECT_THAT(pace("@ S4 S4 # S4", Use(ITEM_COLOR, 0, 0)), ElementsAre(44, 50, 62));
    const std::vector<int> brush = pace("S4 # S4 S4", Use(ITEM_CROSS_LINE, 0, 0));
    ASSERT_EQ(brush.size(), 3u);
    EXPECT_EQ(brush[0], 1);
    EXPECT_EQ(brush[2] - brush[1], 6);
}

TEST_F(Hits, TheBrushIsOverEachCellAsItIsHit) {
    // The brush crosses its own cell twice, so the box there has two levels and empties on the
    // second crossing, which belongs to the horizontal brush.
    Start("# # # B / # # # # / # B # B2");
    std::vector<float> misses;
    CellSet seen;
    harness.onFrame = [&] {
        for (const CellIndex index : {CellIndex(3, 2), CellIndex(1, 0), CellIndex(3, 0)}) {
            // A cell is measured once, in the frame in which it is first found empty.
            if (seen[index.GetIndex()] || !Stage().CellAt(index).IsEmptyRegion()) continue;
            seen.set(index.GetIndex());
            const bool isColumn = index.Y() == 2;
            auto& pool = ObjectPoolManager::Instance().ObjectPoolParticle(
                isColumn ? AnimationType::BrushVertical : AnimationType::BrushHorizontal);
            const Node* head = pool.RunningObject().back()->GetNode().Find(isColumn ? "Turned/Head" : "Head");
            misses.push_back(Distance(head->WorldPosition(), Stage().GetBlockPosition(index)));
        }
    };
    harness.Play(Use(ITEM_CROSS_LINE, 3, 0));
    // SizeIs(3) matters as much as the distance: without it a cell that never emptied would go
    // unnoticed.
    EXPECT_THAT(misses, testing::AllOf(testing::SizeIs(3), testing::Each(testing::Lt(kCellSize / 3))));
}

// The loop gives up after 100 frames, so a phase that never ends fails the test instead of hanging
// it. Nine empty cells at BlockMove show that the sweep had finished by then.
TEST_F(Hits, ASweepThatOutlastsItsEffectStillHoldsThePhase) {
    Start("B B B B B B B B B");
    harness.Begin(Use(ITEM_CROSS_LINE, 0, 0));
    // At this frame rate each of the sweep's waits takes two frames, and the brush is long gone.
    for (int frame = 0; frame < 100 && Stage().State() != StageState::BlockMove; ++frame)
        GetWorld().Step(0.099f);
    EXPECT_EQ(Stage().State(), StageState::BlockMove);
    EXPECT_EQ(Picture(), "_ _ _ _ _ _ _ _ _");
}

TEST_F(Hits, APhaseWaitsForEveryRainbowAndForWhatItSetsOff) {
    // Two events at once, each long after the line that started them; the last red is a line far away.
    const std::string after =
        After("b- @ @ # # # # # # / r g r g r g r g r / g r g r g r g r g / S4 # # # # # # # r-",
              Use(ITEM_HAMMER, 0, 3));
    // With the line in the corner there are ten reds against nine greens, so red is the commonest
    // colour. An r left over, or a stone still at S4, would mean that the fall began too early.
    EXPECT_EQ(after.find('r'), after.npos) << after;
    EXPECT_THAT(after, testing::EndsWith("S3 # # # # # # # _"));
}

}  // namespace
}  // namespace gh
