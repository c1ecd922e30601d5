/*
 * Plays the house decorating part of the game through its own buttons, popups and drags. A
 * purchase runs in a fixed order: an install button opens the purchase popup, the star is dragged
 * onto its target, a theme is accepted, and a story is skipped. The fixture's helpers each cover a
 * stretch of that path and wait for the screen they need, so they must be called in the same
 * order. Results are read from the screen, from the HousingManager and Player singletons, and in
 * two tests from a server host that the fixture owns.
 */
#include "core/texts/xml_localization.h"
#include "engine/draw/drawables/image.h"
#include "engine/draw/views/screen.h"
#include "engine/text/text.h"
#include "engine/ui/scroll_view.h"
#include "home/house/housing_manager.h"
#include "platform/faults.h"
#include "server/host.h"
#include "services/downloads/asset_bundle_manager.h"
#include "tests/journeys/main_screen_journey.h"
#include "tests/server/wire_client.h"
#include "tools/gestures/gestures.h"

namespace gh {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Decorating : public MainScreenJourney {
protected:
    // The base destructor quits too, but by then the host and its folder are already destroyed.
    // Quitting here ends the game while its server still runs.
    ~Decorating() override { Quit(); }

    // Signs the player in to an account on a host of the test's own, whose clock stands still.
    void UseHost() {
        // Call this before the game starts, because Start hands over the options as they are then.
        // The lambda copies the clock, so the host's time stays put even when Quit moves
        // options.world.clock on.
        host.emplace(server::HostOptions{.dataFolder = hostFolder.Path(),
                                         .resourceFolders = {Resources::DefaultFolder()},
                                         .clock = [now = options.world.clock] { return now; }});
        options.platform.servicesUrl = host->Url();
    }

    static HousingManager& House() { return HousingManager::Instance(); }
    static Node& Named(std::string_view name) { return *World::Current().FindNode(name); }

    // Straight into the first room's edit mode, its story told.
    void BeginEditing(int stars) {
        // The doubled braces are fmt's escape for single ones: with 5 stars the profile begins
        // {"star": 5.
        GoHome(fmt::format(R"({{"star": {}, "housung_room_index": 0, "housing_scenario_open_index": 0}})",
                           stars));
        Press("BtnShowHousingEdit");
    }

    // The condition does work as well as test: each time it is polled with a popup open and the
    // button out of reach, it presses Escape once. A popup that leaves the button clickable is not
    // dismissed.
    void PressPastPopups(std::string_view button) {
        game->StepUntil(
            [&] {
                if (!Popups().empty() && !game->CanClick(button)) PressKey(Key::Escape);
                return game->CanClick(button);
            },
            button);
        game->Click(button);
    }

    // Drops the star so far from the middle of the ring.
    void DragStar(Vec2 miss = {}) {
        // The purchase popup has to be on its way already, since this only waits for it. The miss
        // is added to the middle of the target, so {0, 98} lets go of the star 98 units from it
        // vertically.
        game->UntilPopup("PopupFurnitureBuy");
        const Node& popup = Named("PopupFurnitureBuy");
        EXPECT_TRUE(game->CanClick("PopupFurnitureBuy/Star"));
        const Rect star = ScreenRect(*popup.Find("Star"));
        EXPECT_TRUE(star.min.x >= 0 && star.Max().x <= 720) << "the star is cut off";
        Drag(star.Center(), ScreenPosition(*popup.Find("Target")) + miss);
    }

    // Press waits for the Skip button, so this also waits for a story that has yet to open. Where
    // no story comes, the wait fails the test. It returns only when the popup has gone, so that
    // the next press doesn't meet it.
    void SkipStory() {
        Press("Skip");
        game->StepUntil([] { return !IsOpen("PopupScenario"); }, "end of the story");
    }
    // The first visit to the edit mode tells the room's story first.
    void HearTheOpeningStory() {
        Press("BtnShowHousingEdit");
        game->UntilPopup("PopupScenario");
        SkipStory();
    }

