/*
 * Follows a stage from its last move through the popups for winning, losing, continuing and
 * retrying, and checks what the player is paid, charged and told. Arrive writes two identical
 * boards, starts the game and patches the profile; one swap then wins or loses, depending on the
 * goals. Some tests call the reward rules directly instead of playing. Rewards, options and the
 * account are read from the fixture at the start, so a test changes them before Arrive. The
 * signed-in fixture adds a host of its own and compares its cloud records before and after a step.
 */
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "core/constants/constant_data.h"
#include "engine/text/text.h"
#include "play/popups/rules/stage_rewards.h"
#include "play/qel_stage_manager.h"
#include "server/host.h"
#include "services/admob_manager.h"
#include "services/ranking/qel_playfab_manager.h"
#include "tests/journeys/stage_journey.h"
#include "tests/server/wire_client.h"
#include "tests/support/game_host.h"
#include "turn/qel_stage.h"

namespace gh {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

// Past every unlock, and with no tutorial of its own.
constexpr int kStage = 35;
// One MatchThreeReds meets this goal.
constexpr std::string_view kEasyGoal = "red 3";
// The same match meets the red goal but not the blue one, so with a single move the stage is lost.
constexpr std::string_view kHopelessGoals = "red 3, blue 900";

// Stage numbers in the profile and in these tests count from 0, whereas the files and the screen
// count from 1: kStage is shown as "Level 36".
class StagePopups : public StageJourney {
protected:
    // Eight pairs of id and amount. As the first test shows, they pay 70 gold, 2 stars, 1 gold
    // pass key, 20 block break hearts, 4 medals, 6 cross lines and 7 bombs; the last, with -1,
    // pays nothing.
    StagePopups() { SetRewards("10000,70,10001,2,10002,1,10003,20,10004,4,1001,6,2001,7,1000,-1"); }

    // Makes every stage a hard one with these eight slots.
    void SetRewards(std::string_view slots) const { SetStageTable(1, slots); }

    // Makes that stage and the next one a board on which MatchThreeReds works, and starts it.
    void Arrive(std::string_view goals, std::string_view profile = "{}", int moves = 1, int stage = kStage) {
        // The bottom rows put a red at (2, 1) above the gap in "r r b g", so one swap down
        // completes three reds. The row of dots is passed as an argument because it repeats five
        // times.
        const std::string source = fmt::format(
            "moves {0}; goals {1}; map: {2} / {2} / {2} / {2} / {2} / "
            "y g r b . . . / r r b g . . .",
            moves, goals, ". . . . . . .");
        // SetStage counts from 1, so stage 35 becomes files 36 and 37. The second lets a test go
        // on playing after a win.
        for (const int number : {stage + 1, stage + 2}) SetStage(number, source);
        // Nothing here closes a running game or clears its data. A test that arrives a second time
        // calls Quit and empties the folder first.
        Start();
        game->UntilScene("PlayScene");
        // Medals are held back while the ranking loads, so a test that went on earlier could read
        // a score that has not been added yet.
        game->StepUntil([] { return !QelPlayfabManager::Instance().IsLoading; }, "the ranking");
        // The stage is patched first and the test's own profile second, so the latter can override
        // it.
        game->PatchProfile(fmt::format(R"({{"ingame_stage_num": {}}})", stage));
        game->PatchProfile(profile);
        // The scene is loaded again because the first one was built from the profile before it was
        // patched.
        game->Run("scene PlayScene");
        game->UntilSettled();
    }

    // The fragment has no outer braces, so a caller can wrap it alone or add more fields. The
    // three events end 9000 seconds after the test clock's starting time.
    std::string RunningEvents() {
        const std::int64_t end = options.world.clock + 9000;
        return fmt::format(
            R"("block_break_index": 1, "block_break_limit_time": {0}, "goldpass_limit_time": {0},
                              "safebox_limit_time": {0})",
            end);
    }

