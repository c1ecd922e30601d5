/*
 * Runs the player profile's rules in a test world and checks the balances, deadlines and ranks
 * that come out. The fixture is both the test case and the world, so each test begins with a new
 * one. A typical test first replaces a table or a tuning value, then calls setters and rewards on
 * the player, and skips time to reach either side of a limit. Expected numbers therefore follow
 * from the few cells written in the test and from the starting profile, such as its 4000 gold.
 */
#include <gmock/gmock.h>

#include "core/constants/constant_data.h"
#include "engine/audio/audio_player.h"
#include "platform/device/files.h"
#include "tests/core/core_world.h"

namespace gh {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kLargest = std::numeric_limits<int>::max();

struct Profile : testing::Test, CoreWorld {
    static int Now() { return Game().UnixTime(); }
    void Wait(double seconds) { GetWorld().SkipTime(seconds); }

    // Builds one table row of an id, twelve pairs and a closing 1. Missing pairs become -1,0, so
    // Bundle(5001, {{10000, 500}}) has one real reward and eleven blanks; pairs beyond the twelfth
    // would be dropped.
    static std::string Bundle(int id, std::vector<std::pair<int, int>> rewards) {
        rewards.resize(12, {-1, 0});
        std::string row = std::to_string(id);
        for (const auto& [item, amount] : rewards) row += fmt::format(",{},{}", item, amount);
        return row + ",1\n";
    }

