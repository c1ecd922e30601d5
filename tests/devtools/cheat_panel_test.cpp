/*
 * Drives the cheat popup through the taps and typing a developer would use, then checks the
 * player's data, the open popups and whether the scene was loaded anew. A test goes home,
 * sometimes with a profile given as JSON, and calls Cheat, which opens the panel from the
 * settings, picks a choice, fills in its value and confirms. Button texts are read in a separate
 * visit to the panel, because a confirmed choice closes it. Cheats used during play are expected
 * to act in place, without a reload.
 */
#include "devtools/popup_cheat.h"
#include "engine/draw/drawables/image.h"
#include "platform/outside/notifications.h"
#include "services/account/playfab_manager.h"
#include "services/device/device_time.h"
#include "services/ranking/qel_playfab_manager.h"
#include "tests/devtools/developer_game.h"

namespace gh {
namespace {

using testing::ElementsAre;

class CheatPanel : public DeveloperGame {
protected:
    // Through the settings and the panel. True when the scene was loaded anew.
    bool Cheat(std::string_view button, std::string_view value = {}) {
        // The reference turns false once its node is destroyed, so a UIPopup that is still there
        // after the cheat means that the scene was kept.
        const Ref<Node> before = World::Current().FindNode("UIPopup");
        OpenPanel();
        Confirm(button, value);
        EXPECT_FALSE(IsOpen("PopupCheat")) << button;
        if (before) return false;
        // Waits for the flag to drop first, so that one still set by the old scene is not taken
        // for the end of the new load.
        game->StepUntil([] { return !Game().IsMainLoadFinish; }, "the arrival");
        Arrive();
        return true;
    }
    // An empty value leaves the field untouched, which also suits choices that have no field.
    // Whether the popup closes is left to the caller, since a refusal keeps it open.
    void Confirm(std::string_view button, std::string_view value) {
        game->Click(button);
        if (!value.empty()) Fill("CheatValue", value);
        game->Click("OnClickOkButton");
        game->Step(2);
    }
    // The text has to be read before escape closes the panel.
    bool PanelReads(std::string_view text) {
        OpenPanel();
        const bool isRead = Reads(text);
        game->Run("key escape");
        return isRead;
    }
    void PlayStage() {
        game->Run("scene PlayScene");
        game->UntilScene("PlayScene");
    }
    static Color Tint(CheatKind kind) {
        return World::Current().FindComponent<PopupCheat>()->GetCheatImage(kind)->color;
    }
};

TEST_F(CheatPanel, APlayersBuildOffersItInNeitherSettingsPopup) {
    // Compared before the override below, while the option still has its default.
    EXPECT_EQ(GameOptions().offersDeveloperTools, IsDeveloperBuild());
    options.offersDeveloperTools = false;
    GoHome();
    OpenSettings();
    EXPECT_THAT(Popups(), ElementsAre("PopupSetting"));
    EXPECT_FALSE(IsShown("Cheat"));
    PlayStage();
    OpenSettings();
    EXPECT_THAT(Popups(), ElementsAre("PopupInGameSetting"));
    EXPECT_FALSE(IsShown("Cheat"));
}

TEST_F(CheatPanel, MarksOneChoiceAndRefusesWhatIsNoValueForIt) {
    allowsErrors = IsDeveloperBuild();
    GoHome();
    OpenPanel();
    EXPECT_TRUE(Reads("MainScene/"));
    EXPECT_FALSE(game->CanClick("Play/Win"));
    const SavedProfile before = Player().Saved();

    // OK without a choice, and then a choice without a value, must both be refused; the checks
    // after the loop cover these two as well.
    game->Click("OnClickOkButton");
    Confirm("Everywhere/Gold", "");
    // A trailing letter or a number beyond 32 bits is no value. Stages are entered from 1 and
    // stored from 0, so -2147483648 could not be lowered by one without overflow. Rooms run from 1
    // to 5, which puts 0 and 6 just outside.
    const std::pair<const char*, const char*> refused[] = {
        {"Everywhere/Gold", "12x"}, {"Everywhere/Gold", "99999999999"},
        {"Everywhere/Stage", "0"},  {"Everywhere/Stage", "-2147483648"},
        {"Main/Room", "0"},         {"Main/Room", "6"},
    };
    for (const auto& [button, value] : refused) Confirm(button, value);
    EXPECT_THAT(Popups(), ElementsAre("PopupCheat"));
    EXPECT_TRUE(Player().Saved() == before);

    // Room was the last choice clicked, so it alone is green, and gold, chosen earlier, is white
    // again.
    EXPECT_EQ(Tint(CheatKind::HousingRoomOpen), Color(0, 1, 0, 1));
    EXPECT_EQ(Tint(CheatKind::GetGold), kWhite);
    // The race is switched without a value, so choosing it hides the field.
    game->Click("Main/Race");
    EXPECT_FALSE(IsShown("CheatValue"));

    // A choice that was not confirmed is forgotten when the panel is closed.
    game->Run("key escape");
    OpenPanel();
    EXPECT_EQ(Tint(CheatKind::RaceOnOff), kWhite);
}

TEST_F(CheatPanel, SetsBalancesAndProgress) {
    // Gold and stars are added to the balance, so 100 - 40 gives 60 and 2 + 30 gives 32. Room and
    // stage are set instead, from a number counted from 1 to an index counted from 0: 5 becomes 4.
    GoHome(R"({"gold": 100, "star": 2})");
    EXPECT_TRUE(Cheat("Everywhere/Gold", "-40"));
    EXPECT_EQ(Player().Gold(), 60);
    EXPECT_TRUE(Cheat("Main/Stars", "30"));
    EXPECT_EQ(Player().Star(), 32);
    EXPECT_TRUE(Cheat("Main/Room", "5"));
    EXPECT_EQ(Player().HousingOpenRoomIndex(), 4);
    EXPECT_EQ(Player().HousingOpenRoomDisplayIndex, 4);
    EXPECT_TRUE(Cheat("Everywhere/Stage", "5"));
    EXPECT_EQ(Player().InGameStageNum(), 4);

    OpenPanel();
    // Confirm is used without Cheat here, so neither the closing of the popup nor a reload is
    // checked.
    Confirm("Main/Attendance", "4");
    EXPECT_EQ(Player().AttendanceDay(), 0);
    EXPECT_EQ(Player().AttendanceIndex(), 4);
}

TEST_F(CheatPanel, StartsFeedsAndEndsTheEvents) {
    GoHome();
    // Points and savings have no effect while their events are not running.
    Cheat("Main/Points", "1");
    Cheat("Main/Savings", "50");
    EXPECT_EQ(Player().BlockBreakMissionCount() + Player().SafeboxGold(), 0);

    Cheat("Main/Mission");
    // The button names what the next press will do, so a running mission reads "Off".
    EXPECT_TRUE(PanelReads("Block Mission Off"));
    Cheat("Main/Points", "1");
    EXPECT_EQ(Player().BlockBreakMissionCount(), 1);
    Cheat("Main/Mission");
    EXPECT_TRUE(PanelReads("Block Mission On"));

    Cheat("Main/Safebox");
    Cheat("Main/Savings", "50");
    EXPECT_EQ(Player().SafeboxGold(), 50);
    // Ending the event empties the box and puts its next possible start in the future.
    Cheat("Main/Safebox");
    EXPECT_TRUE(PanelReads("Piggy Box On"));
    EXPECT_EQ(Player().SafeboxGold(), 0);
    EXPECT_GT(Player().SafeboxStartAbleTime(), Game().UnixTime());

    Cheat("Main/Race");
    EXPECT_TRUE(PanelReads("Race Off"));
    Cheat("Main/Race");
    EXPECT_EQ(Player().RaceEventLimitTime(), 0);

    // Keys can be given before the pass is started; starting it sets their count back to zero.
    Cheat("Main/Keys", "1");
    EXPECT_EQ(Player().GoldPassKeyCount(), 1);
    Cheat("Main/Pass");
    EXPECT_EQ(Player().GoldPassKeyCount(), 0);
    EXPECT_GT(Player().GoldPassLimitTime(), Game().UnixTime());
}

TEST_F(CheatPanel, SubmitsAScoreAndSchedulesNotificationsWithoutAReload) {
    GoHome();
    // An entry of -5 ends up as a score of 1.
    EXPECT_FALSE(Cheat("Main/Score", "-5"));
    EXPECT_EQ(QelPlayfabManager::Instance().Score(), 1);

    EXPECT_FALSE(Cheat("Main/Notifications"));
    std::vector<std::int64_t> times;
    for (const Notification& pending : World::Current().Service<Notifications>().Pending()) {
        times.push_back(pending.fireTime);
    }
    // The last one fires ten seconds after it was scheduled. The clock may have moved on by a
    // second since then, hence the range from 9 to 10.
    EXPECT_THAT(times, testing::UnorderedElementsAre(
                           LocalHour(0, 22), LocalHour(1, 7),
                           testing::AllOf(testing::Ge(DeviceNow() + 9), testing::Le(DeviceNow() + 10))));

    PlayFabManager::Instance().isSignin = false;
    OpenPanel();
    EXPECT_FALSE(game->CanClick("Main/Score"));
    EXPECT_TRUE(Reads("GPGS Login"));
}

TEST_F(CheatPanel, WinsTheRunningStageAndDoesNotComeBack) {
    std::string table = "-\n-\n";
    // The rows differ in nothing but their stage number, so the expected gains do not depend on
    // which row the win reads.
    for (int stage = 1; stage <= 30; ++stage) {
        table += fmt::format("{},0,10000,20,10002,1,10003,10,1003,2,-1,-1,-1,-1,-1,-1,-1,-1\n", stage);
    }
    overlay.Write("Data/Stage.csv", table);
    GoHome();
    game->PatchProfile(R"({"ingame_stage_num": 26, "ingame_tutorial": 9999, "ingame_win_streak_num": 4})");
    // The three events are started first, so that the win can feed them.
    Player().StartGoldPass();
    Player().StartBlockBreakMission();
    Player().SetSafeboxEnable();
    PlayStage();
    EXPECT_FALSE(Cheat("Everywhere/Gold", "5"));
    // Taken after the gold cheat, so that its 5 gold does not count among the gains of the win.
    const SavedProfile before = Player().Saved();

    EXPECT_FALSE(Cheat("Play/Win"));
    EXPECT_THAT(Popups(), ElementsAre("PopupEnd"));
    EXPECT_EQ(Player().InGameStageNum(), 27);
    EXPECT_EQ(Player().InGameWinStreakNum(), 5);
    EXPECT_EQ(Player().Gold(), before._gold + 20);
    // The safebox takes three times the 20 gold of the stage, so it grows by 60.
    EXPECT_EQ(Player().SafeboxGold(), before._safeboxGold + 3 * 20);
    EXPECT_EQ(Player().ItemColor(), before._itemColor + 2);
    EXPECT_EQ(Player().GoldPassKeyCount(), 2);
    // The cheat wins without breaking blocks, so the running mission gains nothing.
    EXPECT_EQ(Player().BlockBreakMissionCount(), 0);

    game->UntilSettled();
    // Going on from the end popup must lead to the retry popup without the cheat popup opening
    // again.
    Press("OnClickNextButton");
    game->UntilPopup("PopupRetry");
    EXPECT_FALSE(IsOpen("PopupCheat"));
}

TEST_F(CheatPanel, MovesToAStageInPlaceAndBringsTheTutorialsBack) {
    GoHome(R"({"ingame_tutorial": 9999})");
    PlayStage();
    // Stage 1 is index 0, and moving there takes the last tutorial from 9999 back to -1.
    EXPECT_FALSE(Cheat("Everywhere/Stage", "1"));
    game->UntilSettled();
    EXPECT_EQ(Game().InGameStageNum, 0);
    EXPECT_EQ(Player().LastTutorial(), -1);
}

}  // namespace
}  // namespace gh