    void MatchThreeReds() { Do("swap 2 1 down"); }
    void Answer(std::string_view button) { Do(fmt::format("click {}", button)); }
    void Back() { Do("key escape"); }
    static GameManager& Game() { return GameManager::Instance(); }
    bool IsShown(std::string_view path) {
        // Looks inside the topmost popup, so at least one must be open and the path must exist in
        // it. A node under a hidden parent counts as not shown.
        return game->GetWorld().FindNode(Popups().back())->Find(path)->IsActiveInTree();
    }
};

TEST_F(StagePopups, AWinPaysEachRewardOnceAndLeadsToTheNextStage) {
    Arrive(kEasyGoal, "{" + RunningEvents() + R"(, "firebase_playcount": 9})", 3);
    // The swap is sent without waiting for the game to settle, so that PopupClear can be caught
    // and the destroyed reds read before the next stage replaces this one.
    game->Swap({2, 1}, CellIndex::Down);
    game->UntilPopup("PopupClear");
    const int hearts = Stage().RedBlockDestroyNum();
    Back();

    EXPECT_THAT(Popups(), ElementsAre("PopupEnd"));
    EXPECT_THAT(game->Texts(), IsSupersetOf({"Level 36", "1/5"}));
    // Next and then Exit are pressed with no settling in between, and the stage must still be paid
    // for once.
    game->Click("OnClickNextButton");
    game->Click("OnClickExitButton");
    game->UntilSettled();
    EXPECT_THAT(game->Texts(), IsSupersetOf({"Level 37", "Hard level", "3", "+70", "X2", "X4", "+20"}));
    game->Run("key space");
    game->UntilSettled();
    EXPECT_EQ(Game().InGameStageNum, kStage + 1);
    EXPECT_EQ(Game().StageWinningStreakNum, 1);
    EXPECT_EQ(TimesReported(R"("StageSuccess":"36")"), 2);
    EXPECT_EQ(TimesReported(R"("Play10")"), 2);
    EXPECT_EQ(TimesReported(R"("Play20")"), 0);

    // A new player has 4000 gold, and the slot adds 70. Paying twice would show as 4140.
    EXPECT_EQ(Player().Gold(), 4070);
    EXPECT_EQ(Player().SafeboxGold(), 70 * Game().LevelDesignSettings().SafeBoxMulti());
    EXPECT_EQ(Player().Star(), SavedProfile{}._star + 2);
    EXPECT_EQ(Player().GoldPassKeyCount(), 1);
    // The slot's 20 hearts come on top of one for each red block destroyed, which is why that
    // number was kept.
    EXPECT_EQ(Player().BlockBreakMissionCount(), 20 + hearts);
    EXPECT_EQ(Player().WeeklyRankScore(), 4);
    EXPECT_EQ(Player().ItemCrossLine(), 6);
    EXPECT_EQ(Player().BoostBomb(), 7);
    EXPECT_EQ(Player().ItemHammer(), 0);
}

TEST_F(StagePopups, TheMedalScoreWaitsForTheRankingBeyondThePopupAndTheScene) {
    Arrive(kEasyGoal, R"({"goldpass_enabled": true})");
    // Set after Arrive, which itself waits for the ranking to finish loading.
    QelPlayfabManager::Instance().IsLoading = true;
    MatchThreeReds();
    game->Click("OnClickExitButton");
    game->UntilScene("MainScene");
    EXPECT_EQ(Player().WeeklyRankScore(), 0);

    // The ranking brings a score of 30 only now. The win's 4 medals, doubled to 8 by the gold
    // pass, must be added to it, not overwrite it or be overwritten: 30 + 8 = 38.
    Player().SetWeeklyRankScore(30);
    QelPlayfabManager::Instance().IsLoading = false;
    game->Step(60);
    EXPECT_EQ(Player().WeeklyRankScore(), 38);
}

TEST_F(StagePopups, OfflineAWinPaysNothingForTheLiveEvents) {
    // The option has to be set before Arrive starts the game. Gold is still paid, but keys, hearts
    // and medals are not.
    options.platform.isOffline = true;
    allowsErrors = true;
    Arrive(kEasyGoal, "{" + RunningEvents() + "}");
    MatchThreeReds();
    EXPECT_EQ(Player().Gold(), 4070);
    EXPECT_EQ(Player().GoldPassKeyCount() + Player().BlockBreakMissionCount() + Player().WeeklyRankScore(),
              0);
}

