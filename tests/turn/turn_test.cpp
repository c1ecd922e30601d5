/*
 * Checks the course of a turn and of a stage: which phases run and when, what costs a move, what
 * the goals count, and how a stage opens, shuffles, changes map, ends and pays its bonus. Tests
 * load a map, play one or more moves through the harness and then read the recorded moments, the
 * stage's own counts or harness.shown, which holds what the player has been shown. The stage
 * counts a hit at once and the shown goals follow later, so tests of the latter wait first. Many
 * maps have no spawners, so that the counts come from the move alone.
 */
#include "board/objects/qel_particle.h"
#include "core/game/design_data.h"
#include "engine/draw/list/pictures_ahead.h"
#include "tests/board/stage_world.h"

namespace gh {
namespace {

using enum StageState;
using testing::ElementsAre;

// The right of this row keeps a move on the board, and nothing falls.
constexpr char kTwoMoves[] = "map: r r g r # b b y b ; spawners none";
constexpr StageMove kMatch{{3, 0}, CellIndex::Left};

class Turns : public StageWorld {
protected:
    std::vector<StageState> States() const {
        std::vector<StageState> states;
        for (const Moment& moment : moments) states.push_back(moment.state);
        return states;
    }
    int Count(QelGOType type) const { return Stage().GetBlockTypesNum(type); }
    // A line special is one of two types, depending on the way it runs, and both have to be added.
    int Lines() const { return Count(QelGOType::Length) + Count(QelGOType::Transverse); }
    static StageMove Hammer(int x, int y) { return {{x, y}, {}, ITEM_TYPE::ITEM_HAMMER}; }
};

TEST_F(Turns, AMatchRunsEveryPhaseAndCostsAMove) {
    Load(kTwoMoves);
    EXPECT_EQ(Play(kMatch), Outcome::Ready);
    EXPECT_THAT(States(), ElementsAre(MatchForSwap, BlockMove, Match, BombSecond, Proliferation, ExistMatch));
    // The expected frame is worked out from the swap speed in the tuning, so the test follows a
    // change there. It is rounded up because a swap that ends between two frames is seen on the
    // next one.
    EXPECT_EQ(Before(MatchForSwap).frame,
              std::ceil(76 * 60 / Game().LevelDesignSettings().JewelrySwapSpeed()));
    EXPECT_EQ(Before(BlockMove).frame - Before(MatchForSwap).frame, 1 + 12);
    EXPECT_EQ(harness.shown.moves, 29);
    EXPECT_FALSE(harness.shown.usedItem);
}

TEST_F(Turns, ASwapThatMatchesNothingGoesBackForFree) {
    Load(kTwoMoves);
    const std::string before = Picture();
    // The swap gives r g r r, which has no three in a row.
    EXPECT_EQ(Play({{1, 0}, CellIndex::Right}), Outcome::SwappedBack);
    EXPECT_THAT(States(), ElementsAre(MatchForSwap, ReverseSwap));
    EXPECT_EQ(Picture(), before);
    EXPECT_EQ(Stage().MoveRetain(), 30);
}

// When a line or a rainbow takes part, the dragged special and its partner both end on the
// partner's cell. Two bombs change places instead, as does a pair that does not combine.
TEST_F(Turns, TwoSpecialsMeetOnThePartnersCell) {
    struct Case {
        const char* map;
        StageMove move;
        StageState next;
        bool meetsOnOneCell;
    };
    const Case cases[] = {
        {"r- g- y", {{0, 0}, CellIndex::Right}, MixBlock, true},
        {"r| @ y", {{0, 0}, CellIndex::Right}, MixBlock, true},
        {"r* @ y", {{0, 0}, CellIndex::Right}, MixBlock, true},
        {"@ @ y", {{0, 0}, CellIndex::Right}, MixBlock, true},
        {"r- / g*", {{0, 1}, CellIndex::Down}, MixBlock, true},
        {"r* g* y", {{0, 0}, CellIndex::Right}, MixBlock, false},
        {"@ r y", {{0, 0}, CellIndex::Right}, MatchForSwap, false},
        {"r- g y", {{0, 0}, CellIndex::Right}, MatchForSwap, false},
    };
    for (const Case& c : cases) {
        Load(std::string("map: ") + c.map + " ; spawners none");
        const CellIndex target = c.move.pivot + c.move.direction;
        const Ref<QelGO> dragged = Cell(c.move.pivot.X(), c.move.pivot.Y()).Jewel();
        const Ref<QelGO> partner = Cell(target.X(), target.Y()).Jewel();
        const Vec2 pivotAt = Stage().GetBlockPosition(c.move.pivot);
        const Vec2 targetAt = Stage().GetBlockPosition(target);
        std::optional<Vec2> draggedAt, partnerAt;
        harness.onFrame = [&] {
            // Takes the positions in the first frame of the expected state only; afterwards the
            // pieces may move on or be destroyed.
            if (draggedAt || Stage().State() != c.next) return;
            draggedAt = dragged->Position();
            partnerAt = partner->Position();
        };
        harness.Begin(c.move);
        // One step starts the swap, so the newest running effect is the one for this move. It sits
        // halfway between the two cells and is turned by 90 for an upright swap.
        GetWorld().Step();
        const QelParticle& effect = *ObjectPoolManager::Instance()
                                         .ObjectPoolParticle(AnimationType::SwapParticle)
                                         .RunningObject()
                                         .back();
        EXPECT_EQ(effect.GetNode().Rotation(), c.move.direction.X() == 0 ? 90 : 0) << c.map;
        EXPECT_EQ(effect.GetNode().WorldPosition(), (pivotAt + targetAt) / 2.0f) << c.map;
        harness.Settle();
        // Fails if the expected state never came, and keeps the empty optionals below from being
        // read.
        ASSERT_TRUE(draggedAt) << c.map;
        EXPECT_EQ(*draggedAt, targetAt) << c.map;
        EXPECT_EQ(*partnerAt, c.meetsOnOneCell ? targetAt : pivotAt) << c.map;
    }
}

TEST_F(Turns, OnlyASwapThatCombinesSpreadsCarpet) {
    // The picture is taken before the next phase acts. The second swap does lead to a match that
    // would spread carpet, but at that point there is still one c.
    for (const auto& [map, next, carpets] :
         {std::tuple("r-+c g- y", MixBlock, 2), {"r+c g r r", MatchForSwap, 1}}) {
        Load(std::string("map: ") + map + " ; spawners none");
        Play({{0, 0}, CellIndex::Right});
        const std::string picture = Before(next).picture;
        EXPECT_EQ(std::ranges::count(picture, 'c'), carpets) << picture;
    }
}

TEST_F(Turns, TheLastMoveWinsOrLoses) {
    // Move and goal run out together here, and meeting the goal counts first.
    Load(std::string("moves 1 ; goals red 3 ; ") + kTwoMoves);
    EXPECT_EQ(Play(kMatch), Outcome::Cleared);

    Load(std::string("moves 1 ; goals red 3, blue 3 ; ") + kTwoMoves);
    EXPECT_EQ(Play(kMatch), Outcome::OutOfMoves);
    EXPECT_EQ(harness.State(), PlayState::Fail);
    // Five more moves reopen the failed stage with its board and goals as they were, so the blue
    // match on the right finishes it.
    EXPECT_EQ(harness.Continue(5), Outcome::Ready);
    EXPECT_EQ(Play({{8, 0}, CellIndex::Left}), Outcome::Cleared);
    // Three reds were destroyed, and each move left at the win adds five: of the five granted one
    // was played, so 3 + 5 * 4 = 23.
    EXPECT_EQ(Stage().RedBlockDestroyNum(), 3 + 5 * 4);
}

TEST_F(Turns, WhatMissionsCount) {
    struct Case {
        const char* source;
        StageMove move;
        std::vector<int> left;
    };
    // A red that turns into a line is not counted, so four in a row take 9 to 6, but all five
    // count when they leave a rainbow, 9 to 4. A goal without a number takes it from the map and
    // counts objects, not levels: of B and B2 one box is left after a blast. For carpet it is the
    // cells still to cover: the match covers three, the g remains, and the post box and bin are
    // not asked for.
    const Case cases[] = {
        {"goals red 9, green 9 ; map: r r g r", kMatch, {6, 9}},
        {"goals red 9 ; map: r r b r / # # r #", {{2, 0}, CellIndex::Up}, {6}},
        {"goals red 9 ; map: r r b r r / # # r # #", {{2, 0}, CellIndex::Up}, {4}},
        {"goals line 9, bomb 9, rainbow 9, green 9 ; map: r- g* @ b / # # # y", Hammer(0, 1), {8, 8, 8, 8}},
        // A combination counts its two as yellow, whatever they were.
        {"goals line 9, bomb 9, yellow 9, red 9 ; map: r| r*", {{0, 0}, CellIndex::Right}, {8, 8, 7, 9}},
        {"goals grass, box, stone, spoon ; map: r-+g _+g2 B B2 S U U+i2", Hammer(0, 0), {1, 1, 0, 1}},
        {"goals teddy 2, tile, can ; map: r- T T2 b+t C", Hammer(0, 0), {1, 0, 0}},
        {"goals carpet ; map: r+c r g r P W", kMatch, {1}},
        {"goals post 5, fridge 5 ; map: P r r g r / # F F P #", {{4, 1}, CellIndex::Left}, {3, 3}},
    };
    for (const Case& c : cases) {
        // The compiler would refuse most of these goals on a map that drops nothing.
        StageFile file = StageFromSource(TestSource(c.source));
        for (CellRecord& cell : file.maps.front().cells) cell.isMakeBlock = false;
        harness.Load(std::move(file));
        Play(c.move);
        EXPECT_EQ(Stage().MissionRetainValues(), c.left) << c.source;
        // The stage's count above is final when Play returns, while the shown goals need time to
        // catch up.
        Wait(3);
        EXPECT_EQ(harness.shown.goals, c.left) << c.source;
    }
}

TEST_F(Turns, AColourGoalAndItsCounterBothGoByTheSlot) {
    StageFile file = StageFromSource(TestSource(std::string("goals red 3, blue 3 ; ") + kTwoMoves));
    // With entries 0 and 3 of the colour table exchanged, the match of r counts towards the second
    // goal and leaves the first at 3.
    std::swap(file.information.JewelryTypes[0], file.information.JewelryTypes[3]);
    harness.Load(file);
    Play(kMatch);
    Wait(3);
    EXPECT_THAT(Stage().MissionRetainValues(), ElementsAre(3, 0));
    EXPECT_THAT(harness.shown.goals, ElementsAre(3, 0));
}

TEST_F(Turns, ACounterWaitsForItsIcon) {
    Load("goals red 9, grass ; map: r+g r+g");
    // Hits the cell directly, without a turn. The grass counter drops from 2 to 1 at once, while
    // the red one stays at 9 until its icon arrives.
    Cell(0, 0).Hit({.isUnderHit = true});
    EXPECT_THAT(harness.shown.goals, ElementsAre(9, 1));
    Wait(2);
    EXPECT_THAT(harness.shown.goals, ElementsAre(8, 1));
}

// The line hits two post boxes and two fridges, more than the goals ask for. The fridge at (4, 0)
// was not hit and still goes with the others, while the post boxes stay on the board.
TEST_F(Turns, FridgesGoAndPostBoxesCloseWhenTheirGoalsAreMet) {
    Load("goals post 1, fridge 1, line 9 ; map: r- P P F F / # # # # F ; spawners none");
    Play(Hammer(0, 1));
    EXPECT_EQ(Picture(), "_ P P _ _ / # # # # _");
    EXPECT_THAT(Stage().MissionRetainValues(), ElementsAre(0, 0, 8));
    EXPECT_EQ(TimesHeard("PostBoxHit"), 1);
    EXPECT_EQ(TimesHeard("RefrigeneratorDestroy"), 1);
}

// The row under test lies on top, cut off by a row of holes from the match at the bottom, so the
// move touches none of its obstacles. Each before holds four cells, which the five holes after it
// bring to the full width of nine.
TEST_F(Turns, ObstaclesSpreadWhenLeftAlone) {
    struct Case {
        const char* name;
        std::string before;
        std::string after;
        // Cases that leave this out play the match on the bottom row. The last one uses the hammer
        // there instead, after which nothing spreads.
        StageMove move = kMatch;
    };
    const Case cases[] = {
        {"ceramic, even under a box", "S g+t B #", "S g+t B+t #"},
        {"not onto carpet or grass", "y+c g+t p+g #", "y+c g+t p+g #"},
        {"a can covers a plain jewel first", "g- C y #", "g- C C #"},
        {"and a special when it must", "S C @ #", "S C C #"},
        {"a bin throws one", "S W y #", "S W C #"},
        {"not after an item", "g+t B C y", "g+t B C y", Hammer(0, 0)},
    };
    for (const Case& c : cases) {
        Load("map: " + c.before + " # # # # # / # # # # # # # # # / r r g r # b b y b ; spawners none");
        EXPECT_EQ(Play(c.move), Outcome::Ready);
        EXPECT_THAT(Picture(), testing::StartsWith(c.after)) << c.name;
    }

    // The match breaks a tile, so tiles do not spread this turn and the y at x = 4 stays bare,
    // while the untouched can covers its neighbour. Spreading raises the goal: cans go from 1 to
    // 2, tiles from 2 to 1.
    Load(
        "goals can, tile ; map: C y # g+t y # # # # / # # # # # # # # # / r+t r g r # b b y b ; spawners "
        "none");
    Play(kMatch);
    EXPECT_THAT(Picture(), testing::StartsWith("C C # g+t y #"));
    EXPECT_THAT(harness.shown.goals, ElementsAre(2, 1));
}

TEST_F(Turns, ADeadBoardIsShuffled) {
    Load("map: r g b y / b y r g / r g b y / b- y r+x T ; spawners none");
    // Sorting the characters compares which pieces there are and ignores where they lie, so a
    // shuffle may move pieces but not add, lose or change them.
    const auto sorted = [](std::string text) {
        std::ranges::sort(text);
        return text;
    };
    const std::string before = Picture();
    ASSERT_FALSE(harness.HintedMove());
    std::string shuffled;
    harness.onFrame = [&] {
        // Catches the first Match phase after the shuffle, before any later move of the board can
        // alter the picture.
        if (Stage().State() == Match && shuffled.empty()) {
            shuffled = Picture();
            EXPECT_TRUE(harness.HintedMove());
        }
    };
    harness.Continue(5);
    EXPECT_GE(harness.shown.shuffles, 1);
    EXPECT_EQ(sorted(shuffled), sorted(before));
    // The special, the chained jewel and the T keep their places; only plain jewels are moved.
    EXPECT_THAT(shuffled, LooksLike("? ? ? ? / ? ? ? ? / ? ? ? ? / b- ? r+x T"));
}

TEST_F(Turns, ABoardThatNoShuffleHelpsIsLost) {
    // The first board has just two of each colour. The second has three reds, but holes keep any
    // three cells from lying in a row.
    for (const char* picture : {"r r g g b b", "r # r # r g"}) {
        Load(std::string("map: ") + picture);
        EXPECT_EQ(harness.Continue(5), Outcome::NoMoveLeft);
        EXPECT_EQ(harness.State(), PlayState::Fail);
        EXPECT_EQ(Picture(), picture);
    }
}

TEST_F(Turns, PlayMovesOnFromMapToMap) {
    Load("goals grass ; map: r+g r g r ; spawners none ; map right: b+g b y b ; spawners none");
    EXPECT_EQ(Play(kMatch), Outcome::Ready);
    EXPECT_EQ(Picture(), "b+g b y b");
    // The change of map falls between these two phases and stretches the gap to about a second's
    // worth of frames.
    EXPECT_NEAR(Before(ExistMatch).frame - Before(BombSecond).frame, 61, 1);
    EXPECT_EQ(GetWorld().FindNodeWithTag("MCP")->WorldPosition(), Vec2(1900, -380));
    EXPECT_EQ(Play(kMatch), Outcome::Cleared);
}

TEST_F(Turns, ThereIsNoMapAfterTheLast) {
    Load("goals tile ; map: r+t r g r ; spawners none ; map: r+t r g r # b b y b ; spawners none");
    // A tile on the map left behind keeps the stage's goal open.
    harness.Begin(kMatch);
    while (!Stage().Missions().OfMap(0).isAllClear) GetWorld().Step();
    Stage().MissionCheck({}, QelGOType::Ceramic, 0, true);
    ASSERT_EQ(harness.Settle(), Outcome::Ready);

    // The second map is now cleared as well, but one tile is still owed. The stage must carry on
    // where it is and not look for a third map.
    EXPECT_EQ(Play(kMatch), Outcome::Ready);
    EXPECT_EQ(Stage().MapIndex(), 1);
}

// The hammer costs no move, so all three are left for the bonus. Only two plain jewels remain to
// be changed, hence two sounds, yet all three moves count: 1 + 5 * 3 = 16. The iced bomb fires
// too.
TEST_F(Turns, TheBonusFiresEverySpecialAndEveryMoveLeft) {
    Load("moves 3 ; goals red 1 ; map: g*+i # # # / # # b # / # # # y / r # # # ; spawners none");
    ASSERT_EQ(Play(Hammer(0, 0)), Outcome::Cleared);
    EXPECT_EQ(harness.PlayBonus(), Outcome::BonusOver);
    EXPECT_EQ(Picture(), "_ # # # / # # _ # / # # # _ / _ # # #");
    EXPECT_EQ(TimesHeard("MoveMixChange"), 2);
    EXPECT_EQ(harness.shown.moves, 0);
    EXPECT_EQ(Stage().RedBlockDestroyNum(), 1 + 5 * 3);
    EXPECT_TRUE(harness.IsSkip() && !harness.IsAbleSkip());
}

TEST_F(Turns, AWonStageDrawsEveryColourAndCanBeSkipped) {
    Load("colours 3 ; goals box ; map: _ _ _ _ _ / _ _ _ _ _ / _ _ _ _ _ / B _ _ _ _");
    ASSERT_EQ(Play(Hammer(0, 0)), Outcome::Cleared);
    // The stage allows three colours, so a b or p among the new jewels shows that the limit is
    // lifted once it is won.
    EXPECT_NE(Picture().find_first_of("bp"), std::string::npos);

    Stage().ClearPopupClose();
    Wait(0.5f);
    // The skip is set half a second into the bonus. The ending must then come once, not once for
    // the skip and again for the bonus it cut short.
    harness.SetIsSkip(true);
    Wait(15);
    EXPECT_EQ(Stage().State(), Match);
    EXPECT_EQ(harness.shown.endings, 1);
}

// The boosters give two lines and a bomb, and the streak adds one line, one bomb and one rainbow:
// six specials for the six plain reds. The iced green is passed over and is the one plain jewel
// left.
TEST_F(Turns, BoostersAndTheStreakTurnJewelsIntoSpecials) {
    PatchTuning("LevelDesignSetting", R"({"BoostItemProperties": {"_lineBlockNum": 2, "_boomBlockNum": 1}})");
    Player().SetBoostLine(5);
    Player().SetBoostBomb(5);
    Game().StageBoostItem = {true, true, false};
    Game().ReduceBoostItem = {true, false, false};
    Game().StageWinningStreakNum = 4;
    Load("goals red 9 ; map: r # r # r # r / # g+i # r # r #");

    EXPECT_EQ(harness.PlayOpening(), Outcome::Ready);
    EXPECT_THAT(
        (std::array{Lines(), Count(QelGOType::Bomb), Count(QelGOType::Rainbow), Count(QelGOType::Puzzle)}),
        ElementsAre(3, 2, 1, 1));
    // Six reds were changed but one counts, as with a match: a line or a bomb keeps its colour, a
    // rainbow does not.
    EXPECT_THAT(Stage().MissionRetainValues(), ElementsAre(8));
    // The line booster is paid for, 5 - 2 = 3. The bomb booster is used without being charged
    // because its ReduceBoostItem flag is off.
    EXPECT_EQ(Player().BoostLine(), 3);
    EXPECT_EQ(Player().BoostBomb(), 5);
    EXPECT_THAT(Game().StageBoostItem, testing::Each(false));
    EXPECT_THAT(Game().ReduceBoostItem, testing::Each(false));

    // The flags are spent, so only the streak is left, with three specials for two jewels. The
    // line and the bomb come first and the rainbow finds no room.
    Load("map: r g");
    EXPECT_EQ(harness.PlayOpening(), Outcome::Ready);
    EXPECT_EQ(Lines() + Count(QelGOType::Bomb), 2);
}

TEST_F(Turns, TheOpeningEndsWithATutorialOrTheFirstSightOfAnObstacle) {
    Load("map: S F");
    harness.isTutorial = true;
    harness.PlayOpening();
    EXPECT_EQ(harness.shown.tutorialSteps, 1);
    EXPECT_THAT(harness.shown.extraTutorials, ElementsAre());
    harness.isTutorial = false;

    // The order of the cases matters, since what has been seen carries over from one load to the
    // next: the stone is new in the first, only the F in the second, and nothing in the third. The
    // tutorial run above did not mark either as seen.
    for (const auto& [picture, kinds] : {std::pair("S r", std::vector{1}), {"S F", {2}}, {"S F", {}}}) {
        Load(std::string("map: ") + picture);
        harness.PlayOpening();
        EXPECT_EQ(harness.shown.extraTutorials, kinds);
    }
}

TEST_F(Turns, AnObstaclesEveryLevelAndWhatItSpreadsAreMadeBeforeTheFirstHit) {
    Load("goals box, grass ; map: B2 r+g2 W y");
    const std::vector<std::shared_ptr<const AtlasPage>> pages = PicturesAhead::Instance().Take();
    for (const char* name : {"box0", "box1", "box7", "grass0", "grass7", "trash_can", "can"}) {
        // A count of one means that the page is there and is not queued twice. The bin brings in
        // the can as well, which is not on the map yet.
        EXPECT_EQ(std::ranges::count(pages, DesignData::Instance().GetSprite(name).Page()), 1) << name;
    }
}

TEST_F(Turns, TheRecommendedItemSuitsTheGoalWithMostLeft) {
    // Red has the most left, 6, and its row holds 0 and 3, the answers to the two calls below that
    // pass true first.
    SetResource("Data/ItemNudge.csv", "header\nMISSION_BLOCK0,0,3\nMISSION_TOTEM,1,0\nMISSION_WOOD,2,1\n");
    PatchTuning("LevelDesignSetting", R"({"ItemRecommendValue": {"ItemRecommendStartMissionRetain": 3}})");
    Load("goals red 6, box, grass, stone ; map: B B r+g S S");
    EXPECT_TRUE(Stage().IsShowItemRecommend());
    EXPECT_EQ(Stage().GetShowItemRecommendIndex(true, false), 0);
    EXPECT_EQ(Stage().GetShowItemRecommendIndex(false, false), 1);
    EXPECT_EQ(Stage().GetShowItemRecommendIndex(true, true), 3);

    // Three left is not enough when the threshold is 3, and -1 then stands for no item.
    Load("goals red 3 ; map: r");
    EXPECT_FALSE(Stage().IsShowItemRecommend());
    EXPECT_EQ(Stage().GetShowItemRecommendIndex(true, false), -1);
}

}  // namespace
}  // namespace gh
