/*
 * Tests how things fall after a turn, at two levels. The Falls tests load a map drawn as text,
 * break its box with the hammer and compare the picture once the board is at rest. The
 * FallCalculation tests drive the rules alone, pass by pass, without a stage. FallThreads repeats
 * the same fall many times to catch trouble that depends on timing.
 */
#include "engine/animation/keyframes/animator.h"
#include "tests/board/stage_world.h"
#include "turn/rules/fall_calculation.h"

namespace gh {
namespace {

using testing::ElementsAre;

// Inherits the constructors of StageWorld so that a fixture derived from this one can pass its own
// options.
class Falls : public StageWorld {
protected:
    using StageWorld::StageWorld;

    // Breaks the map's one box with the hammer, and gives the board as the fall leaves it.
    std::string Settled(const std::string& source) {
        Load(source);
        Play(HammerOnBox());
        // Uses the picture from before the Match state rather than the final board, which later
        // steps of the turn could have changed.
        return Before(StageState::Match).picture;
    }
    StageMove HammerOnBox() const {
        const auto isBox = [](const Ref<QelCell>& cell) { return cell->IsConatinObjectType(QelGOType::Box); };
        // The map must hold a box, as the result of the search is used without a check.
        return {(*std::ranges::find_if(Stage().NowCells(), isBox))->Index(), {}, ITEM_TYPE::ITEM_HAMMER};
    }
};

TEST_F(Falls, WhereThingsComeToRest) {
    struct Case {
        const char* name;
        const char* source;
        const char* after;
    };
    // Rows run from the top down, divided by a slash, with _ for an empty cell and # for a hole.
    // In "down" the box leaves two free cells below T, so T drops from the second row to the
    // fourth and r from the first to the third. What follows a plus can belong to the cell: the g
    // stays where it is and T comes to lie on it.
    const Case cases[] = {
        {"down", "r / T / B / _+g", "_ / _ / r / T+g"},
        {"left", "_ B g r ; gravity left", "g r _ _"},
        {"up", "B / g / r ; gravity up", "g / r / _"},
        {"right", "r g B ; gravity right", "_ r g"},
        {"round a corner", "r g b / # # B ; gravity: > > v / . . v", "_ r g / # # b"},
        {"not over a hole", "r / # / B", "r / # / _"},
        {"not from a chain or ice", "r+x g+i / B _", "r+x g+i / _ _"},
        {"a slide, from the left first", "r S g / b B y", "_ S g / b r y"},
        {"from the right when the left cannot", "r+x S g / b B y", "r+x S _ / b g y"},
        {"a slide in leftward gravity", "b r / B S ; gravity left", "b _ / r S"},
        {"a slide in upward gravity", "B b / S r ; gravity up", "r b / S _"},
        {"straight on before aside", "r S / B _", "_ S / r _"},
        {"no slide into a cell that is fed", "# g / r _ / b B", "# _ / r _ / b g"},
        {"through a warp", "r # _ / g # B ; warps: . . a / A . .", "_ # r / _ # g"},
        {"through a link", "r / # / B ; links: A / . / a", "_ / # / r"},
        {"a warp's mouth feeds no neighbour", "r # S / B # # ; warps: A . a / . . .", "r # S / _ # #"},
        {"a frozen warp leaves its far end to slides", "g S # / b B r+i ; warps: . . . / . a A",
         "_ S # / b g r+i"},
    };
    for (const Case& c : cases) {
        // Without spawners the emptied cells stay empty, so the picture shows just where things
        // went.
        EXPECT_EQ(Settled(std::string("map: ") + c.source + " ; spawners none"), c.after) << c.name;
    }
}

TEST_F(Falls, SpawnersFillWhatTheyReach) {
    // Nothing drops past S, so the two cells below it can only be filled by slides from the left
    // column.
    EXPECT_THAT(Settled("colours 3 ; map: _ S / r _ / B _"), LooksLike("? S / ? ? / r ?"));
    EXPECT_EQ(Before(StageState::Match).picture.find('_'), std::string::npos);
}

TEST_F(Falls, AWarpBetweenMapsFeedsNothing) {
    StageFile file =
        StageFromSource(TestSource("goals stone ; map: r # B S ; spawners none ; warps: A . a . ; map: g S"));
    // The source text can only place both ends in one map. Moving the far end to the second map
    // before loading leaves r with nowhere to go, where it would otherwise have filled the box's
    // cell.
    file.pairs.front().outMap = 1;
    harness.Load(file);
    Play(HammerOnBox());
    EXPECT_EQ(Before(StageState::Match).picture, "r # _ S");
    EXPECT_EQ(PictureOf(*Stage().Maps()[1]), "g S\n");
}

TEST_F(Falls, LampsLeaveByTheExits) {
    // Two lamps fall out at the bottom of the left column. The third is held by ice, so one of the
    // goal's three is still wanted.
    EXPECT_EQ(Settled("goals lamp 3 ; map: g # / L # / L # / B L+i ; spawners none"),
              "_ # / _ # / _ # / g L+i");
    EXPECT_THAT(Stage().MissionRetainValues(), ElementsAre(1));
    EXPECT_EQ(TimesHeard("MoodLamp"), 2);

    Load("goals lamp 1 ; map: L / r ; spawners none");
    // The glove swaps the lamp with the r below it, which puts it straight onto the exit.
    EXPECT_EQ(Play({{0, 1}, CellIndex::Down, ITEM_TYPE::ITEM_GLOVE}), Outcome::Cleared);
    EXPECT_EQ(Picture(), "_ / r");
}

TEST_F(Falls, SpawnersDropNoMoreThanTheGoalLacks) {
    const std::string after =
        Settled("goals teddy 3 ; drops teddy2=255 ; map: _ _ T / _ _ S / _ _ S / B _ S");
    // One teddy is on the map already, so the goal of three lacks two and only two may be dropped.
    EXPECT_EQ(std::ranges::count(after, 'T'), 3) << after;
    EXPECT_EQ(std::ranges::count(after, '2'), 2) << after;
}

TEST_F(Falls, AJewelBetweenOpposedStreamsComesToRest) {
    // The two columns pull in opposite directions, so a jewel could be passed from one to the
    // other for ever. Getting an outcome at all shows that the fall ended.
    Load("map: r S / B2+i B ; gravity: v ^ / v ^ ; spawners none");
    EXPECT_EQ(Play({{1, 0}, {}, ITEM_TYPE::ITEM_HAMMER}), Outcome::NoMoveLeft);
}

TEST_F(Falls, APassThatFailsEndsTheFall) {
    // A closed loop, which the reader would have refused.
    StageFile file =
        StageFromSource(TestSource("map: # # # b+x b+x y b / # # # # # # # / _ _ # r r g r ; spawners none"));
    // Makes the two empty cells at the bottom left feed each other.
    file.maps.front().cells[0].gravity = CellIndex::Right;
    file.maps.front().cells[1].gravity = CellIndex::Left;
    harness.Load(file);
    // Moving the last r to the left makes three in a row, which starts a fall. The failed pass
    // must still hand the turn back.
    EXPECT_EQ(Play({{6, 0}, CellIndex::Left}), Outcome::Ready);
    EXPECT_THAT(log.Errors(), ElementsAre(testing::HasSubstr("closed loop")));
    expectedErrors = 1;
}

TEST(FallCalculation, APassMovesEachObjectOneStep) {
    FallCalculation::Board board;
    for (int y = 0; y < 4; ++y) board[CellIndex(0, y).GetIndex()].isVisible = true;
    board[CellIndex(0, 3).GetIndex()].isSpawner = true;
    board[CellIndex(0, 3).GetIndex()].kinds.Add(QelGOType::Lamp);
    FallCalculation fall(board);
    fall.supply.weights = SpawnWeights(StageInfo{.JewelryRates = {16, 16, 16}});

    // The lamp starts at the top of four cells. Each pass moves what is there down one cell and
    // adds a new object above it, so the moves number 2, 3 and then 4. The lamp, furthest ahead,
    // comes first and the new object last. After that the column is full, and the next pass moves
    // nothing and lands all four.
    for (const std::size_t moves : {2, 3, 4}) {
        fall.RunPass();
        ASSERT_EQ(fall.Moves().size(), moves);
        EXPECT_EQ(fall.Moves().front().type, QelGOType::Lamp);
        EXPECT_EQ(fall.Moves().back().way, FallMove::Way::New);
        EXPECT_TRUE(fall.Landed().none());
    }
    fall.RunPass();
    EXPECT_TRUE(fall.Moves().empty());
    EXPECT_EQ(fall.Landed().count(), 4u);
}

TEST(FallCalculation, TheMakeSlotMakesWhatItHolds) {
    using enum ADD_JEWELRY_TYPE;
    const std::tuple<ADD_JEWELRY_TYPE, QelGOType, int> cases[] = {
        {MIRROR, QelGOType::Lamp, 0},
        {EGG0, QelGOType::TeddyBear, 0},
        {EGG1, QelGOType::TeddyBear, 1},
        {JEWELRY_2, QelGOType::Puzzle, kMakeSlot},
    };
    for (const auto& [slot, type, level] : cases) {
        FallCalculation::Board board;
        for (int y = 0; y < 3; ++y) board[CellIndex(0, y).GetIndex()].isVisible = true;
        board[CellIndex(0, 2).GetIndex()].isSpawner = true;
        FallCalculation fall(board);
        // The first five rates are zero, so no ordinary jewel can hide what the make slot does.
        fall.supply.weights = SpawnWeights(StageInfo{.JewelryRates = {0, 0, 0, 0, 0, 16}});
        fall.supply.makeSlot = slot;
        fall.supply.makeNum = 2;
        // Two objects are to be made in a column of three cells. The first two passes each make
        // one, and the third only moves them on.
        for (int pass = 0; pass < 3; ++pass) {
            fall.RunPass();
            const FallMove& made = fall.Moves().back();
            EXPECT_EQ(made.way == FallMove::Way::New, pass < 2);
            if (pass < 2) EXPECT_TRUE(made.type == type && made.level == level) << ToInt(slot);
        }
        // With nothing left to make and no colour to draw, the spawner is done with.
        EXPECT_EQ(fall.supply.makeNum, 0);
        fall.RunPass();
        EXPECT_TRUE(fall.Moves().empty());
    }
}

TEST_F(Falls, AnObjectLandsOnlyWhereItComesToRest) {
    Load("map: r / _ / _ / B ; spawners none");
    const Ref<QelGO> jewel = Cell(0, 3).Jewel();
    const Animator& motion = *jewel->GetNode().Find("Body")->Get<Animator>();
    std::vector<Vec2> landings;
    std::string last;
    // Looks at each frame but notes a landing only when the state changes to Land. A stop at one
    // of the cells on the way would add a second entry.
    harness.onFrame = [&] {
        if (motion.StateName() == "Land" && last != "Land") landings.push_back(jewel->Position());
        last = motion.StateName();
    };
    harness.Play(HammerOnBox());
    EXPECT_THAT(landings, ElementsAre(Stage().GetBlockPosition({0, 0})));
}

class FallThreads : public Falls {
protected:
    // Turns isStepped off, which the other tests here leave at its default.
    FallThreads() : Falls({.isStepped = false}) {}
    static constexpr char kSource[] = "colours 3 ; goals lamp 1 ; map: _ _ _ / _ _ _ / _ _ _ / L _ _ / B _ _";
};

TEST_F(FallThreads, TheLastLampAddsColoursWhileAPassRuns) {
    // The lamp needs to drop only one cell to meet the goal, while the empty cells above are still
    // being filled. How the two coincide differs from run to run, hence the repeats.
    for (int run = 0; run < 40; ++run) {
        Load(kSource);
        ASSERT_EQ(harness.Play(HammerOnBox()), Outcome::Cleared);
    }
}

TEST_F(FallThreads, AStageCanBeDisposedOfInTheMiddleOfAPass) {
    // Waits for the fall to begin, then lets from 0 to 19 more frames go by, so that the stage is
    // unloaded at a different point each time.
    for (int frames = 0; frames < 20; ++frames) {
        Load(kSource);
        harness.Begin(HammerOnBox());
        while (!Stage().IsFalling()) GetWorld().Step();
        GetWorld().StepFrames(frames);
        harness.Unload();
        GetWorld().Step();
        // Whatever the unloaded stage had out of the pools must be back after one more step.
        ASSERT_EQ(Pools().out, 0);
    }
}

}  // namespace
}  // namespace gh