TEST_F(StagePopups, TheStreakDoublesKeysAndThenHeartsAndGrowsWithEachWin) {
    Arrive(kEasyGoal, "{" + RunningEvents() + "}");
    const struct {
        // The 5 passed to GrantStageClear is the number of red blocks: 20 + 5 = 25 hearts. A
        // streak of 4 doubles the key, and a streak of 5 doubles the hearts to 50 as well. A run
        // of losses, here -3, goes to 1 on a win rather than to -2.
        int streak, keys, hearts, next;
    } cases[] = {{-3, 1, 25, 1}, {0, 1, 25, 1}, {3, 1, 25, 4}, {4, 2, 25, 5}, {5, 2, 50, 6}};
    for (const auto& [streak, keys, hearts, next] : cases) {
        SCOPED_TRACE(streak);
        // Both counts are cleared for each case, because the grants would otherwise add up.
        Player().SetGoldPassKeyCount(0);
        Player().SetBlockBreakMissionCount(0);
        Game().StageWinningStreakNum = streak;
        GrantStageClear(5);
        EXPECT_EQ(Player().GoldPassKeyCount(), keys);
        EXPECT_EQ(Player().BlockBreakMissionCount(), hearts);
        EXPECT_EQ(Player().InGameWinStreakNum(), next);
        // The first grant moves the player from 35 to 36. The other four are for the same stage
        // again and must leave it there.
        EXPECT_EQ(Player().InGameStageNum(), kStage + 1) << "only the player's next stage moves them on";
    }
}

TEST_F(StagePopups, EachPassThroughTheLoopPaysOneMedalMoreUpToTen) {
    overlay.Write("Data/LoopStage.csv", "header\nheader\n1,36,0,8,15\n");
    Arrive(kEasyGoal);
    // The stage table has 150 rows, numbered 0 to 149, so 149 still pays its own 4. From 150 on
    // the single loop row is passed once per stage: 8, then 9, and 155, which would come to 13,
    // stops at 10.
    for (const auto& [stage, medals] : {std::pair{149, 4}, {150, 8}, {151, 9}, {155, 10}}) {
        Player().SetInGameStageNum(stage);
        EXPECT_EQ(StageMedals(4), medals) << stage;
    }
}

TEST_F(StagePopups, ALossCostsAtMostThreeThingsAndMayMissAReward) {
    using enum ContinueType;
    Arrive(kEasyGoal);
    // With no event running, only the medals and the gold are at stake.
    EXPECT_THAT(LossList(9), ElementsAre(ContinueInfo{Rank, 4}, ContinueInfo{Gold, 70}));
    EXPECT_FALSE(RewardWithinReach(900));

    // The running events come before gold in the list, and as it holds three entries at most, the
    // gold drops out. Hearts are 20 + 9 = 29, and the pass doubles the medals to 8.
    game->PatchProfile("{" + RunningEvents() + R"(, "goldpass_enabled": true})");
    EXPECT_THAT(LossList(9),
                ElementsAre(ContinueInfo{BlockBreak, 29}, ContinueInfo{Rank, 8}, ContinueInfo{GoldPass, 1}));
    const int hearts = Game().GetBlockBreakMissionData(1).count;
    // Exactly the mission's count is not yet enough to name its reward; one more is.
    EXPECT_FALSE(RewardWithinReach(hearts));
    EXPECT_EQ(RewardWithinReach(hearts + 1).value().reward, Game().GetBlockBreakMissionData(1).Reward);

    // The streak takes first place and is listed as 5 although it is 7, which pushes the gold pass
    // key off the end of the list.
    Game().StageWinningStreakNum = 7;
    EXPECT_THAT(LossList(9), ElementsAre(ContinueInfo{WinningStreak, 5}, ContinueInfo{BlockBreak, 38},
                                         ContinueInfo{Rank, 8}));
    // Two keys short of the tier, which is what one win brings once the streak has doubled its
    // key. The enabled pass makes the special reward the one on offer.
    Player().SetGoldPassKeyCount(Game().GetGoldPassData(1).Value - 2);
    EXPECT_EQ(RewardWithinReach(0).value().reward, Game().GetGoldPassData(1).SpecReward);
}

