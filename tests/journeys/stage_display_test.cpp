/*
 * Plays prepared stages and checks what the player sees: pictures, passing messages and the popups
 * that follow. The fixture writes boards, difficulty tables and settings into the overlay, and
 * Enter then starts the game afresh on them, so files are written before Enter. Passing effects
 * are caught with Run or Click and a few steps, since Do returns only after the game has settled
 * and a short message may be gone by then.
 */
#include "engine/draw/drawables/image.h"
#include "tests/journeys/stage_journey.h"

namespace gh {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

class StageDisplay : public StageJourney {
protected:
    // `swap 2 1 down` lines up the three reds.
    void SetBoard(int number, std::string_view head) const {
        // Rows are numbered from the bottom and columns from the left, both from 0. Cell (2, 1) is
        // therefore the red in "b g r b", and swapping it down with the yellow turns "r r y g"
        // into "r r r g".
        SetStage(number, fmt::format("{}; map: . . . . . . / . . . . . . / . . . . . . / . . . . . . / "
                                     "b g r b . . / r r y g . .",
                                     head));
    }
    // A stage row holds eight reward slots of an id and an amount. The argument fills the first,
    // and seven fillers of "1000,-1" complete the row, so pass exactly one pair here.
    void SetDifficulty(int level, std::string_view rewards = "10000,70") const {
        std::string slots(rewards);
        for (int slot = 1; slot < 8; ++slot) slots += ",1000,-1";
        SetStageTable(level, slots);
    }

