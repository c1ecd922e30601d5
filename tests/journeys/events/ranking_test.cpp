/*
 * Checks the weekly ranking from both ends: rivals submit scores to the server as separate
 * clients, and the player's popup shows places, reward tiers and the time left. Most tests use the
 * RankingPopup fixture, which comes home in its constructor. The prize test uses LiveEvents
 * directly, because its table must be written before each ComeHome, and a scripted host then
 * answers in the server's place.
 */
#include "server/operations/ranking.h"

#include "services/ranking/qel_playfab_manager.h"
#include "tests/journeys/events/live_events.h"
#include "tests/platform/scripted_server.h"

namespace gh {
namespace {

class RankingPopup : public LiveEvents {
protected:
    RankingPopup() { ComeHome(); }

    // They score 2, 4, 6 and so on.
    void AddRivals(int count) const {
        for (int i = 1; i <= count; ++i) {
            const WireClient rival = Visitor(fmt::format("rival{}", i));
            rival.Rename(fmt::format("Rival{}", i));
            // A client sends its medals multiplied by _timeWeight, while Score below hands plain
            // medals to the manager.
            rival.Submit(2 * i * QelPlayfabManager::_timeWeight,
                         static_cast<int>(server::WeekAt(kMondayMorning)));
        }
    }
    void Score(int medals) {
        QelPlayfabManager::Instance().SubmitLeaderboard(medals, false);
        Settle();
    }
    void OpenRanking() {
        QelPlayfabManager::Instance().IsFirstLogin = false;
        Press("ShowRankPopup");
        game->UntilPopup("PopupRank");
        Settle();
    }

    const std::string mine = "PopupRank/Panel/Footer/Mine/";
    const std::string tier = "PopupRank/Panel/Paper/Scene/Tier";
    // Rows are 86 apart with their centres at 43, 129 and so on. The banner takes the first row
    // until the pass is bought, and then the best player moves up into it.
    const std::string firstRow = "PopupRank/Panel/Paper/List/Content/Row43/";
};

TEST_F(RankingPopup, ScrollsThroughAHundredAccountsAndBrowsesTheTiers) {
    AddRivals(99);
    // Rivals hold the even scores from 2 to 198. Eleven of them, 178 to 198, beat 177, so the
    // player is 12th of 100 and falls in the tier that pays 80.
    Score(177);
    OpenRanking();
    EXPECT_TRUE(IsShown(firstRow + "Banner"));
    EXPECT_TRUE(Shows("Rival99"));
    EXPECT_EQ(TextAt(mine + "Place"), "12");
    EXPECT_EQ(TextAt(mine + "Score"), "177");

    EXPECT_EQ(TextAt(tier), "My reward");
    EXPECT_TRUE(Shows("X80"));
    Press("OnClickBtnBeforeReward");
    EXPECT_EQ(TextAt(tier), "Everyone else");
    EXPECT_FALSE(game->CanClick("OnClickBtnBeforeReward"));
    while (game->CanClick("OnClickBtnNextReward")) Press("OnClickBtnNextReward");
    EXPECT_EQ(TextAt(tier), "Top 1");
    EXPECT_TRUE(Shows("X400"));

    for (int swipe = 0; swipe < 30; ++swipe) game->Run("drag 360 1000 360 620");
    Settle();
    // Rival1 has 2 medals and comes last, so it can be seen only when the drags reach the end of
    // the list.
    EXPECT_TRUE(Shows("Rival1"));
    EXPECT_TRUE(Shows("100"));
}

TEST_F(RankingPopup, ItsBannerSellsThePassWhichGildsTheOwnLine) {
    AddRivals(2);
    // Three medals fall between the rivals' 4 and 2. Second place has a medal picture in place of
    // the number.
    Score(3);
    OpenRanking();
    EXPECT_TRUE(IsShown(mine + "Medal2"));
    EXPECT_FALSE(IsShown(mine + "Place"));
    PressAndSettle("OnClickGoldPassBanner");
    Back();
    EXPECT_THAT(Popups(), testing::ElementsAre("PopupRank"));

    Press("OnClickGoldPassBanner");
    Press("PurchaseGoldPass");
    PressAndSettle("Accept");
    EXPECT_FALSE(IsShown(firstRow + "Banner"));
    EXPECT_EQ(TextAt(firstRow + "Line/Name"), "Rival2");
    EXPECT_FALSE(IsShown(firstRow + "Line/Gilded"));
    EXPECT_TRUE(IsShown("PopupRank/Panel/Paper/List/Content/Row129/Line/Gilded"));
    EXPECT_TRUE(IsShown(mine + "Gilded"));
}

TEST_F(RankingPopup, AnUnrankedPlayerHasNoTierAndTheWeeksEndClosesIt) {
    OpenRanking();
    EXPECT_EQ(TextAt(mine + "Place"), "-");
    EXPECT_EQ(TextAt(tier), "Top 1");
    // From Monday 09:00 to the next Monday 00:00 is 6 days and 15 hours, and a few moments of that
    // have passed.
    EXPECT_TRUE(Shows("6d 14h"));
    EXPECT_FALSE(IsShown("RightEdge/Rank/Face/Notice"));
    game->Advance(7 * kDay);
    Settle();
    EXPECT_FALSE(IsOpen("PopupRank"));
    EXPECT_TRUE(IsShown("RightEdge/Rank/Face/Notice"));
}

// The tiers pay by their gold: 400 for the best place, 200, 120, 80, and 40 for everyone else.
TEST_F(LiveEvents, LastWeeksPlacePaysItsOwnTierAndAnyForEveryoneBeforeIt) {
    // The second column is the last place that a tier covers, and -1 means no limit.
    const std::string inOrder = "1,1,5021,1\n2,3,5023,1\n3,10,5024,1\n4,100,5025,1\n5,-1,5026,1\n";
    const std::string everyoneFirst = "5,-1,5026,1\n1,1,5021,1\n2,3,5023,1\n3,10,5024,1\n4,100,5025,1\n";
    const struct {
        const std::string& table;
        int previousRank;
        int gold;
    } kWeeks[] = {
        {inOrder, 0, 400},  {inOrder, 2, 200},       {inOrder, 3, 120},       {inOrder, 5, 120},
        {inOrder, 400, 40}, {everyoneFirst, 0, 440}, {everyoneFirst, 5, 160}, {everyoneFirst, 400, 40},
    };
    ScriptedServer host;
    int version = 3000;
    for (const auto& week : kWeeks) {
        SetTable("Rank", week.table);
        ComeHome();
        UseHost(host.Url());
        host.Set(
            "/backend/ExecuteScript",
            {200, fmt::format(R"({{"data": {{"result": {{"isReset": true, "Version": {}, "PreviousRank": {},
                     "rankList": [], "myRank": {{"score": 0, "position": -1}},
                     "NextReset": "2027-01-18T00:00:00"}}}}}})",
                              ++version, week.previousRank)});
        QelPlayfabManager::Instance().IsFirstLogin = false;
        const int gold = Player().Gold();
        Press("ShowRankPopup");
        game->StepUntil([&] { return Player().Gold() != gold; }, "the weekly prize");
        // The wait above ends at the first change of gold, so this lets any further part arrive
        // before the sum is compared.
        Settle();
        EXPECT_EQ(Player().Gold() - gold, week.gold) << week.previousRank;
        EXPECT_FALSE(Player().IsRankReset());
    }
}

}  // namespace
}  // namespace gh