TEST_F(StagePopups, EachContinueCostsMoreAndAPoorPlayerIsSentToTheShop) {
    Arrive(kHopelessGoals, R"({"gold": 1600})");
    const std::vector<int> prices = Game().LevelDesignSettings().MoveMorePrice();
    // Enough for the first continue but one coin short of the second, so the first leaves
    // prices[1] - 1.
    Player().SetGold(prices[0] + prices[1] - 1);
    MatchThreeReds();
    EXPECT_THAT(game->Texts(), IsSupersetOf({std::string("Out of moves!"), std::to_string(prices[0])}));
    Back();
    Answer("OnClickMoveMoreButton");
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_EQ(Stage().MoveRetain(), 5);
    EXPECT_EQ(Player().Gold(), prices[1] - 1);

    // Calls up the end of the moves directly, without playing the five bought moves away.
    game->Run("popup PopupMoveEnd 0 0");
    game->UntilSettled();
    game->Click("OnClickMoveMoreButton");
    EXPECT_THAT(Popups(), ElementsAre("PopupMoveMore", "PopupShop"));
    // Exactly the price must be enough, and it must leave nothing.
    Player().SetGold(prices[1]);
    Back();
    Answer("OnClickMoveMoreButton");
    EXPECT_EQ(Player().Gold(), 0);
    EXPECT_EQ(Stage().MoveRetain(), 5);
}

TEST_F(StagePopups, ALossEndsTheStreakAndARetryPlaysTheStageAgain) {
    Arrive(kHopelessGoals, "{" + RunningEvents() + R"(, "goldpass_key_count": 1})");
    // Set after the start, so that no streak specials land on the board.
    Game().StageWinningStreakNum = 3;
    // Three backs lead through the loss: the end of the moves, the list of what would be lost, and
    // the reward nearly reached.
    MatchThreeReds();
    Back();
    EXPECT_THAT(game->Texts(), Contains("If you give up, you will lose these!"));
    Back();
    EXPECT_THAT(game->Texts(), Contains("You are so close to your next reward!"));
    // Neither key is followed by settling, so the second arrives while the gauge is still filling
    // and must not press a button.
    game->Run("key escape");
    game->Run("key return");
    EXPECT_THAT(Popups(), ElementsAre("PopupRetry")) << "the buttons wait for the gauge";
    game->UntilSettled();
    EXPECT_THAT(game->Texts(), IsSupersetOf({"Level 36", "0/5"}));
    EXPECT_EQ(
        game->GetWorld().FindNode("PopupRetry")->Find("Panel/Paper/FailHeading")->Get<Text>()->GetText(),
        "Goal");
    EXPECT_TRUE(IsShown("Panel/Paper/Goals/Goal0/Met"));
    EXPECT_TRUE(IsShown("Panel/Paper/Goals/Goal1/Failed"));
    // The first loss breaks a winning streak to 0. Further losses count downwards, to -1 and -2 in
    // the loop below.
    EXPECT_EQ(Player().InGameWinStreakNum(), 0);

    for (const int streak : {-1, -2}) {
        Answer("OnClickRetryButton");
        // The goals are whole again, so the retry started the stage anew and did not carry the
        // three reds over.
        EXPECT_THAT(Stage().MissionRetainValues(), ElementsAre(3, 900));
        MatchThreeReds();
        while (IsOpen("PopupMoveMore")) Answer("OnClickExitButton");
        EXPECT_EQ(Player().InGameWinStreakNum(), streak);
    }
    game->Click("OnClickExitButton");
    game->UntilScene("MainScene");
    EXPECT_EQ(Player().InGameStageNum(), kStage);
    // Losing three times costs no gold, since no continue was bought.
    EXPECT_EQ(Player().Gold(), 4000);
}

