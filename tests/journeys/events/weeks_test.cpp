#include <regex>

#include "meta/gold_pass/goldpass_scroll.h"
#include "play/popups/rules/stage_rewards.h"
#include "server/operations/ranking.h"
#include "services/ranking/qel_playfab_manager.h"
#include "tests/journeys/events/ledger.h"
#include "tests/journeys/events/live_events.h"

namespace gh {
namespace {

// What the stage bot clears in a won stage, on average, with the bonus for its moves left.
constexpr int kRedJewelsOfAWin = 80;

// Someone who wins ten stages a day, with the game's own tables. After each visit home, the player must hold
// exactly what the ledger says.
class Weeks : public LiveEvents {
protected:
    Weeks() {
        // Timed boosters become counted ones, so that they can be added up.
        const std::string items = ReadWholeFile(Resources::DefaultFolder() / "Data/Item.csv").value();
        overlay.Write("Data/Item.csv", std::regex_replace(items, std::regex(R"((\n\d+,2),\d+)"), "$1,0"));
        BootAtStage(3);
        ledger.due = HoldingsNow();
        LoadHome();
        Attend();
    }

    void Live(int days, int winsBeforeHome) {
        for (int day = 0; day < days && !HasFailure(); ++day) {
            SCOPED_TRACE(fmt::format("day {}", day));
            const bool isOffline = day % 9 == 8;
            if (day > 0) Wake(day, isOffline);
            if (!isOffline) VisitRanking(day / 7);
            for (int win = 1; win <= 10; ++win) {
                Win();
                if (win % winsBeforeHome == 0) GoHome();
            }
            if (!isOffline) Shop(day);
        }
    }

    Ledger ledger;

private:
    void Wake(int day, bool isOffline) {
        game->Advance(static_cast<double>(kMondayMorning + day * kDay) - game->GetWorld().DeviceTime());
        Settle();
        NoteRace();
        if (day % 2 == 0 || isOffline != options.platform.isOffline) {
            options.platform.isOffline = isOffline;
            Restart();
        } else {
            LoadHome();
        }
        const int gifts = ledger.gifts;
        Attend();
        EXPECT_EQ(ledger.gifts, gifts + (isOffline ? 0 : 1));
    }

    void Restart() {
        Start();
        game->UntilScene("MainScene");
        game->Step(2);
    }

    // Every fourth stage takes a second try, which ends the streak.
    void Win() {
        game->Advance(180);
        game->Step(5);
        const Holdings before = HoldingsNow();
        const int hearts = Player().BlockBreakMissionCount();
        const int keys = Player().GoldPassKeyCount();
        Game().InGameStageNum = Player().InGameStageNum();
        Game().StageWinningStreakNum = Game().InGameStageNum % 4;
        GrantStageClear(kRedJewelsOfAWin);
        Player().CloudSave(false, true, false, true);
        game->Step(5);

        for (const auto& [kind, count] : HoldingsNow()) ledger.due[kind] += count - before.at(kind);
        _hearts += Player().BlockBreakMissionCount() - hearts;
        if (const int gained = Player().GoldPassKeyCount() - keys; gained > 0)
            ledger.seasons[Player().GoldPassLimitTime()].keys += gained;
    }

    // Two visits in three are cut short, each at another moment of the effects.
    void GoHome() {
        LetEndsPass();
        // Hearts that come home after their event's end count for nothing.
        const int hearts = std::exchange(_hearts, 0);
        if (Player().IsRunningBlockBreakMission()) ledger.EarnHearts(Player().BlockBreakLimitTime(), hearts);
        NoteRace();
        LoadHome();
        if (++_visits % 3 != 0) {
            game->Step(170 + _visits * 37 % 260);
            NoteRace();
            LoadHome();
        }
        Attend();
    }

    // What an event pays that ends during a visit depends on the frame, which the ledger cannot know.
    void LetEndsPass() {
        for (const int end : {Player().BlockBreakLimitTime(), Player().GoldPassLimitTime()}) {
            if (const int left = end - Game().UnixTime(); left <= 0 || left > 120) continue;
            game->Advance(120);
            Settle();
        }
    }

    void NoteRace() {
        Player().RefreshRaceEvent();
        const bool isOver =
            Player().IsRaceEventFinish() || Game().UnixTime() >= Player().RaceEventLimitTime();
        if (!Player().IsRaceEventEnabled() || !isOver) return;
        const int place = Player().GetRaceEventRank(0);
        if (ledger.racePlaces.emplace(Player().RaceEventLimitTime(), place).second && place <= 3)
            ledger.Owe(Game().GetRaceEventReward(place));
    }

