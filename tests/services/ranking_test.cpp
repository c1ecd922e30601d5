/*
 * Plays the weekly leaderboard through the client and reads the result from the player's data or,
 * through a separate visitor, from the host. Scores are sent with the minutes left in the week
 * packed in, the end of a week leaves a place to be paid once, and a bad reply must change
 * neither. The helpers let each request finish before a test looks at its effect. The last test
 * covers the placing of the player's row without a game.
 */
#include "services/ranking/leaderboard_reader.h"
#include "services/ranking/qel_playfab_manager.h"
#include "tests/platform/scripted_server.h"
#include "tests/services/online_game.h"

namespace gh {
namespace {

using nlohmann::json;

constexpr int kWeek = 2975;
constexpr int kNextMonday = 1'800'230'400;

class Ranking : public OnlineGame {
protected:
    static QelPlayfabManager& Client() { return QelPlayfabManager::Instance(); }
    // Also checks that the loading flag is cleared, whether the request succeeded or failed.
    void Submit(int score, bool isSubmitZero = false) {
        Client().SubmitLeaderboard(score, isSubmitZero);
        Settle();
        EXPECT_FALSE(Client().IsLoading);
    }
    void Load() {
        Client().LoadLeaderBoard();
        Settle();
        EXPECT_FALSE(Client().IsLoading);
    }
    // The place that the main screen would pay for now, as it does; -1 for none.
    static int Claim() {
        // Read before the flag is cleared, so a second claim for the same week gives -1.
        const bool isDue = Player().IsRankReset();
        Player().SetIsRankReset(false);
        return isDue ? Game()._LeaderboardData.PreviousRank : -1;
    }
    json OwnEntry() const { return Visitor("player").Ranking()["myRank"]; }
};

TEST_F(Ranking, AScoreCarriesTheMinutesLeft) {
    // Leaves 4590 minutes and 50 seconds, of which the whole minutes count. A week has 10080
    // minutes, so a score of 12 is sent as 12 * 10080 + 4590 = 125550.
    options.world.clock = kNextMonday - 4590 * 60 - 50;
    Boot();
    Submit(0);
    EXPECT_EQ(OwnEntry()["position"], -1);
    Submit(0, true);
    EXPECT_EQ(OwnEntry()["score"], 4590);
    Submit(12);
    EXPECT_EQ(OwnEntry()["score"], 125550);
    EXPECT_EQ(Player().WeeklyRankScore(), 12);
    Submit(2'000'000'000);
    // The packed value would overflow, so it stops at the largest int, while the player's own
    // weekly score stays unpacked.
    EXPECT_EQ(OwnEntry()["score"], std::numeric_limits<int>::max());

    SocialManager::SignOut();
    Submit(13);
    EXPECT_EQ(Player().WeeklyRankScore(), 2'000'000'000);
}

TEST_F(Ranking, TheEndOfAWeekPaysOnce) {
    Boot();
    EXPECT_EQ(Claim(), -1);
    // Written in the packed form, as 99 points, which beats the player's 12. Places count from 0,
    // so the player's is 1.
    Visitor("rival").Submit(99 * 10080, kWeek);
    Submit(12);

    game->Advance(3 * kDay);
    Settle();
    EXPECT_TRUE(Client().IsResetLeaderboard());
    Submit(15);
    // The score sent across the change of week is not kept: the weekly score is 0, not 15.
    EXPECT_EQ(Player().WeeklyRankScore(), 0);
    EXPECT_EQ(Claim(), 1);
    Load();
    EXPECT_EQ(Claim(), -1);
    Boot();
    EXPECT_EQ(Claim(), -1);

    // A week later the host is out of reach, and the place that was paid must not be paid for again.
    Submit(3);
    game->Advance(7 * kDay);
    Settle();
    Faults::Instance().Set(Outside::Backend, Fault::Fail);
    Submit(4);
    EXPECT_EQ(Claim(), -1);
    Boot();
    // Once the host answers again, the week with the score of 3 is paid. The rival sent nothing in
    // it, so the place is 0, the first.
    EXPECT_EQ(Claim(), 0);
}

TEST_F(Ranking, ALoadDoesNotPutTheDefaultNameOverAChosenOne) {
    Boot();
    Game().IsNickNameChangeSucess = false;  // as when the default name could not be sent
    Client().ChangeNickName("Hazel");
    Settle();
    Load();
    EXPECT_EQ(Visitor("player").Login()["displayName"], "Hazel");
}

TEST_F(Ranking, ALateOrBadAnswerChangesNothing) {
    Boot();
    Submit(12);
    ScriptedServer liar;
    UseHost(liar.Url());
    // Each reply is well-formed but for one thing: an old, missing or oversized version, a wrong
    // type, or text that is cut off or no object. None may reset the score of 12 or make a place
    // due.
    for (const std::string result : {
             R"({"isReset": true, "PreviousRank": 0, "Version": 2975})",  // a week that was counted already
             R"({"isReset": true, "PreviousRank": 0})",
             R"({"isReset": true, "PreviousRank": "0", "Version": 3000})",
             R"({"isReset": true, "Version": 99999999999})",
             R"({"isReset": true, "Version": 3000, "rankList": [7]})",
             R"({"isReset": true, "Version": 3000, "NextReset": "soon"})",
             R"({"isReset": true, "Version": 30)",
             "[]",
         }) {
        liar.Set("/backend/ExecuteScript", {200, R"({"data": {"result": )" + result + "}}"});
        // Put up so that the popup count of 0 proves that a bad reply takes the loading popup down
        // too.
        UIManager::Instance().ShowPopup("PopupLoading");
        Load();
        EXPECT_EQ(
            std::tuple(Player().WeeklyRankScore(), Player().WeeklyRankVersion(), Claim(), Popups().size()),
            std::tuple(12, kWeek, -1, 0))
            << result;
    }
}

TEST_F(Ranking, TheResetCountsFromItsWholeHourAndAtMostAWeekAhead) {
    Boot();
    Game().SetUnixTime(kNextMonday + 1800);
    Game()._LeaderboardData.NextReset = kNextMonday + 3599;
    // The reset is cut to its full hour, from 3599 seconds past kNextMonday to kNextMonday itself,
    // which is 1800 seconds before now.
    EXPECT_EQ(Client().GetRemainResetTime(), -1800);
    Game()._LeaderboardData.NextReset = kNextMonday + 8 * kDay;
    EXPECT_EQ(Client().GetRemainResetTime(), 0);
}

TEST(OwnRow, MovesToThePlayersPosition) {
    const auto placed = [](int ownPosition) {
        LeaderboardData ranking{.rankList = {{"a", 9, 0}, {"me", 8, 1}, {"b", 7, 2}, {"c", 6, 3}},
                                .myRank = {8, ownPosition}};
        PlaceOwnRow(ranking, "me");
        std::string rows;
        for (const RankData& row : ranking.rankList)
            rows += fmt::format("{}:{}={} ", row.position, row.name, row.score);
        return rows;
    };
    // The two rows change places and the one between stays: c goes to 1, b keeps 2.
    EXPECT_EQ(placed(3), "0:a=9 1:c=6 2:b=7 3:me=8 ");
    // A row already in place, no position at all and a position past the four rows leave the order
    // alone.
    for (const int position : {1, -1, 4}) EXPECT_EQ(placed(position), "0:a=9 1:me=8 2:b=7 3:c=6 ");
}

}  // namespace
}  // namespace gh
