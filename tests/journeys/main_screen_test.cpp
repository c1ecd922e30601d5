/*
 * Drives the main screen through a running game and compares what the player sees with what the
 * save holds. Tests begin with GoHome, change the player, the clock or the services, often load
 * the scene anew with Reenter or Revisit, and then look at popups, nodes and texts. Gold and stars
 * exist twice, as the true amount and as the displayed one; the arrival and the reward panel bring
 * the second up to the first, and several tests look in between.
 */
#include "core/constants/constant_data.h"
#include "core/ui/rewards/reward_icon.h"
#include "engine/draw/drawables/image.h"
#include "platform/faults.h"
#include "services/account/playfab_manager.h"
#include "services/account/social_manager.h"
#include "services/ranking/qel_playfab_manager.h"
#include "tests/journeys/main_screen_journey.h"

namespace gh {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MainScreen : public MainScreenJourney {
protected:
    // Gives the ids in tree order. Icons that are not shown are in the tree as well, hence the
    // filter. The panel must be in the world when this is called.
    static std::vector<int> RewardsOnShow() {
        std::vector<int> ids;
        for (const Ref<RewardIcon>& icon :
             World::Current().FindNode("RewardPanel")->GetAllInTree<RewardIcon>()) {
            if (icon->IsShown()) ids.push_back(icon->RewardId);
        }
        return ids;
    }

    // A race that ran out a second ago, with so many rivals ahead of the player.
    static void EndRaceBehind(int rivals) {
        Player().SetRaceEvent();
        for (RaceEventInfo& racer : Player().RaceEventInfoList) {
            // The player is Id 0 with 2 points, ids from 1 to `rivals` get 3 and the rest 1: with
            // 4, four racers are ahead, and with 0 the player leads. The clear times are made
            // equal, so that only the points decide.
            racer.Point = racer.Id == 0 ? 2 : racer.Id <= rivals ? 3 : 1;
            racer.ClearTime.assign(racer.ClearTime.size(), kDay);
        }
        Player().RefreshRank();
        Player().RaceEventDisplayPoint = 2;
        Player().SetRaceEventLimitTime(Game().UnixTime() - 1);
    }
};

TEST_F(MainScreen, ThePlayButtonCarriesTheStreakBoxWhileTheStreakLasts) {
    const struct {
        int streak;
        const char* sprite;
    } cases[] = {{3, "streak_3"}, {9, "streak_5"}, {0, nullptr}, {-2, nullptr}};
    const auto box = [] { return World::Current().FindNode("Play")->Find("Streak"); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.streak);
        GoHome(fmt::format(R"({{"ingame_win_streak_num": {}}})", c.streak));
        ASSERT_EQ(box()->IsActive(), c.sprite != nullptr);
        if (c.sprite) EXPECT_EQ(box()->Get<Image>()->sprite.Name(), c.sprite);
    }

    GoHome(R"({"ingame_win_streak_num": 2})");
    Player().SetInGameWinStreakNum(0);
    game->Step();
    EXPECT_FALSE(box()->IsActive());
    Player().SetInGameWinStreakNum(2);
    game->Step();
    EXPECT_FALSE(box()->IsActive()) << "only the next visit shows it again";
}

