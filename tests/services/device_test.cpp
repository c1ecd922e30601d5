/*
 * Tests what the game gets from the device around it: server time, reminders, a lasting device id,
 * adverts and downloaded bundles. Each test boots the whole game, changes a setting, a fault or
 * the focus, lets some frames pass and reads the outcome from the managers or the world. Reminders
 * depend on local time, so their fixture fixes the time zone, and the download tests compare an
 * ordered log of successes and failures.
 */
#include "platform/outside/asset_packs.h"
#include "platform/outside/notifications.h"
#include "services/admob_manager.h"
#include "services/device/mobile_notification_manager.h"
#include "services/device/support_tools.h"
#include "services/time_manager.h"
#include "tests/platform/scripted_server.h"
#include "tests/services/online_game.h"
#include "tools/gestures/gestures.h"

namespace gh {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

using Clock = OnlineGame;

TEST_F(Clock, AsksOnceOnEachReturnAndThreeTimesWhileUnreachable) {
    Boot();
    TimeManager& time = TimeManager::Instance();
    ScriptedServer server;
    server.Set("/ts", {404, "<html>"});
    UseHost(server.Url());
    std::vector<std::string> bodies;
    time.Renew([&](const std::string& body) { bodies.push_back(body); });
    Settle();
    // Any answer proves that the server can be reached, even a 404 with a page in place of a time.
    EXPECT_TRUE(time.IsConnected());
    game->Advance(5);
    Settle();
    // Renew was called once, so the second body shows that the callback stays in use for the later
    // request.
    EXPECT_THAT(bodies, ElementsAre("<html>", "<html>"));

    // After 100 frames without a network one of the three tries is still to come and succeeds.
    // After 160 all have failed, and 200 more frames bring no new one.
    for (const auto& [framesDown, recovers] : {std::pair{100, true}, {160, false}}) {
        Faults::Instance().SetOffline(true);
        time.Renew();
        game->Step(framesDown);
        EXPECT_FALSE(time.IsConnected());
        Faults::Instance().SetOffline(false);
        game->Step(200);
        EXPECT_EQ(time.IsConnected(), recovers);
    }
}

class Reminders : public OnlineGame {
protected:
    // Nine hours ahead of UTC, so that a slip from local time shows.
    static constexpr std::int64_t kMidnight = 1'799'938'800;  // of Friday 2027-01-15
    static constexpr int kHour = 3600;

    // In this notation the sign is reversed: KST-9 lies nine hours east of UTC.
    Reminders() { SetZone("KST-9"); }
    // Null removes the variable, so that later tests do not run in this zone.
    ~Reminders() override { SetZone(nullptr); }
    static void SetZone(const char* zone) {
        zone ? ::setenv("TZ", zone, 1) : ::unsetenv("TZ");
        ::tzset();
    }

