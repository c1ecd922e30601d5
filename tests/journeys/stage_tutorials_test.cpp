/*
 * Checks the lessons that run when a stage is first met: their steps come in table order, light
 * the right cells, refuse other input and leave nothing behind. EnterUntaught makes a profile for
 * which the stage's own lesson is still due, and LitCells counts the masks in the scene. The bot
 * command then does what the current step asks.
 */
#include "engine/draw/render/renderer.h"
#include "tests/journeys/stage_journey.h"

namespace gh {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Tutorials : public StageJourney {
protected:
    void EnterUntaught(int number, int items) {
        // The last lesson taught is set one below the stage's index. Stage 10 has index 9, so it
        // gets 8; stage 1 gets -1.
        Enter(number, {{"ingame_tutorial", number - 2},
                       {"item_hammer", items},
                       {"item_crossline", items},
                       {"item_glove", items},
                       {"item_color", items}});
    }

    static int LitCells() {
        // Looks at the scene's direct children only, so a mask hung any deeper would not be
        // counted.
        const auto& nodes = World::Current().ActiveScene().Children();
        return static_cast<int>(
            std::ranges::count_if(nodes, [](const auto& node) { return node->Name() == "TutorialMask"; }));
    }
};

TEST_F(Tutorials, EachCanBeFollowedOnItsStageAndLeavesNothingBehind) {
    for (const Tutorial& tutorial : TutorialTable()) {
        SCOPED_TRACE(tutorial.stage + 1);
        EnterUntaught(tutorial.stage + 1, 1);
        for (const TutorialInfo& step : tutorial.steps) {
            // Compares addresses, so the game has to be on this very entry of the table. The test
            // stops if it is not, since the bot would be following some other step.
            ASSERT_EQ(Manager().CurrentStep(), &step);
            game->Step(20);
            EXPECT_TRUE(World::Current().FindNode("Speech"));
            EXPECT_EQ(LitCells(), std::ssize(step.Index));
            Do("bot");
        }
        EXPECT_FALSE(Manager().IsTuto());
        // One more frame lets nodes that are already on their way out disappear before the search
        // for leftovers.
        game->Step();
        for (const char* name : {"Speech", "TutorialMask", "TutorialCamera", "Dimming", "Pointer", "Hand"}) {
            EXPECT_FALSE(World::Current().FindNode(name)) << name;
        }
    }
}

TEST_F(Tutorials, TheBotPlaysThroughThemToTheEndOfTheStage) {
    // A swap, the wand left in hand, three maps, and stones met outside their tutorial.
    for (const int number : {1, 23, 49, 101}) {
        SCOPED_TRACE(number);
        EnterUntaught(number, 1);
        // Plenty of moves, so that the bot does not lose by running out of them.
        Stage().SetMoveRetain(200);
        EXPECT_TRUE(game->PlayStage());
        EXPECT_TRUE(IsOpen("PopupEnd"));
    }
    Enter(150);
    Stage().SetMoveRetain(1);
    EXPECT_FALSE(game->PlayStage());
    EXPECT_TRUE(IsOpen("PopupMoveMore"));
    EXPECT_THROW(game->Run("bot"), std::runtime_error);
}

TEST_F(Tutorials, TheFingerSlidesFromTheJewelToItsPlaceAndStartsOver) {
    EnterUntaught(1, 0);
    const Ref<Node> finger = game->GetWorld().FindNode("SwipeFinger");
    // The frames add up to 62, 102, 142 and 242, where the finger is at 5,5, then 4,5, back at 5,5
    // and again at 4,5. The positions must be equal, so it has to be resting on the cells at those
    // frames.
    for (const auto& [frames, x] :
         {std::pair(62, 5), std::pair(40, 4), std::pair(40, 5), std::pair(100, 4)}) {
        game->Step(frames);
        EXPECT_EQ(finger->WorldPosition(), Stage().GetBlockPosition({x, 5})) << frames;
    }
}

TEST_F(Tutorials, AnItemsLessonAllowsNothingElseAndLightsOnlyItsCell) {
    const std::string row = " . . . . . . . . . ";
    SetStage(13, fmt::format("map:{0}/{0}/{0}/{0}/ . . . y g y . . . /{0}/{0}/{0}/{0}", row));
    EnterUntaught(13, 3);
    for (const char* command : {"click Item0/Button", "click Settings", "key escape"}) Do(command);
    EXPECT_EQ(Manager().ItemType, ITEM_TYPE::ITEM_NONE);

    Do("click Item1/Button");
    // None of these may use the item or put it away, neither a wrong cell nor the cancel button.
    for (const char* command : {"cell 3 3", "click OnClickCancelItem", "key escape", "tap 30 290"})
        Do(command);
    EXPECT_EQ(Manager().ItemType, ITEM_TYPE::ITEM_CROSS_LINE);
    EXPECT_THAT(Popups(), IsEmpty());

    game->Step(30);
    const auto picture = TakeScreenshot();
    // The second point is 76 pixels to the left, outside the lit cell, so it has to be less than
    // half as green.
    EXPECT_GT(picture.At(352, 630).g, 2 * picture.At(352 - 76, 630).g);
}

TEST_F(Tutorials, APressCountsOnlyWhereAMoveIsAskedFor) {
    EnterUntaught(6, 0);
    game->Step(20);
    Do("cell 0 0");
    EXPECT_FALSE(Manager().IsPressOnBoard());
    EXPECT_TRUE(Manager().IsTuto());

    // A lesson that only shows the board takes a press anywhere, and goes on at its release.
    EnterUntaught(10, 0);
    game->Step(20);
    Do("cell 4 4");
    EXPECT_TRUE(Manager().IsPressOnBoard());
    EXPECT_FALSE(Manager().IsTuto());
}

TEST_F(Tutorials, ALessonThatTheScreenHasNoWordsForStillRuns) {
    const std::filesystem::path screen = "Templates/Play/screen.tpl";
    std::string text = ReadWholeFile(Resources::DefaultFolder() / screen).value();
    const std::string last = " {Texts=[Say397]}]";
    // The cut takes the list's last entry and puts the closing bracket back. If the entry were not
    // found, replace would throw, so the test fails here first.
    ASSERT_NE(text.find(last), std::string::npos);
    overlay.Write(screen, text.replace(text.find(last), last.size(), "]"));

    EnterUntaught(110, 0);
    game->UntilSettled();
    EXPECT_TRUE(Manager().IsTuto());
    Do("tap 20 700");
    EXPECT_FALSE(Manager().IsTuto());
    EXPECT_TRUE(Manager().IsWaitingForMove());
}

TEST_F(Tutorials, AnItemsLessonGivesWayWhenThereIsNoItem) {
    SetStage(8, "map: g y b g y / y b g y b / b g r b g / r r y g y");
    EnterUntaught(8, 0);
    // With none in stock the button leads to the popup, and the lesson ends because it could not
    // be carried out.
    Do("click Item0/Button");
    EXPECT_THAT(Popups(), ElementsAre("PopupMoveMore"));
    EXPECT_FALSE(Manager().IsTuto());
}

TEST_F(Tutorials, StonesAndFridgesMetEarlyAreIntroducedOnce) {
    // Two S cells and one F cell give two lessons in a row, with two cells lit and then one. The
    // back key leads from the first to the second.
    SetStage(3, "map: g y b g y / y b g y b / b g r b F / r r y S S");
    Enter(3);
    game->Step(20);
    EXPECT_TRUE(Shows("Stones"));
    EXPECT_EQ(LitCells(), 2);
    Do("key escape");
    EXPECT_TRUE(Shows("Match beside the fridge"));
    EXPECT_EQ(LitCells(), 1);
    Do("tap 20 700");
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_EQ(LitCells(), 0);

    Do("scene PlayScene");
    EXPECT_THAT(Popups(), IsEmpty());
}

}  // namespace
}  // namespace gh