TEST_F(StagePopups, BoostersAreChosenBoughtOrRunOnTheClock) {
    Arrive(kHopelessGoals,
           fmt::format(R"({{"item_boost_line": 1500, "item_boost_color": 2, "goldpass_enabled": true,
                                           "item_boost_color_time": {}}})",
                       options.world.clock + 600));
    game->Run("popup PopupRetry 1 0");
    game->UntilSettled();
    EXPECT_THAT(game->Texts(), IsSupersetOf({"900", "999"}));
    // A second press takes a choice back, so the line booster ends up off and the colour booster
    // on.
    for (const char* booster : {"Line", "Line", "Colour"}) Answer(booster);
    EXPECT_THAT(Game().StageBoostItem, ElementsAre(false, false, true));

    Answer("Line");
    // There is no bomb in stock, so the press leads to the purchase. With the gold pass it brings
    // four for the price of three.
    Answer("Bomb");
    EXPECT_THAT(game->Texts(), IsSupersetOf({"Bomb", "X4"}));
    Answer("OnClickMoveMoreButton");
    EXPECT_EQ(Player().Gold(), 4000 - 3 * Player().GetItemPrice(InGameTable::Bomb));
    EXPECT_EQ(TimesReported(R"("BuyBoosterStageNo2":"35")"), 1);
    // One second beyond the 600 the free use was given, so the display has run down to zero.
    game->Advance(601);
    game->Step(30);
    EXPECT_THAT(game->Texts(), Contains("00:00")) << "the countdown goes on after the purchase";

    Answer("OnClickRetryButton");
    EXPECT_EQ(Stage().GetBlockTypesNum(QelGOType::Transverse) + Stage().GetBlockTypesNum(QelGOType::Length),
              1);
    EXPECT_EQ(Stage().GetBlockTypesNum(QelGOType::Bomb), 1);
    EXPECT_EQ(Stage().GetBlockTypesNum(QelGOType::Rainbow), 1);
    // One line and one bomb are used up: 1500 becomes 1499 and 4 becomes 3. The colour booster
    // keeps its 2, because it was chosen while its time was running, even though that time is over
    // by the retry.
    EXPECT_THAT((std::array{Player().BoostLine(), Player().BoostBomb(), Player().BoostColor()}),
                ElementsAre(1499, 3, 2));
}

TEST_F(StagePopups, TheFirstBoosterIsTaughtOnce) {
    // Stage 4, with no tutorial seen yet. The win leads on to the next stage's popup, where the
    // lesson is given.
    Arrive(kEasyGoal, R"({"ingame_tutorial": 0})", 1, 4);
    Player().SetBoostLine(3);
    MatchThreeReds();
    Answer("OnClickNextButton");
    // Until the line booster is chosen, the lesson blocks both the start and the other boosters.
    EXPECT_FALSE(game->CanClick("OnClickRetryButton"));
    EXPECT_FALSE(game->CanClick("Bomb"));
    Answer("Line");
    EXPECT_TRUE(game->CanClick("OnClickRetryButton"));
    EXPECT_THAT(Game().StageBoostItem, ElementsAre(true, false, false));
    game->Run("popup PopupRetry 1 1");
    EXPECT_FALSE(game->CanClick("OnClickBackgroundImage"));
}

TEST_F(StagePopups, ABoughtItemIsReadyToUse) {
    Arrive(kHopelessGoals);
    Answer("Item0/Button");
    Answer("OnClickMoveMoreButton");
    // Without the gold pass a purchase brings three.
    EXPECT_EQ(Player().ItemHammer(), 3);
    EXPECT_EQ(TimesReported(R"("BuyItemStageNo1":"35")"), 1);
    // The tap needs no new selection: the bought hammer is already in hand, so one of the three is
    // used.
    game->TapCell({5, 5});
    game->UntilSettled();
    EXPECT_EQ(Player().ItemHammer(), 2);
}