    // Each as its text's id and its hours since midnight.
    std::vector<std::pair<int, double>> Pending() {
        std::vector<std::pair<int, double>> pending;
        for (const Notification& reminder : game->GetWorld().Service<Notifications>().Pending()) {
            // Tries the ids 365 to 372; a reminder with an unknown text comes out as 373 and fails
            // the comparison.
            int text = 365;
            while (text < 373 && XmlLocalization::GetValue(text) != reminder.text) ++text;
            // Dividing by 360 gives tenths of an hour, so a few seconds that pass in the game are
            // rounded away: 64,803 seconds become 180 tenths, or 18 hours.
            pending.emplace_back(text, std::round((reminder.fireTime - kMidnight) / 360.0) / 10);
        }
        return pending;
    }
};

TEST_F(Reminders, AreSetInTheBackgroundAndCancelledOnReturn) {
    options.world.clock = kMidnight + 12 * kHour;
    Boot();
    Player().SetIsPushNotification(true);
    Player().SetIsNightTimePushNotification(false);
    Player().SetBoostLineNotificationTime(kMidnight + 15 * kHour);
    // 22:00 lies in the night, so this one is missing from the first list and appears in the
    // second, once night reminders are allowed.
    Player().SetBoostBombNotificationTime(kMidnight + 22 * kHour);
    // Hour 34 is 10:00 on the next day, outside the night, so it is kept in both lists.
    Player().SetBlockBreakMissionNotificationTime(kMidnight + 34 * kHour);

    SetFocus(false);
    EXPECT_THAT(Pending(),
                ElementsAre(Pair(365, 36), Pair(366, 18), Pair(367, 15), Pair(371, 34), Pair(372, 57)));
    SetFocus(true);
    EXPECT_THAT(Pending(), IsEmpty());

    Player().SetIsNightTimePushNotification(true);
    // Signing out removes the reminder with text 372, which the first list had at hour 57, or 9:00
    // on Sunday.
    SocialManager::SignOut();
    SetFocus(false);
    EXPECT_THAT(Pending(),
                ElementsAre(Pair(365, 36), Pair(366, 18), Pair(367, 15), Pair(368, 22), Pair(371, 34)));
    SetFocus(true);

    // Night reminders are still allowed here, but without the main switch nothing is set.
    Player().SetIsPushNotification(false);
    SetFocus(false);
    EXPECT_THAT(Pending(), IsEmpty());
}

TEST_F(Reminders, TheNightRunsFromNineToEight) {
    Boot();
    Player().SetIsPushNotification(true);
    Player().SetIsNightTimePushNotification(false);
    // Both edges of the night on Saturday, each with the second before it: 7:59:59 is dropped,
    // 8:00 and 20:59:59 are kept, and 21:00 is dropped.
    for (const int second : {32 * kHour - 1, 32 * kHour, 45 * kHour - 1, 45 * kHour}) {
        MobileNotificationManager::Instance().SendNotificiation(kMidnight + second, "", "");
    }
    const auto& pending = game->GetWorld().Service<Notifications>().Pending();
    ASSERT_EQ(pending.size(), 2);
    EXPECT_EQ(pending[0].fireTime, kMidnight + 32 * kHour);
    EXPECT_EQ(pending[1].fireTime, kMidnight + 45 * kHour - 1);
}

TEST_F(Reminders, TheDeviceIdIsATimeBasedUuidThatLasts) {
    Start();
    const std::string id = SupportTools::UUID_LONG();
    // 1,800,032,400 local seconds, in the standard's ticks, and the sequence that they seed.
    EXPECT_THAT(id, testing::MatchesRegex("195DE800-1105-11F2-AD5D-[0-9A-F][13579BDF][0-9A-F]{10}"));
    Start();
    // The last group starts at character 24. That it matches after a restart shows the id was
    // stored and not made anew.
    EXPECT_EQ(SupportTools::UUID_SHORT(), id.substr(24));
}

using Adverts = OnlineGame;

TEST_F(Adverts, AnInterstitialShowsOnceAndTheNextIsLoaded) {
    Boot();
    AdmobManager& ads = AdmobManager::Instance();
    std::string events;
    ads.OnInterAdFullScreenContentOpened.Add(&ads, [&] { events += "opened "; });
    ads.OnInterAdPaid.Add(&ads, [&](auto&) { events += "paid:" + ads.InterstitialAdapterName() + ' '; });
    ads.OnInterAdFullScreenContentClosed.Add(&ads, [&] { events += "closed "; });
    EXPECT_TRUE(ads.ShowInterstitial());
    // The first advert is still open, so a second cannot start.
    EXPECT_FALSE(ads.ShowInterstitial());
    PressAndSettle("Accept");
    EXPECT_EQ(events, "opened paid:HouseAds closed ");

    // The next advert was loaded before this fault, so the call below still returns true. Nothing
    // comes up to accept, though, and no further one can be loaded.
    Faults::Instance().Set(Outside::Ads, Fault::Refuse);
    EXPECT_TRUE(ads.ShowInterstitial());
    Settle();
    EXPECT_FALSE(game->CanClick("Accept") || ads.ShowInterstitial());
}

TEST_F(Adverts, TheBannerShowsOnlyWhenAskedAndNotOnThePcEdition) {
    // Settles before looking, since the banner's node need not be there in the frame of the call.
    const auto showsBanner = [&](bool isAsked) {
        AdmobManager::Instance().BannerView(isAsked);
        Settle();
        return static_cast<bool>(game->GetWorld().FindNode("BannerAd"));
    };
    Boot();
    EXPECT_FALSE(game->GetWorld().FindNode("BannerAd"));
    EXPECT_TRUE(showsBanner(true));
    EXPECT_FALSE(showsBanner(false));
    // This feature marks the PC edition. It is written before a new start so that the next run
    // picks it up.
    data.Write("services.json",
               R"({"device": {"features": "com.google.android.play.feature.HPE_EXPERIENCE"}})");
    Boot();
    EXPECT_FALSE(showsBanner(true));
}

class Bundles : public OnlineGame {
protected:
    void Download(std::vector<std::string> names) {
        // The receiver of a bundle has to register it, or the manager would not know it as loaded.
        const auto add = [this](const std::string& name, const Bundle& bundle) {
            outcomes.push_back('+' + name);
            AssetBundleManager::Instance().AddAssetBundle(name, bundle);
        };
        PlayAssetDeliveryManager::Instance().DownloadAssetBundle(
            std::move(names), add, [this](const std::string& name) { outcomes.push_back('-' + name); });
    }
    std::vector<std::string> outcomes;
};

TEST_F(Bundles, OneRoomStaysLoadedAndItsSpritesOutliveIt) {
    Boot();
    AssetBundleManager& bundles = AssetBundleManager::Instance();
    // Taken from the room that is unloaded below, and kept to test that its picture can still be
    // decoded.
    const Sprite shown = bundles.GetAtlas("roombundle_1", "Atlas_Room_1").Sprites().at(0);
    Download({"missing", "roombundle_2"});
    // Comes while the first download is running, so it is turned down at once with an empty name,
    // ahead of the first one's results. The missing bundle does not stop the one after it.
    Download({"roombundle_3"});
    Settle();
    EXPECT_THAT(outcomes, ElementsAre("-", "-missing", "+roombundle_2"));
    EXPECT_TRUE(bundles.GetSprite("image", "hammer") && bundles.IsLoadAssetBundle("roombundle_2"));
    EXPECT_FALSE(bundles.IsLoadAssetBundle("roombundle_1"));
    EXPECT_THAT(shown.Page()->Decode(), testing::Not(IsEmpty()));
}

TEST_F(Bundles, OnCellularDataThePlayerIsAskedAndARefusalWaitsForWifi) {
    Boot();
    Faults::Instance().isOnCellularData = true;
    Download({"roombundle_2"});
    PressAndSettle("Decline");
    EXPECT_THAT(outcomes, ElementsAre("-roombundle_2"));
    // The refused download was reported as failed but goes on waiting. Off cellular data it
    // completes by itself, hence the later +roombundle_2.
    Faults::Instance().isOnCellularData = false;
    Settle();
    Faults::Instance().isOnCellularData = true;
    Download({"roombundle_3"});
    PressAndSettle("Accept");
    EXPECT_THAT(outcomes, ElementsAre("-roombundle_2", "+roombundle_2", "+roombundle_3"));
}

// A store that the test moves on by hand.
struct ScriptedPacks final : AssetPacks {
    // Hands out one shared request for every name, so the test can move any download on by
    // changing its status.
    std::shared_ptr<const Request> Retrieve(const std::string&) override { return request; }
    void ShowCellularDataConfirmation(std::function<void(bool)> onAnswer) override {
        // Answers no from within the call, before the caller gets control back.
        onAnswer(false);
        ++questions;
    }
    std::shared_ptr<Request> request = std::make_shared<Request>();
    int questions = 0;
};

TEST_F(Bundles, ThePlayerIsAskedEachTimeTheDownloadWaitsForWifiAgain) {
    Boot();
    auto& packs = game->GetWorld().Provide<AssetPacks>(std::make_unique<ScriptedPacks>());
    packs.request->status = AssetPacks::Request::Status::WaitingForWifi;
    Download({"roombundle_2"});
    Settle();
    // Leaving the waiting state in between is what makes the next wait a new one, with a question
    // of its own.
    packs.request->status = AssetPacks::Request::Status::Fetching;
    Settle();
    packs.request->status = AssetPacks::Request::Status::WaitingForWifi;
    Settle();
    EXPECT_EQ(packs.questions, 2);
    packs.request->status = AssetPacks::Request::Status::Done;
    Settle();
    // Two entries for the two refusals, and a third because the request ends as done without
    // having brought a bundle.
    EXPECT_THAT(outcomes, ElementsAre("-roombundle_2", "-roombundle_2", "-roombundle_2"));
    EXPECT_FALSE(PlayAssetDeliveryManager::Instance().IsDownloading());
}

}  // namespace
}  // namespace gh
