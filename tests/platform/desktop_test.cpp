/*
 * Tests the desktop platform's services against a real data folder and a host run inside the test:
 * preferences, accounts, packs, the store, consent, notifications and event files. Restart ends
 * the current world and opens a new one on the same folder, which tells what was saved from what
 * was only in memory. Services answer through callbacks or requests, so a test steps the world
 * before it looks at the outcome. For a bad or dead host, a test changes the host setting.
 */
#include "platform/desktop/system/desktop.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

#include "core/ui/screens/input_manager.h"
#include "engine/draw/views/screen.h"
#include "engine/text/text.h"
#include "platform/device/device.h"
#include "platform/device/files.h"
#include "platform/device/preferences.h"
#include "platform/device/save_writer.h"
#include "platform/faults.h"
#include "platform/outside/asset_packs.h"
#include "platform/outside/backend.h"
#include "platform/outside/consent.h"
#include "platform/outside/games_service.h"
#include "platform/outside/notifications.h"
#include "platform/outside/store.h"
#include "platform/service_settings.h"
#include "server/host.h"
#include "tests/core/core_world.h"
#include "tests/platform/scripted_server.h"
#include "tools/gestures/gestures.h"

namespace gh {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

class DesktopTest : public testing::Test {
protected:
    DesktopTest() { Restart(); }

    void Restart() {
        // The old world has to be gone before the new one is made, because its writer still saves
        // on the way out and the new world reads those files.
        world.reset();
        world.emplace();
        InstallPlatform(*world, {.dataFolder = data.Path(), .servicesUrl = host.Url(), .locale = "ko_KR"});
        Template::Find("Core/RunWide").Instantiate();
    }
    template <class T>
    T& The() {
        return world->Service<T>();
    }
    void Press(const char* button) {
        // Gives the sheet time to get into place before the button is measured. The button must
        // exist by then.
        world->StepFrames(30);
        const Rect rect = ScreenRect(*world->FindNode(button));
        Tap(rect.min + rect.size / 2.0f);
        world->StepFrames(2);
    }
    Bundle Pack(const char* name) {
        const auto request = The<AssetPacks>().Retrieve(name);
        world->StepFrames(8);
        // A request ends as Done even when the pack cannot be had; the failure shows as an empty
        // bundle.
        EXPECT_EQ(request->status, AssetPacks::Request::Status::Done);
        return request->bundle;
    }

