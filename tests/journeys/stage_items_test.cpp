/*
 * Uses the in-stage items and the boosters chosen before a stage, and checks their effect, their
 * cost and the ways to back out. The boards are written out so that the jewels an item hits can be
 * counted by hand from the map. Enter wipes the profile and starts again, which gives each round
 * of a loop the same stock. Manager().ItemType tells which item is selected, and the player's
 * counts tell whether it was spent.
 */
#include "tests/journeys/stage_journey.h"

namespace gh {
namespace {

using enum ITEM_TYPE;
using testing::ElementsAre;
using testing::IsEmpty;

class StageItems : public StageJourney {
protected:
    // Hardly any red falls, so what is left of the goal tells what an item hit.
    void EnterWithItems() {
        // Fifty reds are far more than one item can hit, so the stage stays open and the remaining
        // goal can be read. The map holds six reds, and its bottom row is row 0.
        SetStage(30,
                 "goals red 50; colours red=1 yellow=99 green=99 blue=99 purple=99; "
                 "map: r y b r y / y b+i g y b / b g r _ g / r r y g r");
        Enter(30, {{"item_hammer", 2}, {"item_crossline", 2}, {"item_glove", 2}, {"item_color", 2}});
    }
    void Select(ITEM_TYPE item) { game->Click(fmt::format("Item{}/Button", ToInt(item))); }
};

// A refused press keeps the item; a drag that it refuses, or one that ends off the board, puts it back.
TEST_F(StageItems, EachDoesItsWorkForOneItemAndNoMove) {
    // The red counts follow from the map. The hammer hits the single red at (0, 3); the brush at
    // (0, 0) clears three in the bottom row and one more at the top of column 0, making 4; the
    // glove's swap lines up 3; the wand on a red takes all 6.
    const struct {
        ITEM_TYPE item;
        const char* name;
        std::vector<const char*> refused;
        std::vector<const char*> putBack;
        const char* use;
        int reds;
    } kCases[] = {
        {ITEM_HAMMER, "Hammer", {"cell 3 1"}, {"swap 0 0 right"}, "cell 0 3", 1},
        {ITEM_CROSS_LINE, "Brush", {"cell 3 1"}, {"swap 0 0 down"}, "cell 0 0", 4},
        {ITEM_GLOVE,
         "Glove",
         {"cell 2 1"},
         {"swap 0 0 left", "swap 4 0 right", "swap 2 1 right"},
         "swap 2 1 down",
         3},
        {ITEM_COLOR, "Wand", {"cell 1 2"}, {}, "cell 2 1", 6},
    };
    for (const auto& test : kCases) {
        SCOPED_TRACE(test.name);
        EnterWithItems();
        // A drag that is put back clears the selection, so the item is selected anew before each
        // one. Refused presses leave it selected and need a single Select.
        for (const char* command : test.putBack) {
            Select(test.item);
            game->Run(command);
            EXPECT_EQ(Manager().ItemType, ITEM_NONE) << command;
        }
        Select(test.item);
        for (const char* command : test.refused) {
            game->Run(command);
            EXPECT_EQ(Manager().ItemType, test.item) << command;
        }
        EXPECT_TRUE(Shows(test.name));
        game->Run(test.use);
        EXPECT_FALSE(Shows(test.name));
        game->UntilSettled();
        // Nothing but the item may touch the goal: after the brush it must read 50 - 4 = 46, with
        // the 30 moves intact.
        EXPECT_EQ(Stage().MissionRetainValues().front(), 50 - test.reds);
        EXPECT_EQ(Moves(), 30);
        EXPECT_EQ(Player().ItemCount(test.item), 1);
        // Reports count stages from 0, so stage 30 is reported as 29, and the item's own number is
        // raised by one.
        EXPECT_EQ(TimesReported(fmt::format(R"("ItemStageNo{}":"29")", ToInt(test.item) + 1)), 1);
    }
}

TEST_F(StageItems, ASelectionIsPutBackInFourWays) {
    EnterWithItems();
    // The four ways are the cancel button, the panel, a tap at a screen position and the back key.
    // The back key must only drop the selection here, as the empty popup list below confirms.
    for (const char* command : {"click OnClickCancelItem", "click ItemPanel", "tap 30 290", "key escape"}) {
        Select(ITEM_HAMMER);
        game->Step(30);
        game->Run(command);
        EXPECT_EQ(Manager().ItemType, ITEM_NONE) << command;
        EXPECT_FALSE(Shows("Hammer")) << command;
    }
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_EQ(Player().ItemCount(ITEM_HAMMER), 2);
}

TEST_F(StageItems, ButtonsUnlockByStageAndOfferWhatHasRunOut) {
    SetStage(13, "map: g y b g y / y b g y b / b g r b g / r r y g y");
    Enter(13, {{"item_hammer", 1000}, {"item_glove", 5}});
    // A stock of 1000 is displayed as 999, while the third button stays locked at this stage
    // although the profile holds five gloves.
    EXPECT_TRUE(Shows("999"));
    EXPECT_FALSE(game->CanClick("Item2/Button"));
    Select(ITEM_CROSS_LINE);
    EXPECT_THAT(Popups(), ElementsAre("PopupMoveMore"));
    EXPECT_EQ(Manager().ItemType, ITEM_NONE);

    Press("OnClickMoveMoreButton");
    game->UntilSettled();
    const int bought = Player().ItemCount(ITEM_CROSS_LINE);
    // The cell is pressed without selecting the item again, because the purchase leaves it
    // selected.
    Do("cell 0 0");
    EXPECT_EQ(Player().ItemCount(ITEM_CROSS_LINE), bought - 1);
}

TEST_F(StageItems, TheHintGlowsNearTheEndAndWaitsOutASelection) {
    // The first match takes three of the four reds, which leaves one to collect and two moves.
    // Reds fall so rarely that the goal is unlikely to be met by chance.
    SetStage(30,
             "goals red 4; moves 3; colours red=1 yellow=99 green=99 blue=99; "
             "map: g y b g y / y b g y b / b g r b g / r r y g y");
    Enter(30, {{"item_hammer", 1}});
    const auto glows = [] { return static_cast<bool>(World::Current().FindNode("Hint")); };
    EXPECT_FALSE(glows());
    Do("swap 2 1 down");
    EXPECT_TRUE(glows());
    // Selecting an item hides the hint, and putting the item back shows it again on the same
    // board.
    Select(ITEM_HAMMER);
    EXPECT_FALSE(glows());
    Do("key escape");
    EXPECT_TRUE(glows());
    MakeHintedMove();
    EXPECT_FALSE(glows());
}

TEST_F(StageItems, EachBoosterChosenBeforeTheStageLiesOnItsBoard) {
    // A line booster may land as either of two kinds, so both are added up before comparing.
    const std::vector<QelGOType> kKinds[] = {
        {QelGOType::Transverse, QelGOType::Length}, {QelGOType::Bomb}, {QelGOType::Rainbow}};
    // The map has no special jewels, so those counted later come from the booster.
    SetStage(24, "map: g y b g y / y b g y b / b g r b g / r r y g y");
    for (int booster = 0; booster < 3; ++booster) {
        Enter(24, {{"item_boost_line", 2}, {"item_boost_bomb", 2}, {"item_boost_color", 2}});
        Do("popup PopupRetry 0 0");
        Press(std::array{"Line", "Bomb", "Colour"}.at(booster));
        Press("OnClickRetryButton");
        game->UntilSettled();
        for (int other = 0; other < 3; ++other) {
            int placed = 0;
            for (const QelGOType kind : kKinds[other]) placed += Stage().GetBlockTypesNum(kind);
            // One special of the chosen kind and none of the others, with the stock falling from 2
            // to 1 for the chosen booster only.
            EXPECT_EQ(placed, other == booster) << booster;
            EXPECT_EQ(Player().BoostCount(static_cast<BOOST_TYPE>(other)), 2 - placed) << booster;
        }
    }
}

}  // namespace
}  // namespace gh