TEST_F(MainScreen, AWinIsCountedInBeforeTheScreenTakesATouch) {
    SetStage(4, "moves 3; goals red 3; map: . . . . . / . . . . . / . . . . . / y g r b . / r r b g .");
    GoHome();
    const int gold = Player().Gold(), stars = Player().Star();
    Press("StartGame");
    Press("OnClickRetryButton");
    game->UntilScene("PlayScene");
    game->UntilSettled();
    // Brings the red of the upper row down into the last one, which turns from "r r b" into "r r
    // r" and meets the goal of three in a single move.
    game->Swap({2, 1}, CellIndex::Down);
    Press("Footer/Home");
    game->UntilScene("MainScene");
    game->Step(2);

    // The win is already in the player's amounts, while the screen still reads the old gold and
    // takes neither a click nor the back key.
    ASSERT_GT(Player().Gold(), gold);
    ASSERT_EQ(Player().Star(), stars + 1);
    EXPECT_TRUE(Reads(std::to_string(gold)));
    EXPECT_TRUE(IsShown("FlyingStar"));
    EXPECT_FALSE(game->CanClick("StartGame"));
    game->Run("key escape");
    EXPECT_THAT(Popups(), IsEmpty());

    // Stars are counted in before gold: with the first coin in the air the displayed stars are
    // complete, and the displayed gold is still the old amount.
    game->StepUntil([] { return IsShown("Coin0"); }, "the first coin");
    EXPECT_EQ(Player().DisplayStar(), stars + 1);
    EXPECT_EQ(Player().DisplayGold(), gold);
    EXPECT_THAT(Arrive(), IsEmpty());
    EXPECT_TRUE(Reads(std::to_string(Player().Gold())));
    EXPECT_TRUE(game->CanClick("StartGame"));
}

TEST_F(MainScreen, GainedGoldFliesAsUpToTenCoinsThatAddUp) {
    // The coins carry equal whole shares, and the last one also takes the remainder: 100 in six
    // coins is five times 16 and then 20, 1007 in ten is nine times 100 and then 107.
    const std::pair<int, std::vector<int>> kGains[] = {
        {14, {14}},
        {100, {16, 16, 16, 16, 16, 20}},
        {1007, {100, 100, 100, 100, 100, 100, 100, 100, 100, 107}},
    };
    GoHome();
    std::vector<int> landed;
    int shown = Player().DisplayGold();
    // The event brings the new displayed total. Exchanging it for the one before leaves what a
    // single coin added. `shown` runs on from gain to gain, and only `landed` is cleared.
    Player().OnGoldChanged.Add(&game->GetWorld(),
                               [&](int gold) { landed.push_back(gold - std::exchange(shown, gold)); });
    for (const auto& [gain, coins] : kGains) {
        landed.clear();
        Player().SetGold(Player().Gold() + gain);
        Revisit();
        EXPECT_EQ(landed, coins);
    }
}

TEST_F(MainScreen, AnnouncementsAreMetLastOpenedFirstAndOnlyOnce) {
    GoHome();
    game->PatchProfile(R"({"ingame_stage_num": 40, "attendance_day": 20200101})");
    Game().IsTwkPortalShow = false;
    Reenter();
    game->UntilPopup("PopupTwk");
    // Popups lists the open ones from the bottom up, so PopupTwk at the end is on top and is the
    // first to be met.
    EXPECT_THAT(Popups(),
                ElementsAre("PopupContentAlert", "PopupCheerUpPackage", "PopupAttendance", "PopupTwk"));
    for (const char* button : {"BlockBreak", "GoldPass", "Race", "Safebox", "CheerUpPackage"}) {
        EXPECT_TRUE(IsShown(button)) << button;
    }

    // Only the daily gift is put off by hand; the other three must stay away because they have
    // been shown already.
    Player().SetAttendanceDay(99991231);
    EXPECT_THAT(Revisit(), IsEmpty());
}

TEST_F(MainScreen, OfflineNoRaceStartsAndBoughtBoosterTimeWaits) {
    options.platform.isOffline = allowsErrors = true;
    GoHome(R"({"ingame_stage_num": 40, "attendance_day": 20200101, "item_purchase_boost_line_time": 3600})");
    EXPECT_FALSE(Player().IsRaceEventEnabled());
    EXPECT_FALSE(Player().IsBoostLine());
    // The old date stays, so no daily gift was taken while offline.
    EXPECT_EQ(Player().AttendanceDay(), 20200101);
    Press("ShowRankPopup");
    EXPECT_TRUE(Reads("Sign-in failed"));
    Press("OnClickCloseBtn");

    Faults::Instance().SetOffline(false);
    Jump(60);
    Player().SetAttendanceDay(99991231);
    Reenter();
    EXPECT_TRUE(Player().IsRaceEventEnabled());
    // BoostLineTime is the moment at which the boost ends. The bought 3600 seconds count from this
    // arrival, not from the offline one before the jump.
    EXPECT_NEAR(Player().BoostLineTime(), Game().UnixTime() + kHour, 1);
}