    TemporaryFolder data;
    TemporaryFolder hostData;
    server::Host host{{.dataFolder = hostData.Path(),
                       .resourceFolders = {Resources::DefaultFolder()},
                       .trustsNames = false}};
    // Declared last and so destroyed first, while the folder it saves to and the host are still
    // there.
    std::optional<World> world;
};

TEST_F(DesktopTest, PreferencesOutlastTheRunAndAFailedWrite) {
    The<Preferences>().SetInt("number", -7);
    The<Preferences>().SetString("text", "여우\n");
    world->State<SaveWriter>().Flush();
    // A folder where the writer wants its temporary file makes the write fail. The finished file
    // is not touched, so -7 is still there after the restart and the 8 is lost.
    fs::create_directory(data.Path() / "preferences.json.new");
    {
        const LogCapture log;
        The<Preferences>().SetInt("number", 8);
        world->State<SaveWriter>().Flush();
        EXPECT_EQ(log.Errors().size(), 1);
        // The writer tries once more as the run ends.
        world.reset();
    }
    Restart();
    EXPECT_EQ(The<Preferences>().GetInt("number"), -7);
    EXPECT_EQ(The<Preferences>().GetString("text"), "여우\n");

    // One still waiting for the writer as the run ends.
    fs::remove(data.Path() / "preferences.json.new");
    The<Preferences>().SetInt("number", 9);
    Restart();
    EXPECT_EQ(The<Preferences>().GetInt("number"), 9);

    // A file cut off in the middle counts as having no settings, so the given default of 3 comes
    // back.
    data.Write("preferences.json", "{\"number\": ");
    Restart();
    EXPECT_EQ(The<Preferences>().GetInt("number", 3), 3);
}

TEST_F(DesktopTest, ThePlayersSettingsLieOverTheShippedOnes) {
    // The two files are merged key by key: pages.help is replaced while pages.refund beside it
    // stays as shipped, and null takes out a whole section.
    data.Write("services.json", R"({"pages": {"help": "https://help.example/"}, "AdmobSettings": null})");
    Restart();
    EXPECT_EQ(ServiceSettings::Instance().Url("pages.help"), "https://help.example/");
    EXPECT_EQ(ServiceSettings::Instance().Url("pages.refund"), host.Url() + "/refund");
    EXPECT_FALSE(ServiceSettings::Instance().HasSection("AdmobSettings"));
}

TEST_F(DesktopTest, EveryShippedAddressLeadsToSomething) {
    for (const char* key : {"time", "oauth.authorize", "oauth.done", "policy.file", "policy.terms",
                            "policy.personal", "promotion", "pages.store", "pages.developer", "pages.refund",
                            "pages.help", "pages.facebook", "pages.discord", "pages.twitter"}) {
        EXPECT_EQ(httplib::Client(host.Url()).Get(ServiceSettings::Instance().Get(key))->status, 200) << key;
    }
}

TEST_F(DesktopTest, OpensOnlyWebPages) {
    // The first names a local file and the second would reach the opener as an option, so both are
    // dropped. The market address is turned into the host's own store page.
    for (const char* url :
         {"file:///etc/passwd", "--help", "market://details?id=a.b", "https://x.example/"}) {
        The<Device>().OpenUrl(url);
    }
    EXPECT_THAT(RecordingDesktop::Instance().opened,
                ElementsAre(host.Url() + "/store?id=a.b", "https://x.example/"));
    EXPECT_EQ(The<Device>().Country(), "kr");
}

TEST_F(DesktopTest, TheAccountsSecretIsKeptOwnerOnlyAndProvesItLater) {
    const auto signsIn = [&] {
        bool isSuccess = false;
        The<GamesService>().Authenticate(GamesService::Mode::Automatic,
                                         [&](bool result) { isSuccess = result; });
        world->Step();
        return isSuccess;
    };
    const fs::path key = data.Path() / "accounts/player.key";
    EXPECT_TRUE(signsIn());
    EXPECT_EQ(fs::status(key).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    Restart();
    EXPECT_TRUE(signsIn());
    // The same player cannot sign in again without the file, not even within the same run, so a
    // lost secret is not quietly replaced by a new one.
    fs::remove(key);
    EXPECT_FALSE(signsIn());
}

TEST_F(DesktopTest, ALoginAnswerThatIsNotWholeIsAnError) {
    ScriptedServer server;
    ServiceSettings::Instance().Set("host", server.Url());
    // Both arguments are pasted in as raw JSON, so an id brings its own quotes and can just as
    // well be a number.
    const auto login = [](const std::string& id, const std::string& records) {
        return R"({"data": {"ticket": "t", "titleData": {}, "playerId": )" + id + R"(, "userData": )" +
               records + "}}";
    };
    // Only the first is sound. The others have a path or a number as the id, a wrong type for
    // userData or its items, nesting 100,000 deep, a value of 5,000,000 characters, a cut after 40
    // characters, or no body at all.
    const std::pair<std::string, bool> kCases[] = {
        {login(R"("A1")", "{}"), true},
        {login(R"("../A1")", "{}"), false},
        {login("7", "{}"), false},
        {login(R"("A1")", "null"), false},
        {login(R"("A1")", R"({"items": 1})"), false},
        {login(R"("A1")", std::string(100'000, '[') + std::string(100'000, ']')), false},
        {login(R"("A1")", R"({"items": ")" + std::string(5'000'000, 'x') + "\"}"), false},
        {login(R"("A1")", "{}").substr(0, 40), false},
        {"", false},
    };
    for (const auto& [body, isSound] : kCases) {
        server.Set("/backend/LoginWithGamesService", {200, body});
        std::vector<bool> outcomes;
        The<Backend>().Login(
            {.authCode = "c"}, [&](auto&) { outcomes.push_back(true); },
            [&](auto&) { outcomes.push_back(false); });
        world->Step();
        // A single entry means that just one of the two callbacks ran, and only once. The message
        // is shortened because some bodies are huge.
        EXPECT_THAT(outcomes, ElementsAre(isSound)) << body.substr(0, 100);
    }
}

TEST_F(DesktopTest, APackOnceFetchedNeedsNoHostAndADamagedOneIsNone) {
    ScriptedServer broken;
    // The cut pack comes with status 200, so the damage can only be noticed from its content.
    broken.Set("/packs/image", {200, Resources::Instance().Read("Bundles/image")->substr(0, 5000)});
    const auto useHost = [](const std::string& url) { ServiceSettings::Instance().Set("host", url); };

    // The broken host has to come first, while there is no saved copy to be used in its place.
    useHost(broken.Url());
    EXPECT_FALSE(Pack("image"));
    useHost(host.Url());
    EXPECT_FALSE(Pack("nothing"));
    EXPECT_TRUE(Pack("image"));

    // The spoiled copy is fetched again from the good host. That leaves a sound one on the disk,
    // which then serves with the broken host and with an address that does not answer.
    data.Write("packs/image.pack", "damaged on the disk");
    EXPECT_TRUE(Pack("image"));
    for (const std::string& url : {broken.Url(), std::string("http://127.0.0.1:1")}) {
        useHost(url);
        EXPECT_TRUE(Pack("image")) << url;
    }
}

struct Receipts final : StoreListener {
    // The store takes the listener over, so the lines go to a list that the test keeps and can
    // read afterwards.
    explicit Receipts(std::vector<std::string>& out) : lines(out) {}
    void OnPurchaseSuccess(const Product& product) override {
        EXPECT_NE(product.transactionId, "");
        lines.push_back(fmt::format("{} {} {}", product.id, product.localizedPrice, product.isoCurrencyCode));
    }
    void OnPurchaseFailed(const Product&, int errorCode) override {
        lines.push_back(fmt::format("error {}", errorCode));
    }
    std::vector<std::string>& lines;
};

TEST_F(DesktopTest, TheStoreSellsThroughASheetThatSaysItIsFree) {
    std::vector<std::string> receipts;
    Store& store = The<Store>();
    store.Initialize({"acorns_2200"}, std::make_unique<Receipts>(receipts));
    EXPECT_EQ(store.PriceText("acorns_2200"), "$2.20");

    // The first opens the sheet, the second comes while it is open and gets error 1, and the third
    // was not among the ids given to Initialize and gets error 2. Yes then completes the first.
    store.Buy("acorns_2200");
    store.Buy("acorns_2200");
    store.Buy("other_1000");
    world->StepFrames(2);
    EXPECT_THAT(world->FindNode("Message")->Get<Text>()->GetText(), HasSubstr("Nothing will be charged"));
    Press("Yes");

    int keysSeenByGame = 0;
    InputManager::Instance().keyEvent.Add(&*world, [&](Key) { ++keysSeenByGame; });
    store.Buy("acorns_2200");
    world->StepFrames(2);
    // Escape ends the purchase with error 4 and has to stop at the sheet, without reaching the
    // game's own key listeners.
    PressKey(Key::Escape);
    world->StepFrames(2);
    EXPECT_EQ(keysSeenByGame, 0);

    // These three purchases and the Yes after them add only two lines, error 0 and error 5, so one
    // purchase is left without an answer.
    for (const Fault fault : {Fault::Silent, Fault::Fail, Fault::Refuse}) {
        Faults::Instance().Set(Outside::Store, fault);
        store.Buy("acorns_2200");
    }
    Press("Yes");
    EXPECT_THAT(receipts,
                ElementsAre("error 1", "error 2", "acorns_2200 2.2 USD", "error 4", "error 0", "error 5"));
}

TEST_F(DesktopTest, ConsentAndPermissionAreAskedOnce) {
    int ended = 0;
    The<Consent>().LoadAndShowFormIfRequired([&](auto&) { ++ended; });
    Press("Yes");
    The<Notifications>().RequestPermission();
    Press("No");

    // No button is pressed in this run: both answers come from the saved data. The consent
    // callback still has to run, which makes two.
    Restart();
    The<Consent>().LoadAndShowFormIfRequired([&](auto&) { ++ended; });
    The<Notifications>().RequestPermission();
    world->Step();
    EXPECT_EQ(ended, 2);
    EXPECT_TRUE(The<Consent>().CanRequestAds());
    EXPECT_EQ(The<Notifications>().PermissionStatus(), Notifications::Permission::Denied);
    // With the channel registered, the denied permission is the only reason left for nothing to be
    // pending.
    The<Notifications>().RegisterChannel({.id = "c"});
    The<Notifications>().Schedule({.channel = "c"});
    EXPECT_TRUE(The<Notifications>().Pending().empty());
}

TEST_F(DesktopTest, NotificationsFireWhenDueAndRepeatWithoutPilingUp) {
    Notifications& notifications = The<Notifications>();
    notifications.RegisterChannel({.id = "c"});
    notifications.RequestPermission();
    Press("Yes");
    const std::int64_t soon = world->Options().clock + 100;
    notifications.Schedule({.id = 1, .channel = "c", .text = "replaced", .fireTime = soon});
    // The same id replaces the notification before it, so the first text must never be shown.
    notifications.Schedule({.id = 1, .channel = "c", .text = "again", .fireTime = soon, .repeatSeconds = 60});
    notifications.Schedule({.channel = "c", .text = "once", .fireTime = soon});
    // The clock goes to about 90, 110 and 1110 seconds, with the first firing due at 100. Nothing
    // fires at 90, and both do at 110. By 1110 the 60-second repeat has come due 16 times, but it
    // is shown once.
    for (const int seconds : {90, 20, 1000}) {
        world->SkipTime(seconds);
        world->StepFrames(3);
    }
    EXPECT_THAT(RecordingDesktop::Instance().notified, ElementsAre("again", "once", "again"));
}

TEST_F(DesktopTest, ReportsAreJsonLinesInAFileOfBoundedSize) {
    The<Analytics>().LogEvent("IAP", {{"Level", 3}, {"Housing", "2"}});
    // Parsing the file as a whole works only because it holds a single line so far.
    const auto line = nlohmann::json::parse(ReadWholeFile(data.Path() / "events.jsonl").value());
    EXPECT_EQ(line["event"], "IAP");
    EXPECT_EQ(line["parameters"], (nlohmann::json{{"Level", 3}, {"Housing", "2"}}));

    // 300 events of 10,000 bytes come to 3,000,000, so the files cannot keep them all. The byte
    // 0xff is not valid UTF-8, so the writer also has to cope with text that JSON cannot hold as
    // it is.
    for (int i = 0; i < 300; ++i) The<AppEvents>().LogAppEvent(std::string(10'000, '\xff'));
    std::uintmax_t total = 0;
    for (const auto& file : fs::directory_iterator(data.Path())) total += file.file_size();
    EXPECT_LT(total, 1'200'000);
}

TEST(SystemDesktop, HandsItsTextsToTheDesktopsProgramsUntouchedByAShell) {
    const TemporaryFolder programs;
    for (const char* name : {"xdg-open", "notify-send"}) {
        // Each script writes its arguments to a file beside itself with a bar after each one,
        // which shows where one ends and the next begins.
        programs.Write(name, "#!/bin/sh\nprintf '%s|' \"$@\" > \"$0.said\"\n");
        fs::permissions(programs.Path() / name, fs::perms::owner_all);
    }
    // Copied into a string, because setenv may change the text that getenv points to.
    const std::string path = std::getenv("PATH");
    ::setenv("PATH", programs.Path().c_str(), 1);
    const auto desktop = MakeSystemDesktop();
    desktop->Open("http://holt.example/?a=1&b=$(exit) ;");
    desktop->Notify("", "--help");
    ::setenv("PATH", path.c_str(), 1);

    while (::wait(nullptr) > 0) continue;
    // The whole address is one argument, with its special characters left alone. Below, an empty
    // title becomes the game's name, and the double dash keeps the text --help from being read as
    // an option.
    EXPECT_EQ(ReadWholeFile(programs.Path() / "xdg-open.said"), "http://holt.example/?a=1&b=$(exit) ;|");
    EXPECT_EQ(ReadWholeFile(programs.Path() / "notify-send.said"),
              "--app-name=Glimmerholt|--|Glimmerholt|--help|");
}

}  // namespace
}  // namespace gh