    // Ten points a step, a step each 100 seconds, and the goal at 50.
    void StartRace() {
        SetTable("Race", "0,-1,100,101,10,0,0,50");
        Player().SetRaceEvent();
    }
    static std::vector<int> Ranks() {
        std::vector<int> ranks;
        for (const RaceEventInfo& racer : Player().RaceEventInfoList) ranks.push_back(racer.Rank);
        return ranks;
    }
};

TEST_F(Profile, TheClockIsTheServersOnlyWhileConnectedAndSet) {
    const int device = Now();
    SetServerClockConnected(true);
    // A server time of 0 counts as not set, so the device's clock still answers.
    Game().SetUnixTime(0);
    EXPECT_EQ(Now(), device);
    Game().SetUnixTime(1000);
    // 1000 + 2.7 is 1002.7, and the fraction is dropped. The device's clock has moved on by the
    // same wait, untouched by SetUnixTime.
    Wait(2.7);
    EXPECT_EQ(Now(), 1002);
    SetServerClockConnected(false);
    EXPECT_EQ(Now(), device + 2);
}

TEST_F(Profile, SettersKeepTheirOwnRules) {
    Player().SetAttendanceIndex(13);
    EXPECT_EQ(Player().AttendanceIndex(), 6);

    Player().SetBoostLineNotificationTime(Now() + 1441);
    Player().SetBoostLineNotificationTime(Now() + 1440);
    EXPECT_EQ(Player().BoostLineNotificationTime(), Now() + 1441);

    // Raised first, so that finding it lowered can only be the work of the stage setter.
    Game().IsTwkPortalShow = true;
    Player().SetInGameStageNum(999);
    EXPECT_FALSE(Game().IsTwkPortalShow);

    Player().SetIsBgm(false);
    EXPECT_TRUE(AudioPlayer::Instance().IsMusicMuted());
}

TEST_F(Profile, AResetKeepsWhatBelongsToTheDevice) {
    Player().SetGold(1);
    Player().SetLanguageCode(5);
    Player().SetIsPurchased(true);
    Player().SetHousingData("[]");
    Player().ResetAll();
    EXPECT_EQ(
        std::tuple(Player().Gold(), Player().DisplayGold(), Player().saveVersion(), Player().HousingData()),
        std::tuple(4000, 4000, 0, ""));
    EXPECT_EQ(Player().LanguageCode(), 5);
    EXPECT_TRUE(Player().IsPurchased());
    EXPECT_TRUE(Player().IsSafeboxEnabled());
}

TEST_F(Profile, EachItemCreditsItsOwnBalance) {
    using namespace InGameTable;
    // Each id gets a different amount, 1 to 12, so a credit to the wrong balance shows. Gold is
    // eighth and starts at 4000, giving 4008; stars are ninth and start at 2, giving 11. The
    // unknown id 77 changes none of the balances checked.
    int amount = 0;
    for (const int id : {Hammer, Brush, Glove, Rainbow, Missile, Bomb, Plasma, Gold, Star, GoldPassKey,
                         BlockBreakPoint, 77}) {
        Player().AddReward({id, ++amount});
    }
    const PlayerInfo& p = Player();
    EXPECT_THAT((std::array{p.ItemHammer(), p.ItemCrossLine(), p.ItemGlove(), p.ItemColor(), p.BoostLine(),
                            p.BoostBomb(), p.BoostColor(), p.Gold(), p.Star(), p.GoldPassKeyCount(),
                            p.BlockBreakMissionCount()}),
                ElementsAre(1, 2, 3, 4, 5, 6, 7, 4008, 11, 10, 11));
    // The displayed gold does not follow a reward by itself.
    EXPECT_EQ(p.DisplayGold(), 4000);

    // 4008 plus the largest int would overflow, so the balance has to stop at the limit.
    Player().AddReward({Gold, kLargest});
    EXPECT_EQ(p.Gold(), kLargest);
}

TEST_F(Profile, BundlesNestButOneThatContainsItselfGrantsNothing) {
    // Bundle 5001 is listed twice in 5000 and pays 500 each time, so 4000 becomes 5000; its second
    // row, with 9, is ignored. The blank pair does not end the row. Bundles 5002 and 5003 contain
    // each other, so even the star in 5002 is withheld and the count stays at 2.
    SetTable("ItemBundle", Bundle(5000, {{1000, 2}, {-1, 0}, {5001, 1}, {5002, 1}, {5001, 1}}) +
                               Bundle(5001, {{10000, 500}}) + Bundle(5001, {{10000, 9}}) +
                               Bundle(5002, {{10001, 1}, {5003, 1}}) + Bundle(5003, {{5002, 1}}));
    const LogCapture log;
    Player().AddReward({5000, 1});
    EXPECT_EQ(std::tuple(Player().ItemHammer(), Player().Gold(), Player().Star()), std::tuple(2, 5000, 2));
    EXPECT_THAT(log.Errors(),
                ElementsAre(HasSubstr("5002 contains itself"), HasSubstr("5003 contains itself")));
}

TEST_F(Profile, TimedBoostersWaitForTheServerClockAndAddUp) {
    // Without the server's clock there is no trusted end time to set, so the 3600 seconds are kept
    // as a pending amount.
    const RewardInfo hour{InGameTable::Missile60, 1};
    Player().AddReward(hour);
    Player().ApplyPendingBoostTime();
    EXPECT_FALSE(Player().IsBoostLine());
    EXPECT_EQ(Player().PurchaseBoostLineTime(), 3600);

    SetServerClockConnected(true);
    Player().ApplyPendingBoostTime();
    EXPECT_EQ(Player().PurchaseBoostLineTime(), 0);
    // The notification comes after four fifths of the time left: 2880 of 3600 seconds. After the
    // wait of 3200, 400 seconds remain; another hour makes 4000, and four fifths of that is 3200.
    EXPECT_EQ(Player().BoostLineNotificationTime(), Now() + 2880);
    Wait(3200);
    Player().AddReward(hour);
    EXPECT_EQ(Player().BoostLineTime(), Now() + 4000);
    EXPECT_EQ(Player().BoostLineNotificationTime(), Now() + 3200);

    // One below the limit, so that adding 3600 must stop at the largest int and not wrap to a
    // negative time.
    Player().SetBoostLineTime(kLargest - 1);
    Player().AddReward(hour);
    EXPECT_EQ(Player().BoostLineTime(), kLargest);
}

TEST_F(Profile, ABlockBreakMissionRunsRestsAndStartsAgain) {
    // Stage 0 lets a new profile qualify, so only the clock holds the mission back at first. Of
    // the 10000 seconds of play, four fifths give the notification at 8000.
    PatchTuning(
        "GameSettings",
        R"({"startBlockBreakMissionStage": 0, "blockBreakMissionPlayDuration": 10000, "blockBreakMissionRestartDuration": 300})");
    EXPECT_FALSE(Player().IsBlockBreakMissionStartAble());
    SetServerClockConnected(true);
    ASSERT_TRUE(Player().IsBlockBreakMissionStartAble());
    Player().StartBlockBreakMission();
    EXPECT_EQ(Player().BlockBreakMissionNotificationTime(), Now() + 8000);
    EXPECT_FALSE(Player().IsBlockBreakRewardAble());
    Player().SetBlockBreakMissionCount(Game().GetBlockBreakMissionData(1).count);
    EXPECT_TRUE(Player().IsBlockBreakRewardAble());

    // Play ends at 10000 and the rest lasts 300, so second 10299 is still too early and 10300 is
    // the first that allows a start. A full count no longer earns the reward once play is over.
    Wait(10299);
    EXPECT_FALSE(Player().IsBlockBreakRewardAble());
    EXPECT_FALSE(Player().IsBlockBreakMissionStartAble());
    Wait(1);
    EXPECT_TRUE(Player().IsBlockBreakMissionStartAble());
}

TEST_F(Profile, TheGoldPassKnowsWhenARewardWaits) {
    SetTable("GoldPass", "0,0,1,1,1,1\n1,3,1,1,1,1\n2,4,1,1,1,1");
    Player().StartGoldPass();
    EXPECT_FALSE(Player().IsGoldpassRewardAble());
    Player().SetGoldPassKeyCount(3);
    EXPECT_TRUE(Player().IsGoldpassRewardAble());

    // The keys are taken away again, so that what follows depends on the index and the claimed
    // rewards. The table has three rows, hence index 9 is cut to 2, the last.
    Player().SetGoldPassKeyCount(0);
    Player().SetGoldPassIndex(9);
    EXPECT_EQ(Player().GoldPassIndex(), 2);
    std::vector<int> changed;
    Player().OnGoldPassRewardChanged.Add(&GetWorld(), [&](int tier) { changed.push_back(tier); });
    // Tier 31 is out of range: it is ignored and raises no event.
    for (const int tier : {0, 1, 31}) Player().SetGoldPassFreeReward(tier, true);
    EXPECT_THAT(changed, ElementsAre(0, 1));
    EXPECT_FALSE(Player().IsGoldpassRewardAble());
    // With free tiers 0 and 1 claimed nothing waited; enabling the pass opens rewards of its own
    // that are still unclaimed.
    Player().SetIsGoldPassEnabled(true);
    EXPECT_TRUE(Player().IsGoldpassRewardAble());

    Wait(Game().GameSetting().goldPassPlayDuration + 1);
    EXPECT_FALSE(Player().IsGoldpassRewardAble());
    // A new pass starts clean: the enabled flag and the claim on tier 1, both set above, are gone.
    Player().StartGoldPass();
    EXPECT_FALSE(Player().IsGoldPassEnabled());
    EXPECT_FALSE(Player().IsGoldPassFreeReward(1));
}

TEST_F(Profile, RivalsAdvanceWithTimeUntilThreeFinish) {
    EXPECT_EQ(Player().GetRaceEventRank(0), 5);
    StartRace();
    EXPECT_EQ(Player().RefreshRaceEvent(), 0);
    EXPECT_THAT(Ranks(), ElementsAre(1, 2, 3, 4, 5));

    Player().RaceEventInfoList[3].IsGoldPass = true;
    Wait(250);
    EXPECT_EQ(Player().RefreshRaceEvent(), 1);
    // After 250 seconds the player has no points and is last. The rival with the gold pass leads,
    // and the other three tie and keep their list order.
    EXPECT_THAT(Ranks(), ElementsAre(5, 2, 3, 1, 4));

    // The points stop at the goal of 50 whatever the reward.
    Player().AddReward({InGameTable::Medal, kLargest});
    EXPECT_EQ(Player().RaceEventInfoList[0].Point, 50);
    EXPECT_EQ(Player().RefreshRaceEvent(), 2);
    EXPECT_EQ(Player().IsRaceEventRewardAble(), -1);

    Wait(10000);
    EXPECT_EQ(Player().IsRaceEventRewardAble(), 1);
    // The player reached the goal at 250 seconds and rival 3 at 300, where ten points per 100
    // seconds would have taken 500. The others tie behind them in list order.
    EXPECT_THAT(Ranks(), ElementsAre(1, 3, 4, 2, 5));
    EXPECT_EQ(Player().RaceEventInfoList[3].PlayTime, 300);
}

TEST_F(Profile, ATieInTheRaceGoesToWhoeverScoredFirst) {
    StartRace();
    // At second 110 rival 2 has scored at 40, the player at 60, rivals 1 and 3 at 100, and rival 4
    // not yet. The first four all hold ten points, so time alone orders them.
    Player().RaceEventInfoList[2].ClearTime[0] = 40;
    Player().RaceEventInfoList[4].ClearTime[0] = 500;
    Wait(60);
    Player().SetMyRaceEventScore(10);
    Wait(50);
    Player().RefreshRaceEvent();
    EXPECT_THAT(Ranks(), ElementsAre(2, 3, 1, 4, 5));
}

TEST_F(Profile, NewRivalsKeepThePaceOfTheRaceBefore) {
    // The spans 100 to 101 and 7 to 8 leave one possible time each, so the result is exact. At
    // stage 15 the row starting at 10 gives the goal of 6, while the rivals' fifteen times of 100
    // come from the row before it.
    SetTable("Race", "0,0,100,101,1,0,0,5\n10,0,7,8,1,0,0,6\n20,0,9,10,1,0,0,7");
    Player().SetInGameStageNum(15);
    Player().SetRaceEvent();
    EXPECT_EQ(Player().RaceEventInfoList[1].ClearTime, std::vector(15, 100));
    EXPECT_EQ(Game().GetCurrentRaceEventData().End, 6);
}

TEST_F(Profile, TheScoreChoosesTheSafeBox) {
    // The malformed middle row is skipped, and the blanks around b are trimmed. The limit of -1 in
    // the first row means no deadline, reported as 0, and its 100 caps the gold.
    SetTable("Reserve", "8001,1,1,0,-1,0,100,a,57\nbroken\n8001,2,1,0,60,0,200, b ,57");
    EXPECT_FALSE(Player().IsSafeboxEnabled());
    Player().SetSafeboxEnable();
    Player().SetSafeboxGold(500);
    EXPECT_EQ(std::tuple(Player().SafeboxLimitTime(), Player().SafeboxGold()), std::tuple(0, 100));

    Player().SetSafeboxScore(2);
    Player().SetSafeboxEnable();
    EXPECT_EQ(Player().GetCurrentSafeboxData().Pid, "b");
    // Opening another box empties it. Its 60 seconds include the last one: it is open at 60 and
    // shut at 61.
    EXPECT_EQ(Player().SafeboxGold(), 0);
    Wait(60);
    EXPECT_TRUE(Player().IsSafeboxEnabled());
    Wait(1);
    EXPECT_FALSE(Player().IsSafeboxEnabled());
    EXPECT_THAT(ReadWholeFile(DataFolder() / "events.jsonl").value(),
                HasSubstr("ReservePackageActiveStageNo2"));
}

TEST_F(Profile, PurchasesAndLapsesMoveAlongThePackages) {
    // Both packages share these cells. The 100 and 30 add up to the 130 seconds before the next
    // start; a purchase ends the sale at once and leaves just the 30. The pair 1000,2 is the
    // reward checked below.
    const std::string rest = ",50,100,30,9,1000,2,x,x,x,x,x,x,x,1,pid\n";
    SetTable("Sale", "2,0,1,5,-3" + rest + "1,0,0,1,-1" + rest);
    Player().StartTimePackage();
    EXPECT_TRUE(Player().IsTimePackageEnable());
    EXPECT_EQ(Player().TimePackageStartAbleTime(), Now() + 130);

    Player().TimePackageBuSuccess();
    EXPECT_FALSE(Player().IsTimePackageEnable());
    EXPECT_EQ(Player().TimePackageStartAbleTime(), Now() + 30);
    EXPECT_EQ(Player().GetCurrentTimePackage().Id, 2);
    EXPECT_THAT(Player().GetCurrentTimePackage().Rewards,
                ElementsAre(RewardInfo{1000, 2, RewardSource::TimePackage}));

    Player().DiscardTimePackage();
    EXPECT_EQ(Player().TimePackageScore(), 0);
    Player().SetTimePackageScore(40);
    EXPECT_EQ(Player().GetCurrentTimePackage().Id, 1);
}

}  // namespace
}  // namespace gh