    // Takes over once the purchase popup is opening and returns when the story is closed. Trash
    // has no theme to choose, so for such a piece the theme is ignored and the story follows the
    // star directly.
    void BuyAndStyle(const Furniture& piece, int theme) {
        DragStar();
        EXPECT_FALSE(Named("PopupFurnitureBuy").Find("Price")->IsActiveInTree())
            << "a paid price still shows";
        if (!piece.IsTrash) {
            game->UntilPopup("PopupThemeSelect");
            // The wait comes before the positions are measured, as the picture is compared with
            // the tray where both have come to rest.
            game->Step(30);
            const Vec2 middle = ScreenPosition(*Named(std::to_string(piece.Index)).Find("Picture"));
            EXPECT_FALSE(ScreenRect(Named("Tray")).Contains(middle)) << "the tray hides " << piece.Index;
            Press(fmt::format("Theme{}", theme));
            Press("AcceptTheme");
        }
        SkipStory();
    }

    // The first room furnished but for these pieces, and the second open.
    static std::string FirstRoomDoneBut(const std::vector<int>& missing) {
        // Gives one record per piece, where 1202 and 1203 get theme 0 and the others theme 1. With
        // {1200} missing, thirteen of the fourteen remain.
        nlohmann::json owned = nlohmann::json::array();
        for (const int index :
             {1194, 1197, 1202, 1203, 1190, 1191, 1198, 1192, 1196, 1195, 1199, 1201, 1193, 1200}) {
            if (std::ranges::find(missing, index) != missing.end()) continue;
            owned.push_back({{"I", index}, {"T", index == 1202 || index == 1203 ? 0 : 1}, {"S", true}});
        }
        // The house is a list of rooms, here with one entry, and the profile stores it as a
        // string. That is why it is dumped once by itself and then again as part of the profile.
        return nlohmann::json({{"housung_room_index", 0},
                               {"housing_room_open_index", 1},
                               {"housing_scenario_open_index", 0},
                               {"housing_data", nlohmann::json::array({owned}).dump()}})
            .dump();
    }

    // Spreads the pieces over themes 1 to 3, for instance 1194 gets 1 and 1190 gets 3. As the
    // theme follows from the index alone, ExpectWholeHouse can work it out again without a record
    // of what was chosen.
    static int ThemeFor(int index) { return index % 3 + 1; }

    // Buys whatever is on offer until the room is whole.
    void FurnishRoom() {
        const int roomId = House().CurrentRoomId();
        while (House().GetRoomCompletePercent(roomId) < 1) {
            // The search starts afresh for each purchase, because owning a piece can put others on
            // offer.
            const std::vector<int>& pieces = *House().GetRoomFurnitureList(roomId);
            // From the far end, so that the order differs from the table's.
            const auto next = std::find_if(pieces.rbegin(), pieces.rend(), [](int index) {
                return House().IsOpenFurniture(index) && !House().IsOwnedFurniture(index);
            });
            // An unfinished room with nothing on offer could never be completed, so the loop has
            // to end here.
            ASSERT_NE(next, pieces.rend());
            const Furniture& piece = *House().GetFurnitureData(*next);
            Press(fmt::format("{}_{}", piece.Index, piece.IsTrash ? "Clean" : "Install"));
            BuyAndStyle(piece, ThemeFor(piece.Index));
        }
    }

    // Holds only for a house whose pieces were all bought with ThemeFor, as FurnishRoom does.
    // Trash is expected under kThemeCleaned, whatever theme was passed along with it.
    static void ExpectWholeHouse() {
        for (int room = 0; room < House().RoomCount(); ++room) {
            for (const int index : *House().GetRoomFurnitureList(House().GetRoomId(room))) {
                const auto* owned = House().GetOwnedFurnitureData(index);
                // Returns before the missing record would be read below.
                ASSERT_TRUE(owned) << index;
                EXPECT_EQ(owned->Theme,
                          House().GetFurnitureData(index)->IsTrash ? kThemeCleaned : ThemeFor(index));
            }
        }
    }

