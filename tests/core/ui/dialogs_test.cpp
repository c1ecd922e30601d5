/*
 * Drives the popups as a player would: opens them through UIManager or PopupAlert::Show, presses
 * footer buttons or the back key, and lets frames pass. The outcome is read from the popup stack,
 * the texts on screen, and the recorders that stand in for the desktop and the promotion pages.
 * Text is compared by its id in XmlLocalization, so the wording can change freely.
 */
#include "core/constants/deployment.h"
#include "core/texts/xml_localization.h"
#include "core/ui/dialogs/popup_alert.h"
#include "engine/audio/audio_player.h"
#include "platform/desktop/system/desktop.h"
#include "tests/core/ui/interface_test.h"

namespace gh {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using enum PopupAlert::PopupType;

// Records each request in order instead of opening a page. hasScene decides whether the game is
// told that a scene of other games is available.
struct FakePromotion final : PromotionPages {
    void OpenMoregameUrl(const std::string& packageName) override { opened.push_back(packageName); }
    void OpenMoregameDeveloperPage() override { opened.emplace_back("developer"); }
    bool IsMoreViewOk() override { return hasScene; }
    // The callback is dropped, so nothing that waits for the scene to end will run.
    bool LoadMoreGameScene(std::function<void()>) override {
        opened.emplace_back("scene");
        return true;
    }

