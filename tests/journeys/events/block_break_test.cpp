/*
 * Checks the block-breaking event, whose points are spent on missions in table order when the home
 * scene loads, and the popup that announces events. The table is written in the constructor,
 * before ComeHome boots the game. Tests set the points, load home, wait until it has arrived, and
 * then compare items, gauge and list.
 */
#include "tests/journeys/events/live_events.h"

namespace gh {
namespace {

class BlockBreak : public LiveEvents {
protected:
    BlockBreak() {
        SetTable("BlockMission",
                 "0,1,-1,0\n1,10,1000,1\n2,20,1001,1\n3,40,10000,1\n4,5,10000,1\n5,5,10000,1\n6,5,1002,1\n");
    }

    const std::string ring = "LeftEdge/BlockBreak/Face/Ring";
    const std::string list = "PopupBlockBreak/Panel/Paper/List/Content/";
};

TEST_F(BlockBreak, TheButtonPaysEachMissionThatItsGaugeReaches) {
    ComeHome();
    EXPECT_FLOAT_EQ(FillAt(ring), 0.095f);
    const int hammers = Player().ItemHammer(), brushes = Player().ItemCrossLine(),
              gloves = Player().ItemGlove();
    // Mission 1 takes 10 of the 50 points and mission 2 takes 20. The 20 left don't reach the 40
    // of mission 3, so they stay and fill half of the ring: 0.095 + 0.815 * 20 / 40 = 0.5025.
    Player().SetBlockBreakMissionCount(50);
    LoadHome();
    UntilArrived();
    EXPECT_EQ(Player().ItemHammer(), hammers + 1);
    EXPECT_EQ(Player().ItemCrossLine(), brushes + 1);
    EXPECT_EQ(Player().BlockBreakMissionCount(), 20);
    EXPECT_FLOAT_EQ(FillAt(ring), 0.5025f);

    PressAndSettle("ShowBlockBreakPopup");
    EXPECT_TRUE(Shows("20/40"));
    // Rows lie 112 apart, so 168, 280 and 392 are missions 2, 3 and 4: paid, running and locked.
    EXPECT_TRUE(IsShown(list + "Row168/Card/Done"));
    EXPECT_FALSE(IsShown(list + "Row168/Card/Prize"));
    EXPECT_TRUE(IsShown(list + "Row280/Card/Current"));
    EXPECT_TRUE(IsShown(list + "Row392/Card/Lock"));

    // Points beyond the last mission pay nothing more.
    for (int visit = 0; visit < 2; ++visit) {
        // The first visit has 120 points, more than the 55 that missions 3 to 6 take, and so
        // reaches the glove. The second finds nothing left to pay.
        Player().SetBlockBreakMissionCount(Player().BlockBreakMissionCount() + 100);
        LoadHome();
        UntilArrived();
        EXPECT_EQ(Player().ItemGlove(), gloves + 1);
    }
}

TEST_F(BlockBreak, AMissionIsPaidOnceInWhateverFrameTheSceneChanges) {
    ComeHome();
    // LoadHome has already stepped 3 frames, so the scene changes again 37 to 48 frames after the
    // first request. A payment caught in between must be neither lost nor doubled.
    for (int frames = 34; frames < 46; ++frames) {
        SCOPED_TRACE(frames);
        const int hammers = Player().ItemHammer();
        Player().StartBlockBreakMission();
        Player().SetBlockBreakMissionCount(10);
        LoadHome();
        game->Step(frames);
        LoadHome();
        UntilArrived();
        EXPECT_EQ(Player().ItemHammer(), hammers + 1);
    }
}

TEST_F(BlockBreak, ItsEndClosesItsOwnPopupAndNoOther) {
    ComeHome();
    PressAndSettle("ShowBlockBreakPopup");
    Open("PopupQuitApplication");
    Player().SetBlockBreakLimitTime(Game().UnixTime());
    Settle();
    // The ended event's popup stays while another covers it. It goes by itself once that one is
    // closed, so a single Back leaves none.
    EXPECT_THAT(Popups(), testing::ElementsAre("PopupBlockBreak", "PopupQuitApplication"));
    EXPECT_FALSE(IsShown("LeftEdge/BlockBreak"));
    Back();
    EXPECT_THAT(Popups(), testing::IsEmpty());
}

using Announcement = LiveEvents;

TEST_F(Announcement, NamesItsEventAndLeadsToTheNextStage) {
    ComeHome();
    LoadHome();
    UntilArrived();
    // There is no event 7, so the announcement must not stay open.
    game->Run("popup PopupContentAlert 7 0");
    Settle();
    EXPECT_THAT(Popups(), testing::IsEmpty());

    for (const auto& [event, title, left] : {std::tuple(0, TEXT_TYPE::BLOCK_BREAK_MISSION_TITLE, "2d 23h"),
                                             std::tuple(1, TEXT_TYPE::GOLDPASS_TITLE, "13d 23h"),
                                             std::tuple(2, TEXT_TYPE::RACE_EVENT_TITLE, "1d 23h")}) {
        UIManager::Instance().ShowPopup("PopupContentAlert", true, event);
        Settle();
        EXPECT_TRUE(Shows(title));
        EXPECT_EQ(TextAt("PopupContentAlert/Panel/Paper/Scene/Timer/Value"), left);
    }
    PressAndSettle("PopupContentAlert/Panel/Footer/Play");
    EXPECT_THAT(Popups(), testing::ElementsAre("PopupRetry"));
}

}  // namespace
}  // namespace gh