    // Sees the arrival through, and takes all that is offered.
    void Attend() {
        UntilArrived();
        AnswerPopups();
        if (IsShown("RightEdge/GoldPass")) {
            PressAndSettle("ShowGoldPassPopup");
            ClaimTiers();
        }
        EXPECT_EQ(HoldingsNow(), ledger.due);
    }

    void AnswerPopups() {
        for (int tries = 0; tries < 500; ++tries) {
            game->Step(10);
            if (game->CanClick("GetReward")) {
                game->Click("GetReward");
            } else if (game->CanClick("ReceiveReward")) {
                ledger.Owe(Game().GetAttendanceData().at(ledger.gifts++ % 7).Reward);
                Press("ReceiveReward");
                game->Step(90);
            } else if (!Popups().empty()) {
                game->Run("key escape");
            } else if (game->CanClick("StartGame") && Game().Rewards.empty()) {
                return;
            }
        }
        FAIL() << "the main screen never came to rest";
    }

    void ClaimTiers() {
        const auto untilUnblocked = [this] {
            game->StepUntil([] { return !IsShown("PopupGoldpass/Block"); }, "the end of the effect");
        };
        untilUnblocked();
        ledger.ClaimTiers(Player().GoldPassLimitTime(), Player().IsGoldPassEnabled());
        for (int tier = 0; tier <= Player().GoldPassIndex(); ++tier) {
            const bool hasSpecial = Player().IsGoldPassEnabled() && !Player().IsGoldPassSpecReward(tier);
            if (Player().IsGoldPassFreeReward(tier) && !hasSpecial) continue;
            At("PopupGoldpass/Panel/Paper/List/Content").Get<GoldpassScroll>()->SetCurrentIndex(tier);
            game->Step(2);
            for (const char* button : {"GetFreeReward", "GetSpecReward"}) {
                for (; game->CanClick(button); untilUnblocked()) game->Click(button);
            }
        }
        Back();
    }

    // One rival is always out of reach, so each week ends in second place.
    void VisitRanking(int week) {
        const bool isNewWeek = std::exchange(_week, week) != week;
        Visitor("champion")
            .Submit(9999 * QelPlayfabManager::_timeWeight,
                    static_cast<int>(server::WeekAt(Game().UnixTime())));
        EXPECT_EQ(IsShown("RightEdge/Rank/Face/Notice"), isNewWeek);
        if (isNewWeek) {
            ledger.Owe({Game().RankRewards().at(1).RewardID, 1});
            ++ledger.weeklyPrizes;
        }
        PressAndSettle("ShowRankPopup");
        AnswerPopups();
        EXPECT_EQ(HoldingsNow(), ledger.due);
    }

    // The safe box whenever it can be had, and the pass in the middle of the second season.
    void Shop(int day) {
        if (day == 20) {
            Press("ShowGoldPassPopup");
            Press("ShowBuyPopup");
            Press("PurchaseGoldPass");
            PressAndSettle("Accept");
            ClaimTiers();
        }
        if (!IsShown("RightEdge/Safebox")) return;
        PressAndSettle("ShowSafebox");
        if (game->CanClick("Buy")) {
            ledger.due[ItemKind::Gold] += Player().SafeboxGold();
            ++ledger.safes;
            Press("Buy");
            PressAndSettle("Accept");
        }
        AnswerPopups();
    }

    int _hearts = 0;  // since the last visit home
    int _visits = 0;
    int _week = 0;
};

using WeeksLong = Weeks;

TEST_F(Weeks, NineDaysPayEveryRewardOnce) {
    Live(9, 5);
    EXPECT_GE(ledger.harvests.size(), 2u);
    EXPECT_GE(ledger.racePlaces.size(), 2u);
    EXPECT_GE(ledger.safes, 1);
    EXPECT_EQ(ledger.weeklyPrizes, 1);
}

TEST_F(WeeksLong, EveryEventComesRoundAgainAndMostOfItIsWithinReach) {
    Live(35, 2);
    EXPECT_GE(ledger.harvests.size(), 8u);
    EXPECT_EQ(ledger.seasons.size(), 3u);
    EXPECT_GE(ledger.racePlaces.size(), 10u);
    EXPECT_GE(ledger.safes, 3);
    EXPECT_EQ(ledger.weeklyPrizes, 4);

    const int missions = Game().GetBlockBreakMissionCount() - 1;
    const auto isMostlyDone = [&](const auto& harvest) { return harvest.second.paid * 4 >= missions * 3; };
    EXPECT_GT(std::ranges::count_if(ledger.harvests, isMostlyDone), std::ssize(ledger.harvests) / 2);
    EXPECT_GE(ledger.seasons.begin()->second.tier, 24);
    EXPECT_GE(std::ranges::count_if(ledger.racePlaces, [](const auto& race) { return race.second == 1; }), 3);
}

}  // namespace
}  // namespace gh