    bool hasScene = false;
    std::vector<std::string> opened;
};

class Dialogs : public InterfaceTest {
protected:
    Dialogs() {
        SetResource("Templates/Scenes/startup.tpl", "TitleScene:\n");
        PatchTuning("Services", R"({"pages": {"store": "https://store.example/{0}"}})");
        // The base constructor has already built a scene. Restart begins a new run with the
        // template and store page set above, after which the camera and canvas must be built
        // again.
        Restart();
        BuildScene();
    }
    std::string Title() const { return TextOf(InPopups("PopupAlert/Panel/Ribbon/Title")); }
    std::string Message() const { return TextOf(InPopups("PopupAlert/Panel/Paper/Message")); }
    void PressInFooter(const std::string& popup, const std::string& button) {
        Press(InPopups(popup + "/Panel/Footer/" + button));
    }
};

TEST_F(Dialogs, EveryAlertHasItsWordsAndTheyFit) {
    // The 20 kinds reuse one popup, so each must replace the words of the one before. A brace left
    // in a text would be a placeholder that nobody filled.
    for (int kind = 0; kind < 20; ++kind) {
        Ui().ShowPopup("PopupAlert", false, kind, 356);
        for (const std::string& text : {Title(), Message()}) {
            EXPECT_THAT(text, testing::AllOf(Not(IsEmpty()), Not(HasSubstr("{")))) << kind;
        }
        for (const Ref<Text>& text : InPopups("PopupAlert").GetAllInTree<Text>())
            EXPECT_TRUE(text->Fits()) << kind;
    }
    // Only two of the 20 kinds make this sound.
    EXPECT_EQ(AudioPlayer::Instance().TimesPlayed("ui/popup"), 2);

    // 20 is one past the last kind and falls back to a general message.
    Ui().ShowPopup("PopupAlert", false, 20);
    EXPECT_EQ(Message(), XmlLocalization::GetValue(392));
}

TEST_F(Dialogs, AnAlertTakesACodeATextOrTheDate) {
    // The number means something different for each kind: LoginFail prints it inside text 133,
    // SaveDataFinish takes it as the id of the text to show, and NightTimePushAgree needs none and
    // prints the current date of the test world.
    PopupAlert::Show(LoginFail, -1);
    EXPECT_EQ(Message(), XmlLocalization::Format(133, -1));
    PopupAlert::Show(SaveDataFinish, 357);
    EXPECT_EQ(Message(), XmlLocalization::GetValue(357));
    PopupAlert::Show(NightTimePushAgree);
    EXPECT_EQ(Message(), XmlLocalization::Format(378, 2027, 1, 15));
    PressInFooter("PopupAlert", "Ok");
    // Three alerts were shown, but one press leaves nothing open, so they did not pile up.
    EXPECT_FALSE(Ui().IsEnabledPopup());
}

TEST_F(Dialogs, AForcedUpdateKeepsTheStreakAndLeadsOnlyToTheStoreOrOut) {
    Player().SetInGameWinStreakNum(3);
    PopupAlert::Show(ForceUpdate);
    // With no stage played there is no streak to save, and the stored 3 must not be overwritten.
    EXPECT_EQ(Player().InGameWinStreakNum(), 3) << "before any stage";

    Game().StageWinningStreakNum = 4;
    PopupAlert::Show(ForceUpdate);
    EXPECT_EQ(Player().InGameWinStreakNum(), 4);
    PressInFooter("PopupAlert", "Ok");
    EXPECT_THAT(RecordingDesktop::Instance().opened,
                ElementsAre(std::string("https://store.example/") + ConstantData::APPLICATION_ID));

    // Other games would lead on to the main screen, past the update, also from a quit popup shown before.
    Ui().OnBackKey();
    GetWorld().StepFrames(1);
    EXPECT_TRUE(InPopups("PopupQuitApplication/Panel/Footer/MoreButtons").IsActiveInTree());
    Ui().OnBackKey();
    Game().IsForceUpdateRequire = true;
    Ui().OnBackKey();
    GetWorld().StepFrames(1);
    EXPECT_THAT(Ui().PopupNames(), ElementsAre("PopupAlert", "PopupQuitApplication"));
    EXPECT_FALSE(InPopups("PopupQuitApplication/Panel/Footer/MoreButtons").IsActiveInTree());
    PressInFooter("PopupQuitApplication", "NormalButtons/Quit");
    EXPECT_TRUE(GetWorld().IsQuitting());
}

TEST_F(Dialogs, TheSignInAlertIgnoresTheBackKeyAndReloadsTheTitle) {
    PopupAlert::Show(LoginSucess);
    // Had this closed the alert, the press on Ok would not lead to the title.
    Ui().OnBackKey();
    PressInFooter("PopupAlert", "Ok");
    EXPECT_EQ(GetWorld().SceneName(), "TitleScene");
}

TEST_F(Dialogs, TheLoadingCoverEndsOnceByItsOwnerOrAfterThirtySeconds) {
    int ends = 0;
    Game().OnEndLoadingListener = [&] { ++ends; };
    Ui().ShowPopup("PopupLoading");
    // At 60 frames a second this is 20 seconds, still within the limit, and the back key must not
    // end the wait.
    GetWorld().StepFrames(20 * 60);
    Ui().OnBackKey();
    EXPECT_EQ(ends, 0);
    Ui().ClosePopup("PopupLoading");
    EXPECT_EQ(ends, 1);

    Ui().ShowPopup("PopupLoading");
    // 1799 frames fall just short of 30 seconds and two more pass it. The cover then gives way to
    // an alert, and the listener is not called, so the count stays at 1.
    GetWorld().StepFrames(30 * 60 - 1);
    EXPECT_THAT(Ui().PopupNames(), ElementsAre("PopupLoading"));
    GetWorld().StepFrames(2);
    EXPECT_THAT(Ui().PopupNames(), ElementsAre("PopupAlert"));
    EXPECT_EQ(Title(), XmlLocalization::GetValue(135));
    EXPECT_EQ(ends, 1);
}

TEST_F(Dialogs, ALoadingCoverBeneathAnotherPopupIsNotLeftBehind) {
    for (const char* name : {"PopupTwk", "PopupLoading", "PopupReview"}) Ui().ShowPopup(name);
    // The time runs out while the cover is in the middle of the stack. The cover and the review
    // above it both go, and the popup below stays under the alert.
    GetWorld().StepFrames(31 * 60);
    EXPECT_THAT(Ui().PopupNames(), ElementsAre("PopupTwk", "PopupAlert"));
}

TEST_F(Dialogs, OnlyAnUnaskedReviewIsCountedAndAReviewEndsTheAsking) {
    Ui().ShowPopup("PopupReview", false, 0);
    Ui().ShowPopup("PopupReview", false, 1);
    // Two openings with different numbers raise the count just once; Rate then brings it to 2.
    EXPECT_EQ(Player().ReviewVisibleCount(), 1);
    PressInFooter("PopupReview", "Rate");
    EXPECT_EQ(Player().ReviewVisibleCount(), 2);
    EXPECT_EQ(RecordingDesktop::Instance().opened.size(), 1u);
    EXPECT_THAT(Ui().PopupNames(), ElementsAre("PopupAlert"));
    EXPECT_EQ(Message(), XmlLocalization::GetValue(216));
}

TEST_F(Dialogs, LeadToTheMakersOtherGames) {
    // The world owns the fake, and the reference allows its answers to be changed later in the
    // test.
    FakePromotion& promotion = GetWorld().Provide<PromotionPages>(std::make_unique<FakePromotion>());
    Ui().ShowPopup("PopupTwk");
    PressInFooter("PopupTwk", "Visit");
    Ui().ShowPopup("PopupQuitApplication");
    // Without a scene, More opens the developer page and the popups stay. With one, it loads the
    // scene and closes them all.
    PressInFooter("PopupQuitApplication", "MoreButtons/More");
    EXPECT_THAT(Ui().PopupNames(), ElementsAre("PopupTwk", "PopupQuitApplication"));
    promotion.hasScene = true;
    PressInFooter("PopupQuitApplication", "MoreButtons/More");
    EXPECT_THAT(promotion.opened, ElementsAre("com.quenlor.brov", "developer", "scene"));
    EXPECT_FALSE(Ui().IsEnabledPopup());
}

}  // namespace
}  // namespace gh
