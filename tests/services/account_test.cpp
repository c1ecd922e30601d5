/*
 * Drives the whole game through sign-in, cloud saves, browser links and account deletion, against
 * a host that keeps running while the game is restarted. A test shapes the next run through the
 * options, boots, and then compares the local profile with what the host or a second device sees.
 * Outages come from the shared fault switches, and a scripted server gives the answers that a
 * proper host would not. Changed options and faults stay in force until a test sets them back.
 */
#include "platform/net/url.h"
#include "services/account/playfab_deeplink_manager.h"
#include "services/account/social_listener.h"
#include "services/ranking/qel_playfab_manager.h"
#include "services/time_manager.h"
#include "tests/platform/scripted_server.h"
#include "tests/server/server_process.h"
#include "tests/services/online_game.h"
#include "tools/gestures/gestures.h"

namespace gh {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// What a fresh profile holds, and so the sign that no other account's progress leaked into it.
constexpr int kNewPlayersGold = 4000;

class Account : public OnlineGame {
protected:
    // Each change is one more write of the save, and the copy with more writes wins.
    void EarnUpTo(int gold, int writes = 50) {
        // With the default 50 writes, EarnUpTo(777) sets 728, 729 and so on up to 777. The number
        // of writes matters as much as the sum, because it decides which copy wins.
        for (int left = writes - 1; left >= 0; --left) Player().SetGold(gold - left);
    }
    void Upload() {
        Player().CloudSave(false, true, true, true);
        Settle();
    }
    void BootOn(const TemporaryFolder& device, const std::string& account = "player") {
        // The folder and account stay set for later calls of Boot too. Leaving out the account
        // goes back to "player".
        options.platform.dataFolder = device.Path();
        options.platform.account = account;
        Boot();
    }
    void AskForDeletion() {
        Open("PopupWithdrawal");
        Press("Word");
        // The word is typed in two parts to show that five of its six letters do not yet unlock
        // the button.
        Type("DELET");
        EXPECT_FALSE(game->CanClick("Withdrawal"));
        Type("E");
        PressAndSettle("Withdrawal");
    }

