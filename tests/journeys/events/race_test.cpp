/*
 * Checks the race against four rivals, whose points follow from the clock alone, while the
 * player's score is set by hand. The constructor writes the table, comes home, and then replaces
 * the rivals' names and step times, so results can be worked out from the hours passed. The home
 * button calls out overtakings and shows the result, and the popup shows the lanes and pays the
 * prize.
 */
#include "tests/journeys/events/live_events.h"

namespace gh {
namespace {

// The goal is 10. Rival n makes a step of one point in n hours.
class Race : public LiveEvents {
protected:
    Race() {
        SetTable("Race", "0,-1,1,2,1,0,0,10\n");
        ComeHome();
        for (int id = 1; id <= 4; ++id) {
            // The tag is part of the name on purpose: it must be shown as typed and not colour the
            // text.
            Racer(id).Name = fmt::format("<color=red>{}", id);
            Racer(id).ClearTime.assign(15, id * kHour);
        }
    }

    static RaceEventInfo& Racer(int id) { return Player().RaceEventInfoList.at(id); }
    static std::string Lane(int index) { return fmt::format("PopupRace/Panel/Paper/Lanes/Lane{}/", index); }
    void UntilShown(const std::string& text) {
        game->StepUntil([&] { return Shows(text); }, text);
    }
    void PassHours(int hours) {
        game->Advance(hours * kHour);
        // The 70 frames give the button time to notice the new scores and finish its call-outs.
        game->Step(70);
    }
};

TEST_F(Race, TheButtonCallsOutOvertakingsByName) {
    // Rival 1 now has 2 points and rival 2 has 1, against the player's 0. A score of 3 then passes
    // both.
    game->Advance(2 * kHour);
    UntilShown("<color=red>2 passed you!");
    game->Step(70);
    Player().SetMyRaceEventScore(3);
    UntilShown("You passed <color=red>1!");
    game->Step(70);
    EXPECT_FALSE(IsShown("LeftEdge/Race/Alert"));
}

TEST_F(Race, LanesShowProgressAndOnlyThreePlacesAPrize) {
    Player().SetIsGoldPassEnabled(true);
    // After 10 hours rival 1 has reached the goal, and the others have 5, 3 and 2 points. Rival 2
    // is thus exactly halfway along its lane.
    PassHours(10);
    PressAndSettle("ShowRacePopup");

    EXPECT_FALSE(IsShown(Lane(1) + "Racer"));
    EXPECT_TRUE(IsShown(Lane(1) + "Finish"));
    const auto x = [](const std::string& path) { return At(path).WorldPosition().x; };
    EXPECT_NEAR(x(Lane(2) + "Racer"), (x(Lane(2) + "Start") + x(Lane(2) + "End")) / 2, 0.1);
    for (int lane = 0; lane < 5; ++lane) {
        EXPECT_EQ(IsShown(Lane(lane) + "Prize"), lane >= 1 && lane <= 3) << lane;
        EXPECT_EQ(IsShown(Lane(lane) + "Racer/Place"), lane == 2 || lane == 3) << lane;
    }

    Press("Lanes/Lane0");
    EXPECT_EQ(TextAt(Lane(0) + "Name"), "<color=#ffff00>Me</color>");
    EXPECT_TRUE(Shows("Me"));
    game->Step(125);
    EXPECT_FALSE(Shows("Me"));

    PressAndSettle("Lane1/Prize/Tap");
    EXPECT_TRUE(Shows("150"));
    // The first Back closes just the prize bubble, and it takes a second to close the popup.
    Back();
    EXPECT_TRUE(IsOpen("PopupRace"));
    Back();
    EXPECT_FALSE(IsOpen("PopupRace"));
}

TEST_F(Race, TheButtonShowsAPrizePlaceUntilItIsCollected) {
    PassHours(11);
    // Rival 1 finished at hour 10 and the player at hour 11. Rival 2 arrives at hour 20, before
    // this wait ends, and must not change the second place.
    Player().SetMyRaceEventScore(10);
    PassHours(10);
    EXPECT_EQ(TextAt("LeftEdge/Race/Face/Time/Value"), "No. 2");
    EXPECT_TRUE(IsShown("LeftEdge/Race/Face/Result/Medal"));
    const int gold = Player().Gold();
    PressAndSettle("ShowRacePopup");
    EXPECT_EQ(Player().Gold(), gold + 100);
    EXPECT_FALSE(IsShown("LeftEdge/Race"));
}

TEST_F(Race, ALostRacePaysNothing) {
    // Rivals 1, 2 and 3 arrive at hours 10, 20 and 30, so every prize place is taken.
    PassHours(31);
    EXPECT_EQ(TextAt("LeftEdge/Race/Face/Time/Value"), XmlLocalization::GetValue(TEXT_TYPE::EXIT));
    const int gold = Player().Gold();
    PressAndSettle("ShowRacePopup");
    EXPECT_THAT(Popups(), testing::ElementsAre("PopupRaceFinish"));
    EXPECT_EQ(Player().Gold(), gold);
}

TEST_F(Race, ASaveWithoutFiveRacersHasNone) {
    // One entry is too few for a race, and its first rank with a full score must not earn a prize.
    game->PatchProfile(R"({"race_event_data": "[{\"Point\": 10, \"Rank\": 1}]"})");
    const int gold = Player().Gold();
    LoadHome();
    UntilArrived();
    EXPECT_FALSE(IsShown("LeftEdge/Race"));
    EXPECT_EQ(Player().Gold(), gold);
}

}  // namespace
}  // namespace gh
