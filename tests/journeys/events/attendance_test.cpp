/*
 * Checks the daily reward popup: which day it pays, when the next day begins, and that the gold
 * counter on screen ends at the real balance. The balance rises at the press, while the displayed
 * gold follows as the coins fly.
 */
#include "tests/journeys/events/live_events.h"

namespace gh {
namespace {

using Attendance = LiveEvents;

TEST_F(Attendance, PaysEachUtcDayOnceAndStartsOverAfterTheSeventh) {
    SetTable("Attendance", "1,10000,1\n2,1000,1\n3,1000,1\n4,1000,1\n5,1000,1\n6,10000,6\n7,5001,1\n");
    // This is Monday 23:30 UTC. Waiting 40 minutes passes midnight, so the date turns although far
    // less than a day has gone by.
    options.world.clock = kMondayMorning + 14 * kHour + 30 * 60;
    BootAtStage(9);
    Game().IsTwkPortalShow = true;
    Player().SetAttendanceIndex(5);

    // With five days ticked, row 6 pays 6 gold. Row 7 is a bundle worth 40, and then the ticks are
    // gone and row 1 pays 1.
    for (const auto& [marks, gold, date, wait] :
         {std::tuple(5, 6, 20270111, 40 * 60), std::tuple(6, 40, 20270112, kDay),
          std::tuple(0, 1, 20270113, 60)}) {
        SCOPED_TRACE(date);
        LoadHome();
        game->UntilPopup("PopupAttendance");
        const auto checks = At("PopupAttendance").GetAllInTree<Image>();
        EXPECT_EQ(std::ranges::count_if(checks,
                                        [](const auto& image) {
                                            return image->IsShown() && image->GetNode().Name() == "Tick";
                                        }),
                  marks);

        const int before = Player().Gold();
        Press("ReceiveReward");
        EXPECT_FALSE(game->CanClick("ReceiveReward"));
        game->StepUntil([] { return Popups().empty(); }, "its closing");
        CollectUntil([] { return Player().DisplayGold() == Player().Gold(); });
        EXPECT_EQ(Player().Gold(), before + gold);
        EXPECT_EQ(Player().AttendanceDay(), date);
        game->Advance(wait);
        Settle();
    }
    // The last wait was a minute, so it is still the third day and no popup may come.
    LoadHome();
    UntilArrived();
    EXPECT_THAT(Popups(), testing::IsEmpty());
}

TEST_F(Attendance, TheCounterGetsItsGoldEvenIfTheBackKeyEndsTheFlight) {
    BootAtStage(9);
    Game().IsTwkPortalShow = true;
    LoadHome();
    Press("ReceiveReward");
    ASSERT_LT(Player().DisplayGold(), Player().Gold());
    Back();
    EXPECT_THAT(Popups(), testing::IsEmpty());
    EXPECT_EQ(Player().DisplayGold(), Player().Gold());
}

}  // namespace
}  // namespace gh