    TemporaryFolder secondDevice;
};

TEST_F(Account, AGuestsProgressMovesToTheAccountAndOnlyToItsOtherDevices) {
    options.platform.isOffline = true;
    Boot();
    EXPECT_EQ(Player().UserId(), "guest");
    EXPECT_THAT(Popups(), IsEmpty());
    EarnUpTo(777);

    // Same folder, now with a connection: the guest's save has to be taken over under the id that
    // the backend gives.
    options.platform.isOffline = false;
    Boot();
    EXPECT_EQ(Player().UserId(), PlayFabManager::Instance().PlayFabId);
    EXPECT_EQ(Player().Gold(), 777);
    // With no name chosen, the shown one is the first twelve characters of the user id.
    EXPECT_EQ(Game().PlayfabID, Player().UserId().substr(0, 12));
    EXPECT_TRUE(Game().IsDefaultNickName && QelPlayfabManager::Instance().IsFirstLogin &&
                Game().IsLoginSuccess);

    BootOn(secondDevice);
    EXPECT_EQ(Player().Gold(), 777);
    // Another account on the same device must start afresh, and the return to the first one below
    // must still find its 777.
    BootOn(secondDevice, "other");
    EXPECT_EQ(Player().Gold(), kNewPlayersGold);
    BootOn(secondDevice);
    EXPECT_EQ(Player().Gold(), 777);
}

TEST_F(Account, LosingTheUserIdFileDoesNotCostTheAccountsSave) {
    Boot();
    EarnUpTo(777);
    Player().SetLastTutorial(9);  // not in the cloud
    std::filesystem::remove(PlayerInfo::GetSavePath("guest").parent_path() / "player.dat");
    Boot();
    // The tutorial number can only come from the local save, so it shows that the old file was
    // found again and not merely replaced by a cloud copy.
    EXPECT_EQ(std::pair(Player().Gold(), Player().LastTutorial()), std::pair(777, 9));
}

TEST_F(Account, OlderCloudRecordsAreSkippedAndReplaced) {
    Boot();
    EarnUpTo(100);
    Upload();
    // These writes are not uploaded by hand, so the device is now ahead of the cloud. The next
    // start has to keep 200, and the second device can only see it if that start also sent it up.
    EarnUpTo(200);
    Boot();
    EXPECT_EQ(Player().Gold(), 200);
    BootOn(secondDevice);
    EXPECT_EQ(Player().Gold(), 200);
}

TEST_F(Account, SigningInLateOffersToReloadWhenTheProgressDiffers) {
    Boot();
    EarnUpTo(100);
    Player().SetInGameStageNum(9);
    Upload();

    // The second device begins without a connection, so it has a profile of its own by the time
    // the player signs in.
    options.platform.isOffline = true;
    BootOn(secondDevice);
    Game().IsTitleLoadFinish = true;
    Open("PopupSetting");
    PressAndSettle("Signin");
    EXPECT_TRUE(Shows(TEXT_TYPE::LOGIN_FAIL_TITLE));
    PressAndSettle("OnClickCloseBtn");

    Faults::Instance().SetOffline(false);
    game->Advance(1);
    PressAndSettle("Signin");
    // The cloud's progress is already in place while the alert is still open. Closing the alert
    // then leads back to the title.
    EXPECT_EQ(Player().InGameStageNum(), 9);
    EXPECT_THAT(Popups(), ElementsAre("PopupSetting", "PopupAlert"));
    Press("OnClickCloseBtn");
    game->UntilScene("TitleScene");
}

TEST_F(Account, SigningInLateAlsoOffersToReloadWhenOnlyTheHouseDiffers) {
    Boot();
    EarnUpTo(100);
    // The stage number is left alone here, unlike in the test above, so the offer cannot depend on
    // it.
    Player().SetHousingData(R"([[{"I":1194,"T":1,"S":true}]])");
    Upload();

    options.platform.isOffline = true;
    BootOn(secondDevice);
    Game().IsTitleLoadFinish = true;
    Faults::Instance().SetOffline(false);
    game->Advance(1);
    Open("PopupSetting");
    PressAndSettle("Signin");
    EXPECT_TRUE(Shows(TEXT_TYPE::LOGIN_TITLE_DESC));
}

TEST(VersionGate, ComparesThePositionsThatBothHave) {
    using enum VersionVerdict;
    // Own version first, then the least one allowed. Positions compare as numbers from the left,
    // so 1.9 is below 1.10, and in 1.3.0 against 1.2.5 the 3 decides before the last position
    // counts. 1.2 passes against 1.2.1 because the two shared positions are equal.
    const std::tuple<const char*, const char*, VersionVerdict> kCases[] = {
        {"1.2.9", "1.3.0", UpdateRequired}, {"1.3.0", "1.2.5", Allowed},    {"2.0", "1.5.1", Allowed},
        {"1.2", "1.2.1", Allowed},          {"1.2.0", "1.2.a", Unreadable}, {"1.9", "1.10", UpdateRequired}};
    for (const auto& [own, least, verdict] : kCases)
        EXPECT_EQ(CheckVersion(own, least), verdict) << own << ' ' << least;
}

TEST_F(Account, AChosenNameIsShownToTwelveCharactersAndALongerOneMayBeChosenAgain) {
    // The flag tells whether the name was cut. Exactly twelve characters stay whole, and the third
    // name has thirteen, each of three bytes in UTF-8, so a cut that counted bytes would fail
    // here.
    const std::tuple<std::string, std::string, bool> kCases[] = {
        {"Fifteen_letters", "Fifteen_lett", true},
        {"Twelve_lette", "Twelve_lette", false},
        {"열세글자의이름이에요하나둘", "열세글자의이름이에요하나", true}};
    for (const auto& [name, shown, isCut] : kCases) {
        // The name is set from outside the game, so the next start has to learn it from the host.
        ASSERT_EQ(Visitor("player").Rename(name).status, 200) << name;
        Boot();
        EXPECT_EQ(Game().PlayfabID, shown);
        EXPECT_EQ(Game().IsDefaultNickName, isCut) << name;
        EXPECT_FALSE(QelPlayfabManager::Instance().IsFirstLogin) << "the player has chosen a name";
        Open("PopupSetting");
        EXPECT_EQ(game->CanClick("SetNickname"), isCut) << name;
    }
}

TEST_F(Account, ARefusedDefaultNameStillEndsTheSignInWithTheRankingLoaded) {
    const std::string id = Visitor("player").Login()["playerId"];
    // Another player takes this id as a display name first, so the game's own attempt to use it as
    // the default name is refused.
    ASSERT_EQ(Visitor("other").Rename(id).status, 200);
    Boot();
    Settle();
    EXPECT_TRUE(IsSignedIn());
    EXPECT_FALSE(SocialManager::Instance().IsSigning || Game().IsNickNameChangeSucess);
    EXPECT_EQ(Game().PlayfabID, id.substr(0, 12));
    // The ranking is loaded after the naming step, and a refusal there must not leave it out or
    // leave the loading flag set.
    EXPECT_TRUE(Game()._LeaderboardData.NextReset.has_value());
    EXPECT_FALSE(QelPlayfabManager::Instance().IsLoading);
}

TEST_F(Account, ALoginStoppedByTheVersionGateUploadsNothing) {
    Boot();
    EarnUpTo(777);
    Upload();
    const auto before = CloudCopy();

    // Only the folder changes, not the account, so a wrong upload would land in the very copy that
    // is compared.
    options.platform.dataFolder = secondDevice.Path();
    for (const bool isReadable : {true, false}) {
        server::SetTitleData(hostData.Path(), "minVersion", isReadable ? "999.0" : "x");
        const LogCapture log;
        // Boot would go on to the quiet scene, but a run held back by the version gate is expected
        // to stay on the title.
        Start();
        game->UntilScene("TitleScene");
        // Gives the profile a sum that differs from the cloud's 777, so an upload that slipped
        // through would show.
        EarnUpTo(5);
        Upload();
        EXPECT_EQ(CloudCopy(), before);
        EXPECT_FALSE(SocialManager::Instance().IsSigning);
        if (isReadable) {
            game->Step(600);
            EXPECT_EQ(game->GetWorld().SceneName(), "TitleScene");
            EXPECT_TRUE(Shows(TEXT_TYPE::FORCE_UPDATE_TITLE));
        } else {
            EXPECT_THAT(log.Errors(), Contains("version Parse error"));
            allowsErrors = true;
        }
    }
}

TEST_F(Account, WhateverTheServerDoesAnAttemptEndsAndTheProfileStays) {
    Boot();
    EarnUpTo(777);
    const std::string user = Player().UserId();
    const auto attempt = [&](TEXT_TYPE alert) {
        // Each attempt starts signed out, whatever the one before it left behind.
        SocialManager::SignOut();
        Open("PopupSetting");
        Press("Signin");
        // Waits on the flag and not for a fixed number of frames, because a silent server is only
        // given up after a time-out.
        game->StepUntil([] { return !SocialManager::Instance().IsSigning; }, "end of the attempt");
        Settle();
        EXPECT_THAT(Popups(), ElementsAre("PopupSetting", "PopupAlert"));
        EXPECT_TRUE(Shows(alert));
        EXPECT_FALSE(IsSignedIn());
        // A failed sign-in must not switch to another profile or reset this one.
        EXPECT_EQ(std::pair(Player().UserId(), Player().Gold()), std::pair(user, 777));
        UIManager::Instance().CloseAllPopup();
    };

    for (const Fault fault : {Fault::Refuse, Fault::Fail, Fault::Silent}) {
        Faults::Instance().Set(Outside::Backend, fault);
        attempt(TEXT_TYPE::LOGIN_FAIL_TITLE);
        // The backend's fault is still set, yet a different alert is due: the code is fetched from
        // the games service before the backend is asked.
        Faults::Instance().Set(Outside::GamesService, fault);
        attempt(TEXT_TYPE::ALERT_NETWORK_ERROR_TITLE);
        // Clears both faults; otherwise the next round would already stop at the games service and
        // show the wrong alert.
        Faults::Instance().SetOffline(false);
    }

    ScriptedServer liar;
    UseHost(liar.Url());
    liar.Set("/games/signin", {200, R"({"account": "player"})"});
    // Valid JSON of the wrong type: the code is a number where a string is due.
    liar.Set("/games/code", {200, R"({"code": 5})"});
    attempt(TEXT_TYPE::ALERT_NETWORK_ERROR_TITLE);
    liar.Set("/games/code", {200, R"({"code": "c"})"});
    // Now the code is fine, but the login names "guest" as the player, which is the id of the
    // profile used without an account. Accepting it would mix the two.
    liar.Set("/backend/LoginWithGamesService",
             {200, R"({"data": {"ticket": "t", "playerId": "guest", "titleData": {}, "userData": {}}})"});
    attempt(TEXT_TYPE::LOGIN_FAIL_TITLE);
}

TEST_F(Account, PlayGoesOnThroughAKillOfTheHostAndSavesAfterItsRestart) {
    // Declared before both servers, so it is removed only after they have been stopped.
    const TemporaryFolder folder;
    // Port 0 lets the system pick a free port.
    ServerProcess first(folder.Path(), {"--port", "0"});
    options.platform.servicesUrl = first.Url();
    Boot();
    EarnUpTo(777);
    // A kill gives the host no chance to write anything on its way out, so the account has to be
    // in the folder already.
    first.Stop(SIGKILL);

    Open("PopupSetting");
    PressAndSettle("SaveData");
    EXPECT_TRUE(Shows(TEXT_TYPE::SAVECLOUD_FAIL));
    PressAndSettle("OnClickCloseBtn");
    game->Advance(1);
    Settle();
    EXPECT_FALSE(TimeManager::Instance().IsConnected());

    // The game still holds the first address, so the new host must take the same port, and the
    // same folder to know the account.
    const ServerProcess second(folder.Path(), {"--port", first.Port()});
    PressAndSettle("SaveData");
    EXPECT_TRUE(Shows(TEXT_TYPE::SAVECLOUD_SUCCESS));
    EXPECT_TRUE(TimeManager::Instance().IsConnected()) << "the second attempt, a second later";
    // Reading the sum on a fresh device shows that the save reached the host and not just that the
    // popup said so.
    BootOn(secondDevice);
    EXPECT_EQ(Player().Gold(), 777);
}

TEST_F(Account, AnAnswerGoesToTheLatestCallersCallbacks) {
    Boot();
    std::vector<std::string> answers;
    PlayFabManager& backend = PlayFabManager::Instance();
    backend.UpdateUserData({{"note", "1"}}, [&] { answers.push_back("first"); });
    // Replaces the first caller's callback while its request is still under way, so both answers
    // arrive at the second one.
    backend.UpdateUserData({{"note", "2"}}, [&] { answers.push_back("second"); });
    Settle();
    backend.SignOut();
    // Sent after the sign-out, this request must call neither of its callbacks.
    backend.ExecuteCloudScript(
        "cancelDeletePlayerAccount", [&](auto&) { answers.push_back("script"); },
        [&](auto&) { answers.push_back("script failed"); }, false, {});
    Settle();
    EXPECT_THAT(answers, ElementsAre("second", "second"));
}

TEST_F(Account, OnlyTheBrowserThatTheGameOpenedCanSignInAndOnlyOnce) {
    const auto annId = Visitor("ann").Login()["playerId"].get<std::string>();
    Boot();
    const std::string ownId = Player().UserId();
    PlayFabDeeplinkManager::LaunchBrowserAuth();
    // The client below takes host and path apart, so the host's address is cut off.
    const std::string page = RecordingDesktop::Instance().opened.at(0).substr(host.Url().size());
    // Plays the browser: it posts the sign-in form and returns the redirect's target without
    // following it.
    const auto signInAs = [&](const char* account) {
        return httplib::Client(host.Url())
            .Post(page, httplib::Params{{"account", account}})
            ->get_header_value("Location");
    };
    const auto follow = [&](const std::string& link) {
        const std::size_t path = link.find("/return");
        std::atomic<bool> isDone = false;
        // The request blocks until it is answered, so it gets a thread of its own while this one
        // keeps stepping the game. The thread joins at the end of the block, before the flag it
        // writes to is gone.
        const std::jthread browser([&] {
            EXPECT_EQ(httplib::Client(link.substr(0, path)).Get(link.substr(path))->status, 303);
            isDone = true;
        });
        while (!isDone) game->Step();
        Settle();
    };

    const std::string link = signInAs("ann");
    // A real code, but without the state that ties the link to the browser session the game
    // opened.
    const std::string withoutState = link.substr(0, link.find('?')) + "?code=" + QueryValue(link, "code");
    follow(withoutState);
    follow(withoutState + "&state=guessed");
    EXPECT_EQ(Player().UserId(), ownId);

    // The two false links must not have used up the session: the full one still works.
    follow(link);
    EXPECT_EQ(Player().UserId(), annId);
    EXPECT_EQ(Visitor("player").Login()["playerId"], annId) << "the device's account is linked";

    // Logs in once so that the account exists on the host.
    Visitor("mallory");
    // The page is the one used for ann, so its state has already been spent and the link is
    // ignored.
    follow(signInAs("mallory"));
    EXPECT_EQ(Player().UserId(), annId);
}

TEST_F(Account, TheBrowsersLinkMayStartALaterRun) {
    const auto annId = Visitor("ann").Login()["playerId"].get<std::string>();
    // With a redirect to the game's own scheme, the link reaches the game as a launch option and
    // not as a web request.
    data.Write("services.json", R"({"oauth": {"redirect": "glimmerholt://signin"}})");
    Boot();
    PlayFabDeeplinkManager::LaunchBrowserAuth();
    const std::string page = RecordingDesktop::Instance().opened.at(0).substr(host.Url().size());
    const auto answer = httplib::Client(host.Url()).Post(page, httplib::Params{{"account", "ann"}});
    // The state was made by the run before, so it has to outlive the restart for this link to be
    // accepted.
    options.platform.launchLink = answer->get_header_value("Location");
    Boot();
    EXPECT_EQ(Player().UserId(), annId);
    EXPECT_EQ(PlayFabManager::Instance().PlayFabId, annId);
    EXPECT_EQ(PlayFabManager::Instance().LastLogin, PlayFabManager::LoginType::GooglePlayGamesService);
}

TEST_F(Account, TheStartUpSignsInOnlyOnceItsLinkHasEnded) {
    Boot();
    const std::string ownId = Player().UserId();
    PlayFabDeeplinkManager::LaunchBrowserAuth();
    // The state is genuine and the code is made up, so the link gets as far as a login request.
    options.platform.launchLink =
        "glimmerholt://signin?code=c&state=" + QueryValue(RecordingDesktop::Instance().opened.at(0), "state");

    // Only the link's login goes unanswered.
    Start();
    Faults::Instance().Set(Outside::Backend, Fault::Silent);
    // By now the link's request has gone out. Lifting the fault afterwards does not answer it, but
    // later requests would get through.
    game->StepUntil([] { return SocialManager::Instance().Listener() != nullptr; }, "the start-up");
    Faults::Instance().Set(Outside::Backend, Fault::None);
    Settle();
    // The backend answers again, so being signed out here shows that the start-up is still waiting
    // for the link.
    EXPECT_FALSE(IsSignedIn());
    game->StepUntil(IsSignedIn, "the sign-in after the link's time-out");
    EXPECT_EQ(PlayFabManager::Instance().PlayFabId, ownId);
}

TEST_F(Account, ADeletionIsAnnouncedAtEachStartUntilItIsUndone) {
    Boot();
    AskForDeletion();
    game->UntilPopup("PopupAccountRestore");

    Start();
    game->UntilPopup("PopupAccountRestore");
    // Escape must not get rid of the announcement, whose text is still looked for below.
    PressKey(Key::Escape);
    game->Step(300);
    EXPECT_THAT(game->Texts(), Contains(testing::ContainsRegex("2027\\.1\\.1[45].* 7d 15h 59m")));

    // A restore that fails has to leave the popup usable, since the same button is pressed again
    // once the backend is back.
    Faults::Instance().Set(Outside::Backend, Fault::Fail);
    PressAndSettle("RestoreAccount");
    EXPECT_TRUE(Shows(TEXT_TYPE::ALERT_NETWORK_ERROR_TITLE));
    PressAndSettle("OnClickCloseBtn");
    Faults::Instance().SetOffline(false);
    PressAndSettle("RestoreAccount");
    EXPECT_THAT(Popups(), IsEmpty());
    // Asks the host itself, so the undoing is not just a matter of what the game shows.
    EXPECT_EQ(Visitor("player").Ranking()["isDelete"], false);
}

TEST_F(Account, GivingUpTheAccountForgetsTheFurnitureToo) {
    // Only records whether the game told it to forget; the other overrides do nothing of use here.
    struct House final : Furnishing {
        void ParseHousingData(const std::string&) override {}
        void ForgetFurniture() override { isFurnished = false; }
        int GetRoomId(int) override { return 1; }
        bool isFurnished = true;
    };
    Boot();
    EarnUpTo(777);
    // The world owns the object, so the test keeps a reference to read the flag from later.
    const House& house = game->GetWorld().Provide<Furnishing>(std::make_unique<House>());
    AskForDeletion();
    // Cancel turns down the restore offer, which gives up the account: the player is signed out
    // and starts again with a new profile.
    PressAndSettle("Cancel");
    EXPECT_FALSE(house.isFurnished || IsSignedIn());
    EXPECT_EQ(Player().Gold(), kNewPlayersGold);
    EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(Account, ADeletionThatCannotBeSentShowsTheNetworkAlert) {
    Boot();
    Faults::Instance().Set(Outside::Backend, Fault::Fail);
    // The second round asks while signed out, which must end in the same alert.
    for (const bool isSignedIn : {true, false}) {
        if (!isSignedIn) SocialManager::SignOut();
        AskForDeletion();
        EXPECT_TRUE(Shows(TEXT_TYPE::ALERT_NETWORK_ERROR_TITLE));
        // One press closes the alert and the next the withdrawal popup beneath it.
        PressKey(Key::Escape);
        PressKey(Key::Escape);
        EXPECT_THAT(Popups(), IsEmpty());
        EXPECT_FALSE(Game().IsAccountRedrawal);
    }
}

}  // namespace
}  // namespace gh
