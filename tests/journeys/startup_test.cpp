/*
 * Runs the game from its first scene and checks what startup decides: the scene after the title,
 * the language, the count of play days, the download of packs, and ads. Calling Start again within
 * a test begins a later run on the same saved data. Faults are set after Start, on the run that
 * they are meant for.
 */
#include "core/constants/deployment.h"
#include "core/texts/xml_localization.h"
#include "platform/faults.h"
#include "services/admob_manager.h"
#include "services/downloads/asset_bundle_manager.h"
#include "tests/journeys/journey.h"

namespace gh {
namespace {

using Startup = Journey;
constexpr int kDay = 24 * 60 * 60;

TEST_F(Startup, ANewPlayerGoesToTheFirstStageAndAnOldOneHome) {
    Start();
    for (const char* scene : {"BootScene", "LogoScene", "TitleScene", "PlayScene"}) game->UntilScene(scene);
    EXPECT_TRUE(AssetBundleManager::Instance().IsLoadAssetBundle("image"));
    // Makes the saved player an old one, with a room index of 1. The index counts from 0 and the
    // bundle names from 1, so the next run has to load roombundle_2.
    game->PatchProfile(R"({"ingame_stage_num": 3, "housung_room_index": 1, "housing_room_open_index": 1,
                           "housing_scenario_open_index": 1})");

    options.platform.isOffline = true;
    allowsErrors = true;
    Start();
    game->UntilScene("MainScene");
    EXPECT_TRUE(AssetBundleManager::Instance().IsLoadAssetBundle("roombundle_2"));
    EXPECT_EQ(TimesReported(R"("TitleLoading":"1")"), 1);
}

TEST_F(Startup, TheStoredLanguageWinsOverTheDevices) {
    // The first run stores German, and the second has to keep it on a French device.
    for (const char* locale : {"de_DE", "fr_FR"}) {
        options.platform.locale = locale;
        Start();
        game->UntilScene("TitleScene");
        EXPECT_EQ(XmlLocalization::Instance().m_GameLanguage, XmlLocalization::Language::de);
    }
}

TEST_F(Startup, APlayDayCountsOnceAndItsMilestonesAreSentOnce) {
    Start();
    game->UntilScene("TitleScene");
    // Each round checks one minute on and then skips a day. The comparisons give 0 or 1: the Day3
    // token is unsent on days 1 and 2, and from day 3 on its total stays at one.
    for (int day = 1; day <= 8; ++day) {
        game->Advance(60);
        game->Step(3);
        EXPECT_EQ(Player().PlayDayCount(), day);
        EXPECT_EQ(TimesReported(AttributionToken(Milestone::Day3)), day >= 3);
        EXPECT_EQ(TimesReported(AttributionToken(Milestone::Day7)), day >= 7);
        game->Advance(kDay);
        game->Step(3);
    }
}

TEST_F(Startup, AFailedDownloadAlertsAndTriesAgain) {
    Start();
    Faults::Instance().Set(Outside::AssetPacks, Fault::Fail);
    game->UntilPopup("PopupAlert");
    game->Step(300);
    EXPECT_EQ(game->GetWorld().SceneName(), "TitleScene");
    // The fault is lifted first, because closing the alert starts the next try.
    Faults::Instance().Set(Outside::AssetPacks, Fault::None);
    Press("OnClickCloseBtn");
    game->UntilScene("PlayScene");
}

TEST_F(Startup, AdsStartOnlyWithConsent) {
    for (const bool mayRequestAds : {false, true}) {
        allowsErrors = true;
        Start();
        if (!mayRequestAds) Faults::Instance().Set(Outside::Consent, Fault::Fail);
        bool hasStarted = false;
        AdmobManager::Instance().OnInitialize.Add(&game->GetWorld(), [&] { hasStarted = true; });
        game->UntilScene("PlayScene");
        EXPECT_EQ(hasStarted, mayRequestAds);
    }
}

TEST_F(Startup, TheTwentiethInterstitialIsBothMilestones) {
    Start();
    game->UntilScene("TitleScene");
    game->Step();
    // The tenth and the twentieth ad both report Interstitial10, and the twentieth reports
    // Interstitial20 as well.
    for (int i = 0; i < 20; ++i) AdmobManager::Instance().OnInterAdFullScreenContentOpened();
    EXPECT_EQ(TimesReported(AttributionToken(Milestone::Interstitial10)), 2);
    EXPECT_EQ(TimesReported(AttributionToken(Milestone::Interstitial20)), 1);
}

}  // namespace
}  // namespace gh
