/*
 * Covers the popup stack of UIManager, the passing on of keys by InputManager, and the sound
 * switches. Probe views write each call they get into a Diary held by the world, so the tests can
 * compare the exact order of events across several popups. News takes those lines and clears them,
 * which lets a test throw away the setup and look at the next step alone.
 */
#include "core/ui/screens/input_manager.h"
#include "core/ui/sound/sound_manager.h"
#include "engine/audio/audio_player.h"
#include "engine/template/declaration.h"
#include "tests/core/ui/interface_test.h"

namespace gh {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Diary {
    std::vector<std::string> lines;
};

class ProbeView final : public UIScreen {
public:
    static void Declare(Declaration<ProbeView>& d) { d.Base<UIScreen>(); }

    void SetExtraValue(int extra1, int extra2) override { Note(fmt::format("gets {} {}", extra1, extra2)); }
    bool Backkey() override {
        Note("back");
        // When it declines, the base is not called, so the view stays open and the key goes on to
        // whatever is next.
        return takesBackKey && UIScreen::Backkey();
    }

    bool takesBackKey = true;

private:
    void OnShown() override { Note("shown"); }
    void OnHidden() override { Note("hidden"); }
    void Note(const std::string& what) const {
        // The node's name leads the line, since A and B share this one class.
        World::Current().State<Diary>().lines.push_back(GetNode().Name() + " " + what);
    }
};
GH_COMPONENT(ProbeView);

class Popups : public InterfaceTest {
protected:
    Popups() {
        SetResource("Templates/UI/Popup/probes.tpl", "A:\n  + ProbeView\nB:\n  + ProbeView\n");
        SetResource("Templates/Scenes/probes.tpl", "Probe:\n  Canvas: use=Kit/Canvas\nBare:\n");
        // The new run drops the canvas built by the base fixture. The Probe scene brings its own,
        // and ChangeScene points the canvas member at it.
        Restart();
        ChangeScene("Probe");
    }
    void ChangeScene(const std::string& name) {
        Ui().ChangeScene(name);
        // The new scene is in place only after a step, so the canvas is looked up afterwards. In
        // the Bare scene there is none to find.
        GetWorld().Step();
        canvas = GetWorld().FindNode("Canvas");
    }
    std::vector<std::string> News() { return std::exchange(GetWorld().State<Diary>().lines, {}); }
};

TEST_F(Popups, OneIsBuiltOnceAndIsShownBeforeItGetsItsNumbers) {
    Ui().ShowPopup("A", false, 1, 2);
    // A is already on top, so asking for it again passes on the new numbers without hiding,
    // showing or stacking it.
    Ui().ShowPopup("A", true, 3, 4);
    EXPECT_THAT(Ui().PopupNames(), ElementsAre("A"));
    EXPECT_EQ(InPopups("A").Size(), canvas->Size());
    Ui().ClosePopup();
    EXPECT_FALSE(Ui().IsEnabledPopup());
    Ui().ShowPopup("A", false, 5, 6);
    EXPECT_THAT(News(),
                ElementsAre("A shown", "A gets 1 2", "A gets 3 4", "A hidden", "A shown", "A gets 5 6"));
    // Closing only hides the popup, and the same node is used for the next opening.
    EXPECT_EQ(canvas->Find("UIPopup")->ChildCount(), 1);
}

TEST_F(Popups, ASwapHidesTheOneBeneathUntilItIsOnTopAgain) {
    Ui().ShowPopup("A");
    News();
    Ui().ShowPopup("B", true);
    // A is not on top, so this does nothing: it is still there to be shown once B closes.
    Ui().ClosePopup("A");
    Ui().ClosePopup("B");
    EXPECT_THAT(News(), ElementsAre("A hidden", "B shown", "B gets 0 0", "B hidden", "A shown"));

    Ui().ShowPopup("B", true);
    News();
    // Clears the whole stack, and A must not flash up in between. The ClosePopup after it finds an
    // empty stack and has no effect.
    Ui().CloseAllPopup();
    Ui().ClosePopup();
    EXPECT_THAT(News(), ElementsAre("B hidden"));
    EXPECT_FALSE(Ui().IsEnabledPopup());
}

TEST_F(Popups, OneFromLowerDownComesToTheFrontAndIsStackedTwice) {
    for (const char* name : {"A", "B", "A"}) Ui().ShowPopup(name);
    // One node stands for both entries of A. It moves in front of B, which stays visible because
    // no swap was asked for.
    EXPECT_THAT(Ui().PopupNames(), ElementsAre("A", "B", "A"));
    EXPECT_EQ(InPopups("A").SiblingIndex(), 1);
    EXPECT_TRUE(InPopups("B").IsActive());
}

TEST_F(Popups, AMissingTemplateIsLoggedAndAMissingParentIsNot) {
    const LogCapture log;
    Ui().ShowPopup("Nothing");
    // The Bare scene has no canvas, so there is nowhere to put A; nothing is stacked and no error
    // is added.
    ChangeScene("Bare");
    Ui().ShowPopup("A");
    EXPECT_THAT(log.Errors(), ElementsAre("can not load UI 'Nothing'"));
    EXPECT_FALSE(Ui().IsEnabledPopup());
}

TEST_F(Popups, GoWithTheirSceneEvenWhenItIsLoadedDirectly) {
    Ui().ShowPopup("A");
    // Bypasses UIManager, which must still forget the popups of the scene that went away.
    GetWorld().LoadScene("Probe");
    GetWorld().Step();
    EXPECT_FALSE(Ui().IsEnabledPopup());
    News();
    Ui().OnBackKey();
    Ui().ShowPopup("A");
    EXPECT_THAT(News(), ElementsAre("A shown", "A gets 0 0"));
}

TEST_F(Popups, TheBackKeyGoesToTheTopPopupAndThenToTheScreen) {
    InputManager::Instance();
    // With no popup and no screen registered the key does nothing, and its click is not counted
    // below.
    PressKey(Key::Escape);
    Ui().RegistScreen("Screen", *Make("Screen:\n  + ProbeView IsPopup=false").Get<ProbeView>());
    Ui().ShowPopup("A");
    Ui().ShowPopup("B");
    // The second Escape closes B. The third is refused by A and so reaches the screen, which
    // hides. Two keys were taken, hence two clicks.
    InPopups("A").Get<ProbeView>()->takesBackKey = false;
    News();
    PressKey(Key::Escape);
    PressKey(Key::Escape);
    EXPECT_THAT(News(), ElementsAre("B back", "B hidden", "A back", "Screen back", "Screen hidden"));
    EXPECT_EQ(AudioPlayer::Instance().TimesPlayed("ui/click"), 2);
}

TEST_F(Popups, KeysAreBroadcastInOrderOnceAndBeforeTheBackKey) {
    std::vector<Key> keys;
    InputManager::Instance().keyEvent.Add(&GetWorld(), [&](Key key) {
        EXPECT_TRUE(Ui().IsEnabledPopup());
        keys.push_back(key);
    });
    // The listener was added in the previous scene and must still hear the keys in this one, so
    // the manager outlives the change.
    ChangeScene("Probe");
    const Node& copy = Make("Copy:\n  + InputManager");
    Ui().ShowPopup("A");
    Ui().ShowPopup("B");
    // All three are posted before a single frame runs. They arrive as Return, Escape, Space, so
    // the order is the manager's own and not that of the presses.
    for (const Key key : {Key::Space, Key::Escape, Key::Return}) {
        Input::Instance().Post({.kind = InputEvent::Kind::KeyDown, .key = key});
    }
    GetWorld().StepFrames(3);
    EXPECT_THAT(keys, ElementsAre(Key::Return, Key::Escape, Key::Space));
    EXPECT_THAT(Ui().PopupNames(), ElementsAre("A"));
    // A second InputManager removes itself; otherwise each key would be heard twice.
    EXPECT_THAT(copy.Components(), IsEmpty());
}

class Sounds : public InterfaceTest {
protected:
    AudioPlayer& player = AudioPlayer::Instance();
};

TEST_F(Sounds, EffectsFollowThePlayersSwitch) {
    for (const bool isOn : {true, true, false}) {
        Player().SetIsEft(isOn);
        SoundManager::PlaySound(AudioClip::Find("ui/coin"));
    }
    EXPECT_EQ(player.TimesPlayed("ui/coin"), 2);
}

TEST_F(Sounds, MusicRestartsOnlyForAnotherTrackOrWithTheFocus) {
    SoundManager::SetMuteBgm(true);
    for (const char* track : {"music/main", "music/main", "music/stage_1"})
        SoundManager::PlayBGM(AudioClip::Find(track));
    // The repeated request for the same track leaves it playing.
    EXPECT_EQ(player.TimesPlayed("music/main"), 1);
    SetFocus(false);
    EXPECT_FALSE(player.IsMusicPlaying());
    SetFocus(true);
    // Once when it was asked for and once when the focus came back. Muting silences the music
    // without stopping it, and it survives the loss of focus.
    EXPECT_EQ(player.TimesPlayed("music/stage_1"), 2);
    EXPECT_TRUE(player.IsMusicMuted());
}

}  // namespace
}  // namespace gh