    // Counts only rewards with the id 10000, which is the gold; others add nothing to the sum.
    static int GoldIn(const std::vector<RewardInfo>& rewards) {
        int gold = 0;
        for (const RewardInfo& reward : rewards) gold += reward.RewardId == 10000 ? reward.RewardValue : 0;
        return gold;
    }

    // Declared before the host so that it is destroyed after it: the host keeps its data in this
    // folder.
    TemporaryFolder hostFolder;
    std::optional<server::Host> host;
};

// The tutorial sells the first two pieces, and FurnishRoom buys the rest of room 0 and then every
// other room. The last part starts the game on two data folders with the same account.
TEST_F(Decorating, FromTheTutorialToTheLastRoomAndOnToASecondDevice) {
    UseHost();
    GoHome();
    HearTheOpeningStory();
    for (const int index : {1194, 1197}) {
        Press("InstallTutorialFurniture");
        // Escape must not get the player out of the tutorial's purchase: the star is dragged right
        // after it.
        PressKey(Key::Escape);
        BuyAndStyle(*House().GetFurnitureData(index), ThemeFor(index));
    }
    EXPECT_FALSE(GameManager::Instance().IsTutorial);

    // Enough stars that the purchases below never run short.
    Player().SetStar(500);
    for (int room = 0; room < House().RoomCount(); ++room) {
        // Room 0 is already on show after the tutorial. The later ones are entered from
        // PopupCareer, which the end of the previous round leaves open, and each tells its story
        // on entry.
        if (room > 0) {
            game->Step(120);
            // Scrolls the card into view, as a card outside the list's window can't be pressed.
            Named("PopupCareer")
                .Find("List")
                ->Get<ScrollView>()
                ->CenterOn(Named(fmt::format("Room{}", room)));
            Press(fmt::format("Room{}/Picture", room));
            SkipStory();
        }
        const int gold = Player().Gold();
        FurnishRoom();
        game->UntilPopup("PopupRoomComplete");
        SkipStory();
        game->Step();
        game->StepUntil(
            [&] {
                // Checked at each poll until the rewards appear, so there is no moment at which
                // the player could leave and miss them.
                EXPECT_FALSE(game->CanClick("StartGame") || game->CanClick("Back"));
                return IsShown("RewardPanel");
            },
            "the rewards");
        Collect();
        game->UntilPopup("PopupCareer");
        Press("Footer/Continue");  // the advert that follows a reward
        // Finishing room 0 opens room 1, and so on; after the last room the index equals the
        // number of rooms.
        EXPECT_EQ(Player().HousingOpenRoomIndex(), room + 1);
        EXPECT_EQ(Player().Gold() - gold, GoldIn(House().GetRoomData(House().GetRoomId(room))->Rewards));
        // The quotes are part of the text searched for, so "Housing1" is not found within
        // "Housing10".
        EXPECT_EQ(TimesReported(fmt::format(R"("Housing{}")", room + 1)), 2);
    }
    PressKey(Key::Escape);
    EXPECT_TRUE(GameManager::Instance().IsInappPopupAble);
    game->Step(10);

    const TemporaryFolder secondDevice;
    // The first folder shows that the house outlasts a restart. The second is empty, so there the
    // house can only come from the host.
    for (const auto& folder : {data.Path(), secondDevice.Path()}) {
        options.platform.dataFolder = folder;
        Start();
        game->UntilScene("MainScene");
        ExpectWholeHouse();
    }
    // The second device's folder is a local of this test and goes before the fixture's destructor
    // runs, so the game has to quit first.
    Quit();
}

TEST_F(Decorating, BuyingAndStylingAPieceUploadTheItemsAndTheHouse) {
    UseHost();
    // A second connection to the same account, which sees what has reached the host and not what
    // the game holds in memory.
    WireClient account(host->Url(), options.platform.account);
    BeginEditing(5);
    nlohmann::json before = account.CloudCopy();
    Press("1194_Install");
    DragStar();
    game->UntilPopup("PopupThemeSelect");
    game->Step(30);
    EXPECT_THAT(WireClient::ChangedRecords(before, account.CloudCopy()), ElementsAre("items", "housing"));

    // A new starting point, so that the next comparison shows only what accepting the theme has
    // uploaded.
    before = account.CloudCopy();
    Press("Theme2");
    Press("AcceptTheme");
    game->UntilPopup("PopupScenario");
    game->Step(30);
    EXPECT_THAT(WireClient::ChangedRecords(before, account.CloudCopy()), ElementsAre("items", "housing"));
    Quit();
}

TEST_F(Decorating, TheTutorialGoesOnWithoutTheRoomsArt) {
    GoHome();
    // Loading another room's art is what lets go of this one's.
    AssetBundleManager::Instance().AddAssetBundle("roombundle_elsewhere", Bundle());
    // With the art still loaded, the rest of the test would pass without proving anything.
    ASSERT_FALSE(HousingManager::GetAtlas(House().CurrentRoomId()));
    HearTheOpeningStory();
    for (const int index : {1194, 1197}) {
        Press("InstallTutorialFurniture");
        PressKey(Key::Escape);
        DragStar();
        // There is no picture of any style to choose.
        game->UntilPopup("PopupThemeSelect");
        // No theme can be picked, yet accepting must still work, or the tutorial would be stuck at
        // this popup.
        EXPECT_FALSE(game->CanClick("Theme1"));
        Press("AcceptTheme");
        SkipStory();
        EXPECT_TRUE(House().IsOwnedFurniture(index));
    }
    EXPECT_FALSE(GameManager::Instance().IsTutorial);
    Press("HousingUI/Buttons/Back");
    game->Run("until button StartGame");
}

TEST_F(Decorating, TheRoomDrawsWhatIsOwnedOrOnOfferInstalledPiecesFirst) {
    // Owning the four pieces of level 1 offers two of level 2, which lie lower than those installed.
    GoHome(R"({"star": 1, "housung_room_index": 0, "housing_scenario_open_index": 0, "housing_data":
        "[[{\"I\":1194,\"T\":2,\"S\":true},{\"I\":1197,\"T\":1,\"S\":true},)"
           R"({\"I\":1202,\"T\":0,\"S\":true},{\"I\":1203,\"T\":0,\"S\":true}]]"})");
    const Node& room = *Named("RoomView").Find("Room");
    const auto drawn = [&] {
        std::vector<std::string> names;
        for (const auto& child : room.Children()) {
            if (child->IsActive()) names.push_back(child->Name());
        }
        return names;
    };
    // Showing the room again must reuse its nodes. The count is compared after two more calls to
    // SetRoomIndex, and would grow if each call made new ones.
    const std::size_t made = room.Children().size();
    for (int times = 0; times < 2; ++times) {
        EXPECT_THAT(drawn(), ElementsAre("Background", "1194", "1197", "1190", "1191", "FX_Housing_01"));
        EXPECT_TRUE(IsShown("Buyable"));
        House().SetRoomIndex(0);
    }
    EXPECT_EQ(room.Children().size(), made);
    // The offer depends on the stars held, and is judged anew when the room is shown, hence the
    // second call.
    Player().SetStar(0);
    House().SetRoomIndex(0);
    EXPECT_FALSE(IsShown("Buyable"));
}

