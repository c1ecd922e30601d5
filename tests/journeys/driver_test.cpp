#include <nlohmann/json.hpp>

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
    for (const Json& button : state["buttons"])
        EXPECT_THAT(button["path"], testing::HasSubstr("UIPopup/PopupAlert/"));
    EXPECT_EQ(Json::parse(game->Run("state")), state);

    game->Run(
        fmt::format("tap {} {}", state["buttons"][0]["x"].get<int>(), state["buttons"][0]["y"].get<int>()));
    EXPECT_THAT(Popups(), testing::ElementsAre("PopupQuitApplication"));
}

TEST_F(Driving, ABadCommandIsRefused) {
    Start();
    for (const char* command :
         {"dance", "step", "step -1", "tap 1 x", "key tab", "click Nothing", "scene Nowhere",
          "popup Nothing 0 0", "profile {", R"(profile {"gold": "much"})"}) {
        EXPECT_THROW(game->Run(command), std::exception) << command;
    }
}

TEST_F(Driving, ASecondCopyIsKeptOutOfTheDataFolder) {
    Start();
    EXPECT_THROW(DataFolderLock{data.Path()}, std::runtime_error);
    Quit();
    EXPECT_NO_THROW(DataFolderLock{data.Path()});
}

}  // namespace
}  // namespace gh