    static bool ShowsPicture(std::string_view start) {
        // Matching by prefix lets a caller ask for any frame or variant of a picture:
        // "character-idle" also accepts "character-idle_01_a2". An image that is in the tree but
        // not shown does not count.
        return std::ranges::any_of(World::Current().Root().GetAllInTree<Image>(),
                                   [&](const Ref<Image>& image) {
                                       return image->IsShown() && image->sprite.Name().starts_with(start);
                                   });
    }
    void UntilPicture(std::string_view start) {
        game->StepUntil([&] { return ShowsPicture(start); }, start);
    }
    void UntilText(std::string_view start) {
        game->StepUntil([&] { return Shows(start); }, start);
    }
};

TEST_F(StageDisplay, TheFoxWorriesGrievesTakesHeartAndCheers) {
    SetBoard(3, "moves 1; goals red 3, blue 900");
    Enter(3);
    EXPECT_TRUE(ShowsPicture("character-idle"));
    // This swap puts a blue under a red and lines up nothing, so the only move is still there for
    // the winning swap below.
    Do("swap 0 1 down");
    game->Step(10);
    EXPECT_TRUE(ShowsPicture("character-uneasy"));

    // Run does not wait for the game to settle, which leaves time to see the message before the
    // popup takes over.
    game->Run("swap 2 1 down");
    UntilText("No moves left!");
    game->Step(10);
    EXPECT_TRUE(ShowsPicture("character-game_over"));
    game->UntilSettled();
    Do("click OnClickMoveMoreButton");
    EXPECT_TRUE(ShowsPicture("character-idle"));

    // The goal of 900 blues is out of reach on this board, so the clear popup is called up
    // directly to see the cheering fox.
    static_cast<StageHost&>(Manager()).ShowClearPopup();
    game->Step(10);
    EXPECT_TRUE(ShowsPicture("character-happy"));
}

TEST_F(StageDisplay, EachDifficultyHasItsOwnShelfGearAndFox) {
    constexpr std::array kGears{"round_teal", "round_amber", "round_plum"};
    for (int level = 0; level < std::ssize(kGears); ++level) {
        SetDifficulty(level);
        Enter(3);
        // The prefix stops short of the difficulty digit, so the wait ends for whichever fox
        // appears and the checks below decide whether it is the right one.
        UntilPicture("character-idle_01_a");
        for (int other = 0; other < std::ssize(kGears); ++other) {
            // The pictures of the other two difficulties must be absent as well, so a screen that
            // shows several sets at once fails.
            EXPECT_EQ(ShowsPicture(fmt::format("shelf{}", other)), other == level);
            EXPECT_EQ(ShowsPicture(fmt::format("character-idle_01_a{}", other)), other == level);
            EXPECT_EQ(ShowsPicture(kGears[other]), other == level);
        }
    }
}

TEST_F(StageDisplay, AHardStageRecommendsABoosterAndItsCoverExplainsOne) {
    SetDifficulty(1);
    overlay.Write("Data/ItemNudge.csv", "header\nMISSION_BLOCK0,1,3\nMISSION_BLOCK1,2,3\nMISSION_WOOD,0,1\n");
    SetBoard(36, "goals red 30, blue 30");
    Enter(36);
    Do("popup PopupRetry 1 0");
    std::vector<bool> marks;
    for (const Ref<Image>& button : World::Current().FindNode("PopupRetry")->GetAllInTree<Image>()) {
        // Images without a Recommended child are passed over, which leaves one mark for each
        // booster button, in tree order. The middle one alone must be lit.
        if (const Node* mark = button->GetNode().Find("Recommended")) marks.push_back(mark->IsActive());
    }
    EXPECT_THAT(marks, ElementsAre(false, true, false));

    Do("click OnClickHelpButton");
    EXPECT_THAT(Popups(), ElementsAre("PopupRetry", "PopupHelp"));
    Do("key escape");
    game->Click("OnClickRetryButton");
    game->Step(10);
    EXPECT_TRUE(World::Current().FindNode("UseBomb"));
}

TEST_F(StageDisplay, TheFallArrowsComeBackWhileThePlayerThinks) {
    SetBoard(3, "moves 9");
    Enter(3);
    game->Step(120);
    // The arrows are noticed by the number of pooled objects in use: it rises above the resting
    // count when they appear and returns to it when they have gone.
    const int atRest = ObjectPoolManager::Instance().Count().out;
    const double start = World::Current().Time();
    const float pause = GameManager::Instance().LevelDesignSettings().FlowAnimationTime();
    for (const int round : {1, 2}) {
        game->StepUntil([&] { return ObjectPoolManager::Instance().Count().out > atRest; }, "arrows");
        // The window reaches from six seconds before round * pause up to that moment; with a pause
        // of 10 it would be 4 to 10, then 14 to 20. It opens early because 120 steps of waiting
        // have passed before start is read.
        EXPECT_NEAR(World::Current().Time() - start, round * pause - 3, 3);
        game->StepUntil([&] { return ObjectPoolManager::Instance().Count().out == atRest; }, "end of arrows");
    }
}

TEST_F(StageDisplay, ADeadBoardIsAnnouncedAndShuffledOrElseLost) {
    // No spawners means that nothing new falls in, so the jewels on the map are the ones the game
    // has to work with once the hammer has struck the box in the bottom left corner.
    const auto hammerTheBox = [&](std::string_view map) {
        SetStage(30, fmt::format("goals box; map: {}; spawners none", map));
        Enter(30, {{"item_hammer", 1}});
        Do("click Item0/Button");
        game->Run("cell 0 0");
    };
    // Four reds, four greens, four yellows and three blues remain, enough for a shuffle to bring
    // three of a kind together.
    hammerTheBox("r g b y / b y r g / r g b y / B3 y r g");
    UntilText("Shuffling!");
    game->UntilSettled();
    EXPECT_THAT(Popups(), IsEmpty());

    // One jewel of each colour can never make three in a row, however they are shuffled, so the
    // stage is lost.
    hammerTheBox("B3 r g b y");
    UntilText("So close!");
    game->UntilSettled();
    EXPECT_THAT(Popups(), ElementsAre("PopupRetry"));
}

TEST_F(StageDisplay, AGiveUpPageWithNothingOnItLeadsToTheRetry) {
    // With 10001 as the single real reward, both pages asked for below have nothing to list and
    // give way to PopupRetry within one step.
    SetDifficulty(0, "10001,1");
    Enter(3);
    for (const char* command : {"popup PopupMoveMore 16 0", "popup PopupMoveMore 17 0"}) {
        game->Run(command);
        game->Step();
        EXPECT_THAT(Popups(), ElementsAre("PopupRetry")) << command;
        // The retry closes the popup, so the second command starts from a clean board.
        Do("click OnClickRetryButton");
    }
}

TEST_F(StageDisplay, TheResultTellsOfTheRaceWhichAWinsMedalsMoveOn) {
    SetDifficulty(0, "10004,4");
    SetBoard(41, "goals red 3; moves 1");
    // One swap both meets the goal and spends the last move. The texts are read while the medal
    // description is still open.
    const auto winAndReadRaceNews = [&] {
        Do("swap 2 1 down");
        Do("click ShowMedalDesc");
        return game->Texts();
    };
    // No race is running yet, so the result announces one. Escape then closes the description but
    // leaves PopupEnd standing.
    Enter(41);
    EXPECT_THAT(winAndReadRaceNews(), Contains("New event!"));
    Do("key escape");
    EXPECT_THAT(game->Texts(), Not(Contains("New event!")));
    EXPECT_THAT(Popups(), ElementsAre("PopupEnd"));

    Enter(41);
    // Enter has wiped the profile, so the race has to be set up after it and before the win. The 4
    // medals of slot 10004 then become 4 race points.
    Player().SetRaceEvent();
    EXPECT_THAT(winAndReadRaceNews(), Contains("Keep going!"));
    EXPECT_EQ(Player().RaceEventInfoList.at(0).Point, 4);
}

TEST_F(StageDisplay, AnAdvertCountsAsWaitingForThePlayer) {
    const std::string path = "Data/LevelDesignSetting.json";
    // The default settings are parsed and changed in one section, so the rest of the tuning stays
    // as it is.
    auto tuning = nlohmann::json::parse(ReadWholeFile(Resources::DefaultFolder() / path).value());
    tuning["ADSetting"] = {{"ADStartStage", 1}, {"ADCycle", 1}};
    overlay.Write(path, tuning.dump());
    SetBoard(3, "goals red 3; moves 1");
    Enter(3);
    Do("swap 2 1 down");
    // Do returns only when the game counts as settled, so coming back with the advert still on
    // screen is itself part of the check.
    Do("click OnClickNextButton");
    EXPECT_THAT(game->Texts(), IsSupersetOf({"Ad", "Continue"}));
    Do("click Accept");
    EXPECT_THAT(Popups(), ElementsAre("PopupEnd", "PopupRetry"));
}

}  // namespace
}  // namespace gh