TEST_F(Decorating, AWholeRoomPopsInPieceByPieceAndThenShowsItsRewards) {
    GoHome(FirstRoomDoneBut({}));
    Press("BtnShowHousingEdit");
    // Set by hand, because the room comes complete from the profile and no purchase finishes it
    // here.
    GameManager::Instance().IsRoomCompleteAnimation = true;
    game->Step();
    // Ten of its pieces pop in, the last of them drawn on top; the other two stand as they are.
    EXPECT_EQ(Named("1201").Scale().x, 0);
    EXPECT_EQ(Named("1190").Scale().x, 1);
    // Starts at one for the step just taken. The pieces and the pause make two seconds, which is
    // 120 frames at 60 a second.
    int frames = 1;
    game->StepUntil([&] { return ++frames, IsShown("RewardPanel"); }, "the rewards");
    // A tenth of a second for each of the ten, and then one second.
    EXPECT_NEAR(frames, 120, 3);
    EXPECT_EQ(Named("1201").Scale().x, 1);
}

// The first drop, 101 units off, leaves the purchase popup open for another try. The second, 98
// off, counts as a hit, and only then is the lack of stars noticed and the help shown.
TEST_F(Decorating, AMissOrTooFewStarsBuysNothing) {
    BeginEditing(0);
    Press("1194_Install");
    DragStar({0, 101});
    EXPECT_THAT(Popups(), ElementsAre("PopupFurnitureBuy"));
    DragStar({0, 98});
    EXPECT_THAT(Popups(), ElementsAre("PopupHelp"));
    EXPECT_FALSE(House().IsOwnedFurniture(1194));
    EXPECT_FALSE(Named("1194").Find("Picture")->Get<Image>()->IsShown());
    PressPastPopups("1194_Install");
}