TEST_F(StagePopups, TheBackKeyAsksBeforeLeaving) {
    Arrive(kHopelessGoals);
    Back();
    // With no events running, the player stands to lose the 4 medals and the 70 gold, the same two
    // entries as in the loss list.
    EXPECT_THAT(game->Texts(), IsSupersetOf({"Leave the level?", "X4", "X70"}));
    // A second back closes the question and play goes on; leaving takes the button, and then the
    // back key on PopupRetry.
    Back();
    EXPECT_THAT(Popups(), IsEmpty());
    Back();
    Answer("OnClickEndButton");
    EXPECT_THAT(Popups(), ElementsAre("PopupRetry"));
    game->Run("key escape");
    game->UntilScene("MainScene");
}

TEST_F(StagePopups, WithNothingToLoseTheBackKeyLeavesAtOnce) {
    // Replaces the constructor's table before the start. A star is the only thing paid, and it
    // does not count as a loss, so there is nothing to ask about.
    SetRewards("10001,1,10000,-1,10004,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1");
    Arrive(kHopelessGoals);
    game->Run("key escape");
    game->UntilScene("MainScene");
}

TEST_F(StagePopups, TheLevelTestPlaysStageAfterStageInPlaceAndPaysNothing) {
    const std::string path = "Data/LevelDesignSetting.json";
    auto tuning = nlohmann::json::parse(ReadWholeFile(Resources::DefaultFolder() / path).value());
    tuning["InGameProperties"]["_isUseMainScene"] = false;
    overlay.Write(path, tuning.dump());
    Arrive(kEasyGoal);
    // In this mode the stage comes from StageNum instead of the profile, so both the number and
    // the board are set by hand.
    Game().StageNum = kStage;
    QelStageManager::Instance().LoadStage(kStage);
    game->UntilSettled();

    MatchThreeReds();
    Answer("OnClickExitButton");
    // The level test moves its own number on from 35 to 36, while the profile's stage and gold
    // stay as they were.
    EXPECT_EQ(Game().StageNum, kStage + 1);
    MatchThreeReds();
    EXPECT_THAT(game->Texts(), Contains("Level 37"));
    EXPECT_EQ(Player().Gold(), 4000);
    EXPECT_EQ(Player().InGameStageNum(), kStage);
}

TEST_F(StagePopups, AnAdvertFollowsEverySoManyWinsExceptForABuyer) {
    Arrive(kEasyGoal);
    int adverts = 0;
    AdmobManager& ads = AdmobManager::Instance();
    // The counter is never reset, so the one case that shows an advert has to stay last in the
    // list.
    ads.OnInterAdFullScreenContentOpened.Add(&ads, [&adverts] { ++adverts; });
    const int cycle = Game().LevelDesignSettings().ADCycle();
    // The first stage past kStage at which an advert falls due. With a cycle of 5 this would be
    // (35 / 5 + 1) * 5 + 1 = 41.
    const int due = (kStage / cycle + 1) * cycle + 1;
    const struct {
        int wonStage;
        bool isBuyer;
        int adverts;
    } cases[] = {{cycle + 1, false, 0}, {due - 1, false, 0}, {due, true, 0}, {due, false, 1}};
    for (const auto& c : cases) {
        Player().SetInGameStageNum(c.wonStage);
        Player().SetIsPurchased(c.isBuyer);
        // The previous case leaves its popups open, and they would lie under the new PopupEnd.
        UIManager::Instance().CloseAllPopup();
        game->Run("popup PopupEnd 0 0");
        game->UntilSettled();
        game->Click("OnClickNextButton");
        game->Step(5);
        EXPECT_EQ(adverts, c.adverts) << c.wonStage;
    }
}

