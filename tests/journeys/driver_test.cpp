/*
 * Drives the game with one-line text commands and checks what they return, draw or refuse. Start
 * boots a game on the fixture's data folder, so options must be set before it, and Quit ends that
 * game and frees the folder. Run takes a command, and for "state" gives JSON whose button
 * positions can go straight back into "tap". One test builds its own Driver instead, so that it
 * can play the same seed several times in fresh folders.
 */
#include <nlohmann/json.hpp>

#include "engine/draw/render/renderer.h"
#include "tests/journeys/journey.h"

namespace gh {
namespace {

using Driving = Journey;
using Json = nlohmann::json;

TEST_F(Driving, StateShowsOnlyWhatCanBePressedAndLeavesTheProfileAlone) {
    Start();
    for (const char* command : {"until scene TitleScene", R"(profile {"gold": 77})",
                                "popup PopupQuitApplication 0 0", "popup PopupAlert 7 0", "step 30"}) {
        game->Run(command);
    }
    const Json state = Json::parse(game->Run("state"));
    EXPECT_EQ(state["scene"], "TitleScene");
    EXPECT_EQ(state["popups"], Json({"PopupQuitApplication", "PopupAlert"}));
    EXPECT_EQ(state["signedIn"], true);
    EXPECT_EQ(state["profile"]["gold"], 77);
    EXPECT_FALSE(state["buttons"].empty());
    // Two popups are open, but the buttons listed must all belong to the upper one, because a
    // press could not reach those beneath it.
    for (const Json& button : state["buttons"])
        EXPECT_THAT(button["path"], testing::HasSubstr("UIPopup/PopupAlert/"));
    // Asking for the state must not change it, so a second answer has to equal the first.
    EXPECT_EQ(Json::parse(game->Run("state")), state);

    game->Run(
        fmt::format("tap {} {}", state["buttons"][0]["x"].get<int>(), state["buttons"][0]["y"].get<int>()));
    EXPECT_THAT(Popups(), testing::ElementsAre("PopupQuitApplication"));
}

TEST_F(Driving, AWideWindowShowsTheGameBetweenBarsAndTakesItsPointsAsTheWindowsOwn) {
    options.world.screenSize = {576, 768};  // what a window of 1366 x 768 can fill
    Start();
    game->SetWindow({1366, 768});
    for (const char* command : {"until scene TitleScene", "popup PopupQuitApplication 0 0", "step 30"})
        game->Run(command);
    const Json state = Json::parse(game->Run("state"));
    ASSERT_FALSE(state["buttons"].empty());
    // The game's 576 columns stand in the middle of 1366, which leaves (1366 - 576) / 2 = 395 on
    // either side. Buttons therefore lie between 395 and 395 + 576 = 971, in the window's
    // coordinates and not the game's.
    for (const Json& button : state["buttons"])
        EXPECT_THAT(button["x"].get<int>(), testing::AllOf(testing::Ge(395), testing::Le(971)));

    const TemporaryFolder folder;
    game->Run("shot " + (folder.Path() / "wide.png").string());
    const Screenshot framed = WithBars(TakeScreenshot(), 395);
    EXPECT_EQ(framed.width, 1366);
    // Column 10 is in the left bar and 683 is the middle of the game. Column 1355 mirrors column
    // 10, so both bars must have the same colour there.
    EXPECT_NE(framed.At(10, 400), framed.At(683, 400));
    EXPECT_EQ(framed.At(10, 400), framed.At(1355, 400));
    EXPECT_GT(std::filesystem::file_size(folder.Path() / "wide.png"), 0u);

    const auto close = std::ranges::find(state["buttons"], "BackkeyVoid",
                                         [](const Json& button) { return button["handler"]; });
    ASSERT_NE(close, state["buttons"].end());
    // The reported point is used as it is. If tap took it without allowing for the bar, it would
    // land 395 columns off and the popup would stay open.
    game->Run(fmt::format("tap {} {}", (*close)["x"].get<int>(), (*close)["y"].get<int>()));
    EXPECT_TRUE(Popups().empty());
}

TEST_F(Driving, ASeedGivesTheSameFramesWhetherOrNotTheyAreDrawn) {
    // Plays four bot moves and gives one number per input event from PlayScene on, with the
    // stage's final state. Everything that run needs is local, so one play can't leak into the
    // next.
    const auto play = [&](std::uint64_t seed, bool isDrawn) {
        const TemporaryFolder folder;
        Driver run({.world = {.seed = seed, .screenSize = {90, 160}},
                    .platform = {.dataFolder = folder.Path(), .grantsRequests = true}});
        World& world = run.GetWorld();
        run.UntilScene("PlayScene");
        std::vector<double> frames;
        world.OnInput.Add(&world, [&] {
            // A drawn run takes a picture every eighth frame. If drawing used up random numbers or
            // moved a node, the sums after it would differ from the blind run's.
            if (isDrawn && world.Frame() % 8 == 0) TakeScreenshot();
            double sum = Random(world.Rng()).Range(0, 1 << 30);
            for (const Ref<Component>& shown : world.Root().GetAllInTree<Component>()) {
                // Adds the distance of what is shown from a fixed point, so a component that
                // moves, appears or vanishes changes the frame's number.
                if (shown->IsShown()) sum += Distance(shown->GetNode().LocalPosition(), {1000, 3000});
            }
            frames.push_back(sum);
        });
        for (int move = 0; move < 4; ++move) run.PlayBotMove();
        run.UntilSettled();
        return std::pair(frames, Json::parse(run.State())["stage"]);
    };
    const auto blind = play(7, false);
    EXPECT_EQ(play(7, true), blind);
    // Another seed must give other frames, or the equality above would prove nothing.
    EXPECT_NE(play(8, false).first, blind.first);
}

TEST_F(Driving, AShortCutMayBeTheFirstCommandOrFollowAMoveToAnotherRoom) {
    const std::vector<std::vector<const char*>> scripts = {
        {"scene MainScene", R"(profile {"housung_room_index": 2})", "scene MainScene"},
        {"popup PopupShop 0 0", "scene PlayScene", "scene MainScene"},
        {"until scene LogoScene", "scene MainScene"},
        {"until settled", "scene MainScene"},
    };
    for (const auto& script : scripts) {
        SCOPED_TRACE(script.front());
        // The running game holds a lock on the data folder, so it has to quit before the folder is
        // emptied. In the first round there is no game yet that this test has started.
        Quit();
        std::filesystem::remove_all(data.Path());
        Start();
        for (const char* command : script) game->Run(command);
        game->Step(10);
        EXPECT_TRUE(GameManager::Instance().IsAdmobInitialize);
        EXPECT_THAT(game->Texts(), testing::Contains("Decorate"));
        EXPECT_THAT(game->Texts(), testing::Not(testing::Contains("Ad")));
        EXPECT_EQ(game->Errors(), 0);
    }
}

TEST_F(Driving, AStagesPopupsDoNoHarmAwayFromAStage) {
    Start();
    // These popups belong to a stage but are opened over MainScene, and their buttons are pressed
    // there. The last press must still lead into PlayScene.
    for (const char* command :
         {"scene MainScene", "popup PopupClear 0 0", "step 200", "popup PopupMoveMore 1 0",
          "click OnClickMoveMoreButton", "popup PopupMoveEnd 0 0", "until popup PopupMoveMore",
          "click OnClickMoveMoreButton", "popup PopupRetry 0 0", "click OnClickRetryButton",
          "until scene PlayScene"}) {
        game->Run(command);
    }
    EXPECT_EQ(Json::parse(game->Run("state"))["stage"]["state"], "Loading");
}

TEST_F(Driving, ABadCommandIsRefused) {
    Start();
    for (const char* command :
         {"dance", "step", "step -1", "tap 1 x", "key tab", "click Nothing", "scene Nowhere",
          "popup Nothing 0 0", "profile {", R"(profile {"gold": "much"})"}) {
        // The same game takes the whole list, so a refused command must leave it able to refuse
        // the next. Parsing, lookup and JSON errors differ in type, hence the common base class.
        EXPECT_THROW(game->Run(command), std::exception) << command;
    }
}

TEST_F(Driving, ASecondCopyIsKeptOutOfTheDataFolder) {
    Start();
    EXPECT_THROW(DataFolderLock{data.Path()}, std::runtime_error);
    Quit();
    // The lock is a temporary that lives for this one statement, so it is gone again before the
    // fixture cleans up.
    EXPECT_NO_THROW(DataFolderLock{data.Path()});
}

}  // namespace
}  // namespace gh
