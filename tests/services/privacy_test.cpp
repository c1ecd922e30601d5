/*
 * Follows the consent questions of a start: the Korean terms, the stored policy version, the plain
 * agreement scene and the advert consent. A test sets the platform options or the policy file,
 * starts the game, presses buttons by name and then checks the scene, the player's settings or the
 * stored preferences. Starting again within a test acts as the next launch, so what the earlier
 * start stored decides whether the question returns.
 */
#include "platform/device/preferences.h"
#include "services/admob_manager.h"
#include "services/privacy/agree_manager.h"
#include "services/privacy/ump_manager.h"
#include "tests/services/online_game.h"
#include "tools/gestures/gestures.h"

namespace gh {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;

constexpr char kTerms[] = "AgreeNotificationScene";

class Privacy : public OnlineGame {
protected:
    // Starts on a Korean device.
    bool AreTermsAsked() {
        options.platform.locale = "ko_KR";
        Start();
        const World& world = game->GetWorld();
        // Waits for either scene, so that a start that skips the terms ends the wait too and gives
        // false.
        game->StepUntil([&] { return world.SceneName() == kTerms || world.SceneName() == "TitleScene"; },
                        "scene");
        return world.SceneName() == kTerms;
    }
    // Leaves the push toggles alone. A notice then stands between Accept and the title and has to
    // be closed, unlike in the first test, where push was already on.
    void AgreeWithoutPush() {
        for (const char* button : {"agreeAll", "Accept", "CloseNotice"}) Press(button);
        game->UntilScene("TitleScene");
    }
    void SetPolicy(const char* json) { hostData.Write("site/policy_ver_check/policy.json", json); }
    int StoredVersion() { return game->GetWorld().Service<Preferences>().GetInt("KVD_POLICY_VER"); }
};

TEST_F(Privacy, KoreanTermsConfirmEachPushChoiceAndKeepThem) {
    ASSERT_TRUE(AreTermsAsked());
    // The order matters, since each notice depends on the state left by the row before. Night push
    // pressed with both off turns both on, and push pressed with both on turns both off. The last
    // row leaves push on and night push off, which the end of the test expects of the player.
    const std::pair<const char*, const char*> kChoices[] = {
        {"ToggleNightPush", "광고성 푸시 알람 수신 및 야간 푸시 알람 동의"},
        {"TogglePush", "광고성 푸시 알람 수신 및 야간 푸시 알람 거부"},
        {"TogglePush", "광고성 푸시 알람 수신 동의"},
        {"TogglePush", "광고성 푸시 알람 수신 거부"},
        {"TogglePush", "광고성 푸시 알람 수신 동의"},
        {"ToggleNightPush", "야간 푸시 알람 수신 동의"},
        {"ToggleNightPush", "야간 푸시 알람 수신 거부"}};
    for (const auto& [button, notice] : kChoices) {
        PressAndSettle(button);
        EXPECT_THAT(game->Texts(), Contains(EndsWith(fmt::format("] {}\n처리되었습니다.", notice))));
        // With a notice up, Escape closes that and the terms stay. Without one it refuses the
        // terms, as the next test shows.
        PressKey(Key::Escape);
    }
    Press("ShowServicePolicy");
    EXPECT_THAT(RecordingDesktop::Instance().opened,
                ElementsAre(host.Url() + "/terms?game=com.quenlor.qel&lang=ko&os=aos"));

    Press("ToggleService");
    EXPECT_FALSE(game->CanClick("Accept"));
    Press("TogglePersonal");
    Press("Accept");
    game->UntilScene("TitleScene");
    EXPECT_TRUE(Player().IsPushNotification());
    EXPECT_FALSE(Player().IsNightTimePushNotification());
    EXPECT_FALSE(AreTermsAsked());
}

TEST_F(Privacy, RefusingTheTermsQuits) {
    ASSERT_TRUE(AreTermsAsked());
    PressKey(Key::Escape);
    EXPECT_TRUE(game->GetWorld().IsQuitting());
    EXPECT_TRUE(AreTermsAsked());
}

TEST_F(Privacy, ANewPolicyIsNoticedAfterTheCheckPeriodAndAskedAtTheNextStart) {
    SetPolicy(R"({"version": 2, "chkday": 3})");
    ASSERT_TRUE(AreTermsAsked());
    AgreeWithoutPush();
    SetPolicy(R"({"version": 3})");
    // Two days after agreeing, the accepted chkday of 3 has not run out and version 2 stays
    // stored. One more day completes it: that start finds version 3 and resets the stored version
    // to 0 without asking, so the question comes at the start after.
    for (const auto& [days, version] : {std::pair{2, 2}, {1, 0}}) {
        game->GetWorld().SkipTime(days * kDay);
        EXPECT_FALSE(AreTermsAsked());
        EXPECT_EQ(StoredVersion(), version);
    }
    EXPECT_TRUE(AreTermsAsked());
}

TEST_F(Privacy, AgreeingHoldsWhateverThePolicyFileIs) {
    // Cut-off JSON, an object without fields and a chkday of 0 all end in the same stored version,
    // although the last one names version 5.
    for (const char* policy : {"{\"vers", "{}", R"({"version": 5, "chkday": 0})"}) {
        SetPolicy(policy);
        ASSERT_TRUE(AreTermsAsked());
        AgreeWithoutPush();
        EXPECT_EQ(StoredVersion(), 20220101) << policy;
        // Forgets the answer, or the next round would not be asked.
        game->GetWorld().Service<Preferences>().Remove("KVD_POLICY_VER");
    }
}

TEST_F(Privacy, ThePlainTermsSceneIgnoresTheBackKeyOnceBothAreChecked) {
    Boot();
    EXPECT_EQ(StoredVersion(), 0) << "an English device is asked nothing";
    std::string answers;
    AgreeManager::Instance().LoadAgreeScene([&] { answers += 'y'; }, [&] { answers += 'n'; }, false, "");
    game->UntilScene("AgreeScene");
    PressKey(Key::Escape);
    Press("agreeAll");
    PressKey(Key::Escape);
    Press("Accept");
    // The first Escape adds n while the boxes are unchecked, the second adds nothing after
    // agreeAll, and Accept adds y.
    EXPECT_EQ(answers, "ny");
}

TEST_F(Privacy, APlayerWhoDeclinesSeesNoAdverts) {
    options.platform.grantsRequests = false;
    Start();
    PressAndSettle("Accept");
    PressAndSettle("Decline");
    game->UntilScene("TitleScene");
    Settle();
    EXPECT_FALSE(AdmobManager::Instance().ShowInterstitial());

    Boot();
    Open("PopupSetting");
    PressAndSettle("Gdpr");
    EXPECT_FALSE(UmpManager::IsConsentFinish());
    PressAndSettle("Accept");
    EXPECT_TRUE(UmpManager::IsConsentFinish());
    Boot();
    EXPECT_TRUE(AdmobManager::Instance().ShowInterstitial());
}

TEST_F(Privacy, AConsentErrorIsLoggedAndHoldsNothingUp) {
    allowsErrors = true;
    for (const auto& [fault, line] :
         {std::pair{Fault::Fail, "consent error : 2"}, {Fault::Refuse, "form error : 3"}}) {
        // Made anew in each round, so the line of the first fault cannot satisfy the check for the
        // second.
        const LogCapture log;
        Start();
        Faults::Instance().Set(Outside::Consent, fault);
        game->UntilScene("TitleScene");
        EXPECT_THAT(log.Errors(), Contains(testing::StartsWith(line)));
    }
}

}  // namespace
}  // namespace gh