// The piece is owned with theme 1 as soon as the star lands, so cancelling has a theme to go back
// to. The first round cancels right after the purchase and the second after a change of style,
// when no story may follow.
TEST_F(Decorating, CancellingAThemeRestoresItAndTheStoryIsToldOnce) {
    BeginEditing(1);
    Press("1194_Install");
    DragStar();
    for (const bool isFirstTime : {true, false}) {
        game->UntilPopup("PopupThemeSelect");
        game->Step(30);
        Press("Theme3");
        // The picture previews the choice before it is accepted.
        EXPECT_EQ(Named("1194").Find("Picture")->Get<Image>()->sprite.Name(), "1194_3");
        Press("Cancel");
        EXPECT_EQ(House().GetOwnedFurnitureData(1194)->Theme, 1);
        EXPECT_EQ(IsOpen("PopupScenario"), isFirstTime);
        if (!isFirstTime) break;
        SkipStory();
        Press("SwitchIconVisibleType");
        Press("1194_Change");
    }
    // The one star went on the purchase; restyling costs nothing.
    EXPECT_EQ(Player().Star(), 0);
}

TEST_F(Decorating, TheIconsAndTheirButtonsBelongToEditModeAlone) {
    BeginEditing(1);
    Press("1194_Install");
    EXPECT_FALSE(IsShown("Restyle"));
    Press("Cancel");
    game->Step(30);
    Press("Back");
    game->Step(30);
    EXPECT_FALSE(IsShown("1194_Install"));

    Press("ShowCareerPopup");
    Press("Room0/Picture");
    EXPECT_FALSE(IsShown("1194_Install"));
    Press("BtnShowHousingEdit");
    EXPECT_TRUE(IsShown("1194_Install"));
}

// An alert is opened first over the theme choice and then over the story. Each time the button
// beneath must become clickable again once the alert is closed.
TEST_F(Decorating, APopupThatCutsInNeitherSellsAgainNorStrandsTheStory) {
    BeginEditing(5);
    Press("1194_Install");
    DragStar();
    for (const char* next : {"AcceptTheme", "Skip"}) {
        game->Run("popup PopupAlert 7");
        Press("OnClickCloseBtn");
        game->StepUntil([&] { return game->CanClick(next); }, next);
        game->Step(30);
        game->Click(next);
        // Makes sure that the second alert cuts into the story and not into the closing theme
        // choice.
        if (Popups().back() == "PopupThemeSelect") game->UntilPopup("PopupScenario");
    }
    game->StepUntil([] { return Popups().empty(); }, "end of the story");
    // One star of five is gone, so the piece was sold once.
    EXPECT_EQ(Player().Star(), 4);
}