TEST_F(StagePopups, TheMenuSwitchesTheSoundOnceItHasOpened) {
    Arrive(kHopelessGoals);
    game->Click("ShowInGameSettingPopup");
    // This button also closes the menu. Pressed before the menu has finished opening, it must do
    // nothing; at the end of the test the same press does close it.
    game->Click("OnClickSettingButon");
    game->UntilSettled();
    EXPECT_THAT(Popups(), ElementsAre("PopupInGameSetting"));
    Answer("OnClickBGMButton");
    EXPECT_FALSE(Player().IsBgm());
    EXPECT_TRUE(Player().IsEft());
    Answer("OnClickEffectButton");
    EXPECT_TRUE(IsShown("Menu/Sound/Off"));

    Answer("OnClickExitButton");
    // Exit asks first, and Stay returns to the menu without leaving the stage.
    Answer("Stay");
    Answer("OnClickSettingButon");
    EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(StagePopups, TheTenthWinAsksForAReviewWhichKeepsTheKeysToItself) {
    // Stage 9 counts from 0, so this is the tenth win.
    Arrive(kEasyGoal, R"({"ingame_tutorial": 99})", 1, 9);
    MatchThreeReds();
    game->Step(2);
    // The space bar would otherwise press a button of PopupEnd, so both popups still being open
    // shows that the key was kept from it.
    game->Run("key space");
    game->Step(60);
    EXPECT_THAT(Popups(), ElementsAre("PopupEnd", "PopupReview"));
    EXPECT_EQ(TimesReported(R"("Lv10")"), 2);
    Back();

    Answer("ShowGoldPassDesc");
    EXPECT_THAT(game->Texts(), Contains("Keep going!"));
    Back();
    EXPECT_THAT(game->Texts(), Not(Contains("Keep going!")));
    game->Run("key escape");
    game->UntilScene("MainScene");
}

TEST_F(StagePopups, TheResultTellsOfAGoldPassTierOrABlockBreakMissionWithinReach) {
    constexpr std::string_view kQuiet = "Keep going!";
    // {0} is a while ahead, {1} a moment ago.
    const struct {
        // Each case gives part of a profile, then the texts expected from the gold pass and from
        // the block break mission.
        const char *events, *pass, *hearts;
    } cases[] = {
        // One key and a few hearts are what the win brings.
        {R"("goldpass_limit_time": {0}, "goldpass_key_count": 1, "block_break_index": 1,
            "block_break_limit_time": {0}, "block_break_count": 39)",
         "Reward ready!", "Reward ready!"},
        {R"("goldpass_limit_time": {0}, "block_break_index": 1, "block_break_limit_time": {0})",
         "Keep going!", "Keep going!"},
        // A season that is over pays no tier, and a mission that ended long ago may start again.
        {R"("goldpass_key_count": 50, "block_break_index": 1, "block_break_limit_time": 1)", "Keep going!",
         "New event!"},
        // One that has only just ended may not.
        {R"("block_break_index": 3, "block_break_limit_time": {1})", "Keep going!", "Keep going!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.events);
        Quit();
        std::filesystem::remove_all(data.Path());
        // The clock is read again for each case, since the times in its profile are relative to
        // it.
        const std::int64_t now = options.world.clock;
        // The race has just been run, and so stays quiet.
        Arrive(kEasyGoal, fmt::format(R"({{"race_event_start_stage": {}, {}}})", kStage,
                                      fmt::format(fmt::runtime(c.events), now + 9000, now - 10)));
        MatchThreeReds();
        ASSERT_THAT(Popups(), ElementsAre("PopupEnd"));
        Answer("ShowGoldPassDesc");
        EXPECT_THAT(game->Texts(), Contains(c.pass));
        Back();
        Answer("ShowBlockBreakDesc");
        EXPECT_THAT(game->Texts(), Contains(c.hearts));
        Back();
        // The news mark on the home button stands for both descriptions: it is shown as soon as
        // one of them says more than the quiet text.
        EXPECT_EQ(IsShown("Panel/Footer/Home/News"), c.pass != kQuiet || c.hearts != kQuiet);
    }
}

TEST_F(StagePopups, EntriesRetriesAndContinuesAreReportedWithTheirStage) {
    // The scene that a new player starts in has already loaded this stage once.
    Arrive(kHopelessGoals, R"({"gold": 9000})");
    const auto reported = [&] {
        // The counts grow over the whole test. In order they are the stage loads, the screen
        // views, the first activity on the stage and the continues.
        return std::array{TimesReported(R"("StageNo":"36")"), TimesReported(R"("StageNo":"35")"),
                          TimesReported(R"("StageActivityNo":"35")"),
                          TimesReported(R"("ContinueStageNo":"35")")};
    };
    using Counts = std::array<int, 4>;
    // Arrive loads the play scene a second time after patching the profile, which brings the loads
    // to two and the screen views of this stage to one.
    EXPECT_EQ(reported(), (Counts{2, 1, 1, 0}));
    MatchThreeReds();
    Back();
    Answer("OnClickMoveMoreButton");
    EXPECT_EQ(reported(), (Counts{2, 1, 1, 1}));

    game->Run("popup PopupMoveEnd 0 0");
    game->UntilSettled();
    while (IsOpen("PopupMoveMore")) Answer("OnClickExitButton");
    Answer("OnClickRetryButton");
    // The retry loads the stage again without entering the scene, so only the first count rises.
    // Loading the scene below raises the first two.
    EXPECT_EQ(reported(), (Counts{3, 1, 1, 1})) << "a retry keeps the screen";
    game->Run("scene PlayScene");
    game->UntilSettled();
    EXPECT_EQ(reported(), (Counts{4, 2, 1, 1})) << "the stage's first activity is reported once";
}

// The same, signed in to an account on a host of its own.
class StagePopupsSignedIn : public StagePopups {
protected:
    // The body runs after the members are built, so the host is already there to give its address,
    // and the game has not started yet.
    StagePopupsSignedIn() { options.platform.servicesUrl = host.Url(); }
    // The game has to stop while the host still exists. The members are destroyed right after this
    // body, and the base class only after them.
    ~StagePopupsSignedIn() override { Quit(); }

    nlohmann::json CloudCopy() const { return WireClient(host.Url(), options.platform.account).CloudCopy(); }
    // The records that the host holds anew since `before`.
    std::vector<std::string> UploadedSince(const nlohmann::json& before) {
        // Half a minute's worth of frames is not needed; thirty steps give the game the chance to
        // send its records before they are compared.
        game->Step(30);
        return WireClient::ChangedRecords(before, CloudCopy());
    }

    // Declared before the host, which keeps its data there, so the folder is created first and
    // removed last.
    TemporaryFolder hostData;
    server::Host host{GameHostOptions(hostData.Path(), game, options)};
};

TEST_F(StagePopupsSignedIn, AWinAContinueAndARetryEachUploadWhatTheyChanged) {
    Arrive(kEasyGoal);
    // The copy is taken again before each action, so every comparison covers the changes since the
    // last one alone.
    nlohmann::json before = CloudCopy();
    MatchThreeReds();
    EXPECT_THAT(UploadedSince(before), ElementsAre("items", "others"));

    // A new player, whom the start-up takes straight to a stage.
    Quit();
    std::filesystem::remove_all(data.Path());
    // A new account keeps the first player's cloud records out of the second half.
    options.platform.account = "loser";
    Arrive(kHopelessGoals, R"({"gold": 0})");
    before = CloudCopy();
    MatchThreeReds();
    Back();
    // Too poor, and sent to the shop.
    Answer("OnClickMoveMoreButton");
    EXPECT_THAT(Popups(), ElementsAre("PopupMoveMore", "PopupShop"));
    EXPECT_THAT(UploadedSince(before), ElementsAre("items"));
    Back();
    // The gold is set before the copy is taken and not after it, so the difference belongs to the
    // continue.
    Player().SetGold(9000);
    before = CloudCopy();
    Answer("OnClickMoveMoreButton");
    EXPECT_EQ(Stage().MoveRetain(), 5);
    EXPECT_THAT(UploadedSince(before), ElementsAre("items"));

    before = CloudCopy();
    game->Run("popup PopupMoveEnd 0 0");
    game->UntilSettled();
    while (IsOpen("PopupMoveMore")) Answer("OnClickExitButton");
    ASSERT_THAT(Popups(), ElementsAre("PopupRetry"));
    EXPECT_THAT(UploadedSince(before), ElementsAre("items", "others"));
}

}  // namespace
}  // namespace gh