TEST_F(MainScreen, AnEndedRacePaysItsPrizeOnceOrSaysThatItWasLost) {
    GoHome(R"({"ingame_stage_num": 40})");
    EndRaceBehind(4);
    EXPECT_THAT(Revisit(), ElementsAre("PopupRaceFinish"));

    // The prize is on show while the arrival counts the same gold in.
    const int gold = Player().Gold();
    EndRaceBehind(0);
    Reenter();
    // The panel opens during the arrival, so the prize is taken first and Arrive sits out what is
    // left.
    Collect();
    EXPECT_THAT(Arrive(), IsEmpty());
    EXPECT_FALSE(IsShown("Race"));
    EXPECT_EQ(Player().Gold(), gold + 150);
    // The panel and the arrival both bring the displayed gold up, so this would differ if the
    // prize were counted in twice.
    EXPECT_EQ(Player().DisplayGold(), Player().Gold());
}

TEST_F(MainScreen, ARankingThatFailsToLoadIsNotOpened) {
    GoHome();
    QelPlayfabManager::Instance().IsFirstLogin = false;
    Faults::Instance().Set(Outside::Backend, Fault::Fail);
    Press("ShowRankPopup");
    game->UntilPopup("PopupAlert");
    EXPECT_THAT(Popups(), ElementsAre("PopupAlert"));
    EXPECT_TRUE(Reads("No connection"));
    Press("OnClickCloseBtn");

    Faults::Instance().Set(Outside::Backend, Fault::None);
    Press("ShowRankPopup");
    game->UntilPopup("PopupRank");
    EXPECT_THAT(Popups(), ElementsAre("PopupRank"));
}

TEST_F(MainScreen, TheRankingButtonSignsInWhoeverIsNot) {
    GoHome();
    SocialManager::SignOut();
    Press("ShowRankPopup");
    game->StepUntil([] { return PlayFabManager::Instance().isSignin && !IsOpen("PopupLoading"); },
                    "the sign-in");
}

