/*
 * Plays single stages through the game's driver and checks turns, goals, items, popups and what
 * the profile keeps. A test writes its stage as text first, enters it with Enter or Load, and then
 * sends commands; where the middle of a turn matters, it uses Run and StepUntil to stop on a
 * chosen frame. Cells are given as column and row, counted from zero at the left and the bottom.
 * Stage numbers start at 1, while InGameStageNum and LoadStage count from 0.
 */
#include "engine/draw/drawables/sprite_renderer.h"
#include "engine/draw/views/camera.h"
#include "tests/journeys/stage_journey.h"
#include "tools/gestures/gestures.h"

namespace gh {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Json = nlohmann::json;
using Playing = StageJourney;

// `swap 2 1 down` lines up the three reds.
constexpr std::string_view kBoard = "map: g y b g y / y b g y b / b g r b g / r r y g y";

std::string BoardWith(std::string_view head) {
    return fmt::format("{}; {}", head, kBoard);
}

Vec2 PointOf(const QelStage& stage, CellIndex index) {
    return Camera::Main()->WorldToScreenPoint(stage.GetBlockPosition(index));
}

TEST_F(Playing, ANewPlayerIsTaughtWinsAndGoesOnToTheNextStage) {
    // The swap of 5,5 to the left puts the top red above the two reds in column 4. That makes
    // three where the goal asks for four, so the taught match by itself falls one short of a win.
    SetStage(1,
             "goals red 4; colours 3; map: . . . . y r . / . . . . r g . / . . . . r . . / "
             ". . . . g . . / . . . . . . . / . . . . . . .");
    SetStage(2, BoardWith("moves 17"));
    Start();
    game->UntilSettled();
    EXPECT_TRUE(Shows("Swap these jewels"));
    // The lesson has to swallow all of these, even the back key, which would open the exit popup
    // in normal play.
    for (const char* refused : {"swap 5 5 down", "swap 4 4 up", "swap 0 0 right", "key escape"}) {
        game->Run(refused);
        EXPECT_TRUE(game->IsSettled() && Popups().empty()) << refused;
    }

    Do("swap 5 5 left");
    EXPECT_EQ(Moves(), 29);
    EXPECT_FALSE(Shows("Swap these jewels"));
    // A second lesson can come up between turns, so each round first taps it away and then plays
    // the hinted move, until a popup ends the stage.
    while (Popups().empty()) {
        if (Manager().IsTuto()) {
            EXPECT_TRUE(Shows("Meet the goal"));
            Do("tap 20 700");
        }
        MakeHintedMove();
        game->UntilSettled();
    }
    EXPECT_THAT(Popups(), ElementsAre("PopupEnd"));
    EXPECT_EQ(Player().InGameStageNum(), 1);

    Press("OnClickNextButton");
    Press("OnClickRetryButton");
    game->Step(2);
    game->UntilSettled();
    // Only stage 2 was written with 17 moves, so this shows that the next stage was loaded and not
    // the first one again.
    EXPECT_EQ(Moves(), 17);
    EXPECT_EQ(TimesReported(R"("TutorialStage":"1")"), 1);
}

TEST_F(Playing, ARestartKeepsEverythingAndTeachesNothingTwice) {
    SetStage(10, BoardWith("goals red 3"));
    Enter(10, {{"ingame_tutorial", 7}, {"item_hammer", 2}});
    EXPECT_TRUE(Manager().IsTuto());
    Do("tap 20 700");
    Do("click Item0/Button");
    Do("cell 4 3");

    // The second run starts from what the first one saved: the lesson already taught and one
    // hammer left of two.
    Start();
    game->UntilScene("MainScene");
    Do("scene PlayScene");
    EXPECT_FALSE(Manager().IsTuto());
    EXPECT_EQ(Player().ItemCount(ITEM_TYPE::ITEM_HAMMER), 1);
    const int stars = Player().Star();
    game->Run("swap 2 1 down");
    game->UntilPopup("PopupClear");
    Json before = Json::parse(game->State())["profile"];

    // The run is cut off with the clear popup still up, so the win has to be saved by then: one
    // more star, and index 9 has become 10.
    Start();
    game->UntilScene("TitleScene");
    Json after = Json::parse(game->State())["profile"];
    EXPECT_EQ(Player().InGameStageNum(), 10);
    EXPECT_EQ(Player().Star(), stars + 1);
    for (const char* key : {"gold", "item_hammer", "ingame_tutorial", "ingame_win_streak_num"}) {
        EXPECT_EQ(after.at(key), before.at(key)) << key;
    }
}

TEST_F(Playing, ADragGoesTheWayThatThePointerTravelled) {
    SetStage(3, kBoard);
    Enter(3);
    // Swapped down, this red completes the bottom row; swapped right, it lines up nothing and
    // would leave 30 moves. The 29 below therefore shows that an exact diagonal counts as
    // vertical.
    const Vec2 corner = PointOf(Stage(), {2, 1});
    // Far past the neighbour in one frame, and exactly on the diagonal.
    for (const InputEvent& event : {InputEvent{InputEvent::Kind::PointerDown, corner},
                                    InputEvent{InputEvent::Kind::PointerMove, corner + Vec2(200, -200)}}) {
        Input::Instance().Post(event);
        game->Step();
    }
    game->UntilSettled();
    EXPECT_EQ(Moves(), 29);
}

TEST_F(Playing, WhatTheBoardRefusesStartsNoTurn) {
    SetStage(3, "map: g y b g # / y b+i g B b / b g r b g / r r y g y+x");
    Enter(3);
    // In turn: off the board, into and out of the hole at 4,3, out of and into the cell written
    // b+i, into and out of B, and out of y+x. The last two are a tap on one cell and a long drag.
    for (const char* command :
         {"swap 0 0 left", "swap 3 3 right", "swap 4 3 left", "swap 1 2 down", "swap 1 1 up", "swap 3 1 up",
          "swap 3 2 down", "swap 4 0 up", "cell 2 1", "drag 20 290 360 640"}) {
        game->Run(command);
        EXPECT_TRUE(game->IsSettled()) << command;
    }

    // A press that is let go elsewhere in the same frame is forgotten, and no later drag finishes it.
    Input::Instance().Post({InputEvent::Kind::PointerDown, PointOf(Stage(), {2, 1})});
    Input::Instance().Post({InputEvent::Kind::PointerUp, {5, 300}});
    game->Step(2);
    Drag({360, 280}, {360, 270});
    EXPECT_TRUE(game->IsSettled());
    EXPECT_EQ(Moves(), 30);
}

TEST_F(Playing, TheGoalCountsDownAsItsIconsLand) {
    // The two counted colours get 1 against 99 for the others, so that the refill hardly brings
    // any and the count stays at 37.
    SetStage(3, BoardWith("goals red 40, yellow 50; colours red=1 yellow=1 green=99 blue=99 purple=99"));
    Enter(3);
    game->Run("swap 2 1 down");
    // The stage lowers its count at the match, before the icons arrive, so the screen still shows
    // 40 here.
    game->StepUntil([] { return Stage().MissionRetainValues().front() == 37; }, "match");
    EXPECT_TRUE(Shows("40"));
    game->Step(120);
    EXPECT_TRUE(Shows("37") && Shows("29"));
    EXPECT_GE(TimesHeard("board/MissionGoal"), 3);
}

TEST_F(Playing, FiveMovesLeftIsAnnouncedOnceAndHoldsInputBack) {
    SetStage(30, BoardWith("moves 6"));
    Enter(30, {{"item_hammer", 1}});
    game->Run("swap 2 1 down");
    game->StepUntil([&] { return Shows("5 moves left"); }, "warning");
    game->Step(90);
    EXPECT_FALSE(game->IsSettled());
    game->UntilSettled();
    EXPECT_FALSE(Shows("5 moves left"));

    // The hammer costs no move, so the board comes to rest with five moves a second time. The
    // sound count of one shows that the warning is not repeated.
    Do("click Item0/Button");
    Do("cell 0 3");
    EXPECT_EQ(Moves(), 5);
    EXPECT_EQ(TimesHeard("board/FiveMove"), 1);
}

TEST_F(Playing, AnIdlePlayerIsShownAMoveUntilTheyMakeOne) {
    SetStage(3, kBoard);
    Enter(3);
    // Counts jewels and not pictures, since the search stops at the first shown Hint in a jewel's
    // tree. Cells without a jewel are passed over.
    const auto hintedJewels = [] {
        return std::ranges::count_if(Stage().NowCells(), [](const Ref<QelCell>& cell) {
            return cell->Jewel() &&
                   std::ranges::any_of(cell->Jewel()->GetNode().GetAllInTree<SpriteRenderer>(),
                                       [](const Ref<SpriteRenderer>& picture) {
                                           return picture->IsShown() && picture->GetNode().Name() == "Hint";
                                       });
        });
    };
    // This swap lines up nothing and costs no move, so the 29 at the end comes from the hinted
    // move alone.
    Do("swap 0 3 right");
    // After 240 frames of rest there is no hint yet; by 310 it must be up.
    game->Step(4 * 60);
    EXPECT_EQ(hintedJewels(), 0);
    game->Step(70);
    EXPECT_GE(hintedJewels(), 3);
    MakeHintedMove();
    game->UntilSettled();
    EXPECT_EQ(hintedJewels(), 0);
    EXPECT_EQ(Moves(), 29);
}

TEST_F(Playing, APressSkipsTheBonus) {
    SetStage(3, BoardWith("goals red 3"));
    Enter(3);
    game->Run("swap 2 1 down");
    game->StepUntil([] { return Manager().IsAbleSkip(); }, "bonus");
    game->Run("key escape");
    EXPECT_THAT(Popups(), IsEmpty());
    game->Run("tap 20 700");
    EXPECT_THAT(Popups(), ElementsAre("PopupEnd"));
    // The skipped bonus must not run on behind the popup and open a second one.
    game->Step(600);
    EXPECT_THAT(Popups(), ElementsAre("PopupEnd"));
}

TEST_F(Playing, TheBackKeyLeavesOnlyOnceTheStageHasBegun) {
    SetStage(3, kBoard);
    Load(3);
    game->Step(20);
    Do("key escape");
    EXPECT_EQ(game->GetWorld().SceneName(), "PlayScene");
    EXPECT_THAT(Popups(), IsEmpty());

    Do("key escape");
    EXPECT_THAT(Popups(), ElementsAre("PopupInGameExit"));
    Do("key escape");
    Do("swap 2 1 down");
    EXPECT_EQ(Moves(), 29);

    Do("key escape");
    while (IsOpen("PopupInGameExit")) Do("click OnClickEndButton");
    EXPECT_THAT(Popups(), ElementsAre("PopupRetry"));
    game->Run("key escape");
    game->UntilScene("MainScene");
    // Leaving is no win, so the player stays at index 2, which is stage 3. The pool count shows
    // that no pooled object was lost with the scene.
    EXPECT_EQ(Player().InGameStageNum(), 2);
    EXPECT_EQ(ObjectPoolManager::Instance().Count().out, 0);
}

TEST_F(Playing, SeveralMapsAreShownBackwardsAndPlayedInTurn) {
    // Grass lies under the two bottom reds of each map. One swap down completes the three reds
    // there and clears both, so it takes three swaps, one on each map, to win.
    const std::string map = "g y b g y / y b g y b / b g r b g / r+g r+g y g y";
    SetStage(3, fmt::format("goals grass; map: {0}; map right: {0}; map up: {0}", map));
    Load(3);
    game->Step(2);
    const auto looksAt = [](int index) {
        return Distance(Camera::Main()->GetNode().WorldPosition(),
                        Stage().Maps().at(index)->GOBoard().WorldPosition()) < 1;
    };
    // The camera visits the last map first and ends on the one to be played, with the state still
    // Loading.
    for (const int index : {2, 1, 0}) {
        EXPECT_EQ(Manager().State(), PlayState::Loading);
        game->StepUntil([&] { return looksAt(index); }, "map");
    }

    game->UntilSettled();
    for (const int index : {0, 1, 2}) {
        EXPECT_TRUE(looksAt(index));
        EXPECT_EQ(Json::parse(game->State())["stage"]["map"], index);
        Do("swap 2 1 down");
    }
    EXPECT_THAT(Popups(), ElementsAre("PopupEnd"));
}

TEST_F(Playing, ARefusedStageFileCostsNothing) {
    allowsErrors = true;
    overlay.Write("MapData/30", "not a stage");
    Load(30, {{"ingame_tutorial", 22}, {"ingame_win_streak_num", 4}, {"item_boost_bomb", 2}});
    GameManager::Instance().StageBoostItem[1] = GameManager::Instance().ReduceBoostItem[1] = true;
    game->UntilScene("MainScene");
    EXPECT_EQ(game->Errors(), 1);
    EXPECT_EQ(Player().InGameWinStreakNum(), 4);
    EXPECT_EQ(Player().BoostCount(BOOST_TYPE::BOOST_BOOM), 2);
    EXPECT_EQ(Player().LastTutorial(), 22);
}

TEST_F(Playing, TheLevelTestPlaysStageAfterStageInPlace) {
    const std::string path = "Data/LevelDesignSetting.json";
    Json tuning = Json::parse(ReadWholeFile(Resources::DefaultFolder() / path).value());
    tuning["InGameProperties"]["_isUseMainScene"] = false;
    overlay.Write(path, tuning.dump());
    SetStage(1, BoardWith("goals red 3; moves 3"));
    SetStage(2, BoardWith("goals red 77; colours red=1 green=99 blue=99 purple=99"));
    Enter(1);
    const int stars = Player().Star();
    // A Ref goes empty when its object is destroyed, so this one tells whether the play scene was
    // replaced.
    const Ref<QelStageManager> manager = &Manager();

    Do("swap 2 1 down");
    Do("click OnClickExitButton");
    ASSERT_TRUE(manager);
    EXPECT_TRUE(Shows("77"));
    Do("swap 2 1 down");
    game->Step(120);
    EXPECT_TRUE(Shows("74"));
    EXPECT_EQ(Player().Star(), stars);
    EXPECT_EQ(Player().InGameStageNum(), 0);
}

TEST_F(Playing, AStageLoadedInTheMiddleOfATurnStartsClean) {
    SetStage(3, BoardWith("goals red 40; moves 6"));
    Enter(3);
    game->Run("swap 2 1 down");
    game->StepUntil([] { return Stage().MissionRetainValues().front() < 40; }, "match");
    // Index 2 is stage 3 again, loaded while the old turn is still clearing reds. The goal must
    // read a full 40 afterwards, with nothing from that turn taken off.
    Manager().LoadStage(2);
    game->UntilSettled();
    EXPECT_TRUE(Shows("40"));

    game->Run("swap 2 1 down");
    game->StepUntil([&] { return Shows("5 moves left"); }, "warning");
    Manager().LoadStage(2);
    game->Step(110);
    EXPECT_FALSE(Shows("5 moves left"));
    EXPECT_EQ(Manager().State(), PlayState::Loading);
}

TEST_F(Playing, TheDriverReportsTheStage) {
    SetStage(3, "goals red 9, grass; moves 12; map: g y b g # / y b g y b / b g r b g / r r+g2 y g y");
    Enter(3);
    const Json stage = Json::parse(game->State())["stage"];
    EXPECT_EQ(stage["state"], "Idle");
    EXPECT_EQ(stage["moves"], 12);
    EXPECT_EQ(stage["missionsLeft"], Json({9, 1}));
    // Five by four makes 20 cells, less the hole. Cell 1 is the second one of the bottom row,
    // written r+g2.
    EXPECT_EQ(stage["cells"].size(), 19u);
    EXPECT_EQ(stage["cells"]["1"], Json({{"Puzzle", 0}, {"Grass", 1}}));
    // The board is five wide. A cell outside it is an error in the command, unlike a refused swap,
    // which is just ignored.
    EXPECT_THROW(game->Run("cell 9 0"), std::runtime_error);
}

}  // namespace
}  // namespace gh
