/*
 * Runs long automatic sessions of the game and checks what they leave behind. TravelRoad and
 * RunMonkey play in a temporary folder and return a record to assert on, while the last test
 * drives a Pilot by hand over a MainScreenJourney game.
 */
#include <gmock/gmock.h>

#include "tests/journeys/main_screen_journey.h"
#include "tools/soak/monkey.h"
#include "tools/soak/pilot.h"
#include "tools/soak/road.h"

namespace gh::soak {
namespace {

using testing::Contains;
using testing::Key;
using testing::SizeIs;

TEST(Road, TwelveStagesLeadIntoTheHouseAndTheNextDay) {
    const TemporaryFolder folder;
    const RoadDiary diary = TravelRoad({.folder = folder.Path(), .stages = 12});
    EXPECT_THAT(diary.days, SizeIs(2));
    EXPECT_THAT(diary.popups, Contains(Key("PopupThemeSelect")));
    EXPECT_THAT(diary.popups, Contains(Key("PopupAttendance")));
}

// The trace prints the diary's table beside a failed check. ASSERT stops the test unless five
// rooms are recorded, because back() on an empty list would be undefined.
TEST(RoadLong, ANewPlayerWinsEveryStageFurnishesEveryRoomAndMeetsEveryEvent) {
    const TemporaryFolder folder;
    const RoadDiary diary = TravelRoad({.folder = folder.Path(), .stages = 160});
    SCOPED_TRACE(diary.Table());
    ASSERT_THAT(diary.roomsDoneAtStage, SizeIs(5));
    EXPECT_LE(diary.roomsDoneAtStage.back(), 150);
    // The time package is offered only to someone who has bought the cheer-up package.
    for (const char* popup : {"PopupAttendance", "PopupBlockBreak", "PopupSafebox", "PopupGoldpass",
                              "PopupRace", "PopupRank", "PopupCheerUpPackage", "PopupStarShop"})
        EXPECT_THAT(diary.popups, Contains(Key(popup)));
}

class Monkeys : public testing::TestWithParam<int> {};

// The seed is the test parameter, running from 0 to kStartingPoints - 1. Nothing is asserted here,
// so a failure has to come from within RunMonkey.
TEST_P(Monkeys, BreakNothing) {
    const TemporaryFolder folder;
    RunMonkey({.folder = folder.Path(), .seed = static_cast<std::uint64_t>(GetParam()), .actions = 500});
}

INSTANTIATE_TEST_SUITE_P(FromEachStart, Monkeys, testing::Range(0, kStartingPoints));

TEST(MonkeyLong, ASeedGivesTheSameRunAgain) {
    // Separate folders keep the first run's files from becoming the second run's starting state.
    const TemporaryFolder first, second;
    const MonkeyTally once = RunMonkey({.folder = first.Path(), .seed = 15});
    const MonkeyTally again = RunMonkey({.folder = second.Path(), .seed = 15});
    EXPECT_EQ(once.frames, again.frames);
    EXPECT_EQ(once.places, again.places);
}

using Piloting = MainScreenJourney;

TEST_F(Piloting, AScreenThatTakesNoPressesIsReported) {
    GoHome();
    // Switching TouchBlock on makes the pilot give up with an exception.
    game->GetWorld().FindNode("ScreenMain")->Find("TouchBlock")->SetActive(true);
    EXPECT_THAT([&] { Pilot(*game).GoToStage(); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("no way to a stage")));
}

}  // namespace
}  // namespace gh::soak