TEST_F(MainScreen, LastWeeksWinnerIsPaidTheFirstTierOnce) {
    GoHome();
    QelPlayfabManager::Instance().IsFirstLogin = false;
    QelPlayfabManager::Instance().SubmitLeaderboard(50'000, false);
    game->Step(10);
    const int gold = Player().Gold();
    Jump(7 * kDay);

    Press("ShowRankPopup");
    UntilPrompt();
    EXPECT_TRUE(Reads("Weekly prize"));
    Collect();
    // With the prize taken, the same button now leads to the ranking itself, and the gold has
    // grown by one payment of 400.
    Press("ShowRankPopup");
    game->UntilPopup("PopupRank");
    EXPECT_EQ(Player().Gold(), gold + 400);

    // The host goes on reporting last week's place, to this run and to the next.
    GoHome();
    Press("ShowRankPopup");
    game->UntilPopup("PopupRank");
    EXPECT_EQ(Game()._LeaderboardData.PreviousRank, 0);
    // GoHome has started a new run on the same save; a second payment would make this 800.
    EXPECT_EQ(Player().Gold(), gold + 400);
}

TEST_F(MainScreen, TheRewardPanelSkipsAnEmptyListUnpacksBundlesAndPagesByTwelve) {
    using namespace InGameTable;
    GoHome();
    const int gold = Player().Gold();
    // The panel presents what the player already owns: the true gold rises here, and the displayed
    // gold follows only when the panel is done.
    Player().SetGold(gold + 120);
    Game().Rewards.emplace();
    // The bundles 5026 and 5025 do not appear under their own ids: their contents do, after the
    // loose hammer. Only the first reward names the race as its source, and the heading follows
    // it.
    Game().Rewards.push({{5026, 1, RewardSource::Race}, {Hammer, 1}, {5025, 1}});
    Game().Rewards.emplace(14, RewardInfo{Glove, 1, RewardSource::Rank});

    Press("GetReward");  // too early
    UntilPrompt();
    EXPECT_TRUE(Reads("Woodland Race"));
    EXPECT_THAT(RewardsOnShow(), ElementsAre(Hammer, Gold, Missile, Bomb, Gold, Missile));
    EXPECT_EQ(Player().DisplayGold(), gold);
    // The fourteen gloves fill one page of twelve and a second of two; each key turns one page.
    for (const auto& [key, count] : {std::pair{"key space", 12}, {"key return", 2}}) {
        game->Run(key);
        UntilPrompt();
        EXPECT_TRUE(Reads("Weekly prize"));
        EXPECT_EQ(RewardsOnShow(), std::vector(count, Glove));
    }
    Collect();
    EXPECT_EQ(Player().DisplayGold(), gold + 120);
    // The gloves were shown but never given, as showing a reward does not grant it.
    EXPECT_EQ(Player().ItemGlove(), 0);
}

TEST_F(MainScreen, AnIdleNewcomerGetsOneNudgeUntilTheNextPress) {
    const struct {
        const char* profile;
        const char* nudged;
    } kPlayers[] = {
        {R"({"star": 9})", "Decorate"}, {R"({"star": 0})", "Play"}, {R"({"ingame_stage_num": 21})", ""}};
    const auto nudged = [] {
        // The nudge hangs below the button that it points at, so its parent's name tells which
        // one. An empty name means that there is no nudge.
        const Ref<Node> nudge = World::Current().FindNode("Nudge");
        return nudge ? nudge->Parent()->Name() : "";
    };
    GoHome();
    for (const auto& player : kPlayers) {
        // The patches add up: the third player still has the second one's zero stars, so it is the
        // stage number 21 that keeps the nudge away.
        game->PatchProfile(player.profile);
        Revisit();
        // After 240 idle steps it is too early for a nudge, and 1200 steps later it is there.
        game->Step(4 * 60);
        EXPECT_EQ(nudged(), "");
        game->Step(20 * 60);
        EXPECT_EQ(nudged(), player.nudged);
        Press("ShowShop");
        game->Step(10 * 60);
        EXPECT_EQ(nudged(), "");
    }
}

TEST_F(MainScreen, TheBackKeyLeavesTheEditModeBeforeItAsksToQuit) {
    GoHome(R"({"housing_scenario_open_index": 0})");
    Press("BtnShowHousingEdit");
    game->Step(30);
    EXPECT_FALSE(game->CanClick("StartGame") || game->CanClick("ShowShop"));
    EXPECT_FALSE(Game().IsInappPopupAble);

    game->Run("key escape");
    game->Step(30);
    EXPECT_TRUE(game->CanClick("StartGame"));
    EXPECT_TRUE(Game().IsInappPopupAble);
    game->Run("key escape");
    EXPECT_THAT(Popups(), ElementsAre("PopupQuitApplication"));
}

TEST_F(MainScreen, HelpLeadsOnToTheStageExceptFromTheStreakPage) {
    GoHome(R"({"housing_scenario_open_index": 0})");
    Press("BtnShowHousingEdit");
    Press("StarCounter");
    EXPECT_TRUE(Reads("Stars"));
    Press("OnClickContinueBtn");
    EXPECT_THAT(Popups(), ElementsAre("PopupRetry"));

    UIManager::Instance().ShowPopup("PopupHelp", false, 6);
    game->Step(30);
    EXPECT_TRUE(Reads("Got it!"));
    Press("OnClickContinueBtn");
    // This is the PopupRetry left open above; the streak page has closed without adding another.
    EXPECT_THAT(Popups(), ElementsAre("PopupRetry"));

    Press("OnClickRetryButton");
    game->UntilScene("PlayScene");
    EXPECT_TRUE(Game().IsInappPopupAble) << "the edit mode went with the scene";
}

}  // namespace
}  // namespace gh