TEST_F(Decorating, ATapCompletesALineAndTheNextMovesOn) {
    BeginEditing(0);
    const auto lines = House().GetScenarioData(100);
    game->Run("popup PopupScenario 100");
    for (const HousingManager::ScenarioData& line : lines) {
        const Ref<Text> text = Named("PopupScenario").Find("Speech/Line")->Get<Text>();
        // Two visible characters mean that the line is still being typed, which is when the tap
        // has to come.
        game->StepUntil([&] { return text->visibleCharacters == 2; }, "typing");
        PressKey(Key::Space);
        game->Step(5);
        // A count of -1 shows the whole text.
        EXPECT_EQ(text->visibleCharacters, -1);
        EXPECT_EQ(text->GetText(), XmlLocalization::GetValue(line.ScriptId));
        game->Click("NextScript");
    }
    game->Step(90);
    EXPECT_THAT(Popups(), IsEmpty());

    // This popup has to close by itself, with no key or click.
    game->Run("popup PopupScenario 424242");
    game->Step(150);
    EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(Decorating, OnlyANewcomerSlidesInAndTheSpeakerStandsOutFacingTheMiddle) {
    BeginEditing(0);
    // Fen speaks in B with four faces; Bramble joins in C on the third line and speaks with two.
    const auto lines = House().GetScenarioData(100);
    game->Run("popup PopupScenario 100");
    const Node& popup = Named("PopupScenario");
    const Ref<Text> text = popup.Find("Speech/Line")->Get<Text>();
    // Slots A and B are on the left and C on the right, so "B" gives Left/CharacterB and "C" gives
    // Right/CharacterC.
    const auto slot = [&](std::string_view name) {
        return popup.Find(fmt::format("{}/Character{}", name < "C" ? "Left" : "Right", name));
    };
    std::vector<int> frames;
    for (const HousingManager::ScenarioData& line : lines) {
        int waited = 0;
        // Counts the polls from the last click to the new line; the counts are judged together at
        // the end.
        game->StepUntil([&] { return ++waited, text->GetText() == XmlLocalization::GetValue(line.ScriptId); },
                        "the line");
        frames.push_back(waited);

        const bool isRight = line.Balloon == 3;
        EXPECT_EQ(IsShown("LeftName"), !isRight);
        EXPECT_EQ(IsShown("RightName"), isRight);
        const int speaker = isRight ? line.CharacterC : line.CharacterB;
        EXPECT_EQ(
            popup.Find(isRight ? "Speech/RightName/Name" : "Speech/LeftName/Name")->Get<Text>()->GetText(),
            House().GetCharacterName(speaker));
        EXPECT_FALSE(slot("A")->IsActive());
        EXPECT_EQ(slot(isRight ? "C" : "B")->Get<Image>()->color, kWhite);
        // The speaker is drawn 6% larger, and the negative width mirrors the one on the right. A
        // listener keeps the plain size and is dimmed.
        EXPECT_EQ(slot(isRight ? "C" : "B")->Scale().x, isRight ? -1.06f : 1.06f);
        if (slot("C")->IsActive()) {
            EXPECT_EQ(slot(isRight ? "B" : "C")->Get<Image>()->color, Color(0.5f, 0.5f, 0.5f, 1));
            EXPECT_EQ(slot(isRight ? "B" : "C")->Scale().x, isRight ? 1 : -1);
        }
        PressKey(Key::Space);
        game->Step(5);
        game->Click("NextScript");
    }
    // A slide and its rest take 0.3 s; another face of one who is there already takes none.
    ASSERT_EQ(frames.size(), 5u);
    EXPECT_GE(frames[2], 18);
    for (const int line : {1, 3, 4}) EXPECT_LE(frames[line], 3) << line;
}

TEST_F(Decorating, TheTutorialLetsGoOfAPlayerWithoutStars) {
    GoHome(R"({"star": 0})");
    Press("BtnShowHousingEdit");
    SkipStory();
    Press("InstallTutorialFurniture");
    DragStar();
    // In the tutorial the purchase popup stays open beneath the help, whereas in ordinary editing
    // the help stands alone.
    EXPECT_THAT(Popups(), ElementsAre("PopupFurnitureBuy", "PopupHelp"));
    PressPastPopups("1194_Install");
    EXPECT_FALSE(GameManager::Instance().IsTutorial);
}

// The player can leave after the story with all five stars, without being led through a purchase
// of 1194.
TEST_F(Decorating, TheTutorialDoesNotSellAPieceThatIsOwned) {
    GoHome(R"({"star": 5, "housing_data": "[[{\"I\":1194,\"T\":2,\"S\":true}]]"})");
    Press("BtnShowHousingEdit");
    SkipStory();
    Press("HousingUI/Buttons/Back");
    game->Run("until button StartGame");
    EXPECT_EQ(Player().Star(), 5);
}

TEST_F(Decorating, ANewerProfileWithAnEmptyHouseLeavesNoFurnitureBehind) {
    BeginEditing(1);
    // Bought directly, so that the house in memory holds a piece the newer profile lacks. The
    // profile must replace that house and not merge with it.
    House().BuyFurniture(1194);
    game->PatchProfile(R"({"housing_data": ""})");
    EXPECT_FALSE(House().IsOwnedFurniture(1194));
}

TEST_F(Decorating, TheRoomListShowsHowFarEachOpenRoomIsAndLocksTheRest) {
    GoHome(FirstRoomDoneBut({1200}));
    Press("ShowCareerPopup");
    const auto card = [](int room, std::string_view part) {
        return Named("PopupCareer").Find(fmt::format("List/Content/Room{}/{}", room, part));
    };
    // Thirteen pieces of fourteen.
    EXPECT_EQ(card(0, "Gauge/Value")->Get<Text>()->GetText(), "92%");
    EXPECT_FLOAT_EQ(card(0, "Gauge/Fill")->Get<Image>()->fillAmount, 13.0f / 14);
    EXPECT_EQ(card(1, "Gauge/Value")->Get<Text>()->GetText(), "0%");
    // The profile opens rooms up to index 1, so 0 and 1 show a gauge and 2 and 4 a lock.
    for (const int room : {0, 1, 2, 4}) {
        EXPECT_EQ(card(room, "Lock")->IsActive(), room > 1) << room;
        EXPECT_EQ(card(room, "Gauge")->IsActive(), room <= 1) << room;
    }
    EXPECT_FALSE(game->CanClick("Room2/Picture"));

    Named("PopupCareer").Find("List")->Get<ScrollView>()->CenterOn(*card(0, "Picture"));
    Press("Room0/Picture");
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_FALSE(GameManager::Instance().IsRoomFirstOpen);
}

TEST_F(Decorating, ARoomThatCannotBeFetchedLeavesTheOldOneOnShow) {
    GoHome(R"({"housung_room_index": 1, "housing_room_open_index": 1, "housing_scenario_open_index": 1})");
    // Set only after the player is home, so that room 1 has its art and just the fetch for room 0
    // fails.
    Faults::Instance().Set(Outside::AssetPacks, Fault::Fail);
    Press("ShowCareerPopup");
    Drag({360, 400}, {360, 900});
    game->Step(60);
    Press("Room0/Picture");
    Press("OnClickCloseBtn");
    EXPECT_THAT(Popups(), ElementsAre("PopupCareer"));
    // Both the saved index and the loaded art must still be those of the old room.
    EXPECT_EQ(Player().HousingRoomIndex(), 1);
    EXPECT_TRUE(HousingManager::GetAtlas(House().CurrentRoomId()));
}

}  // namespace
}  // namespace gh
