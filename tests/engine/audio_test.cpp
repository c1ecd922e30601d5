/*
 * Tests the audio player by its recorded history and by the sound that reaches the card. SDL is
 * pointed at a file in a temporary folder, and IsHeard looks there for any byte that is not zero.
 * The card is opened by each test itself, so that playing before, after and without opening can be
 * compared.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio/audio_player.h"
#include "engine/base/log.h"
#include "engine/resources/files/read_file.h"
#include "engine/scene/world.h"
#include "tests/support/folders.h"

namespace gh {
namespace {

// SDL's "disk" sound card writes what would be heard to a file.
class Audio : public testing::Test {
protected:
    Audio() {
        // SDL reads these when the card is opened, so they must be set before OpenDevice.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    }
    ~Audio() override { unsetenv("SDL_AUDIODRIVER"); }

    // Whether anything but silence comes in the first half second since the card was opened.
    bool IsHeard() const {
        // Two channels of 16 bits make 4 bytes a sample: 88200 bytes for half a second.
        constexpr std::size_t kHalfSecond = 44100 * 4 / 2;
        // The file grows while the card plays, so it is polled, for about 20 s of waiting at most.
        for (int tries = 0; tries < 2000; ++tries) {
            const std::string heard = ReadWholeFile(recording).value_or("");
            if (heard.find_first_not_of('\0') != std::string::npos) return true;
            if (heard.size() >= kHalfSecond) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    TemporaryFolder folder;
    std::filesystem::path recording = folder.Path() / "heard.raw";
    World world;
    AudioPlayer& player = AudioPlayer::Instance();
    AudioClip tune = AudioClip::Find("music/main");
    AudioClip click = AudioClip::Find("ui/click");
};

TEST_F(Audio, WithNoSoundCardItKeepsItsStateInSilence) {
    // No driver has this name, so opening fails.
    setenv("SDL_AUDIODRIVER", "none", 1);
    const LogCapture log;
    EXPECT_FALSE(player.OpenDevice());
    player.PlayMusic(tune);
    player.PlayOneShot(click);
    player.PlayOneShot(click, 7);
    player.PlayOneShot(AudioClip::Find("ui/missing"));
    EXPECT_EQ(player.TimesPlayed("ui/click"), 2);
    // The tune and two clicks are kept; the missing clip leaves no entry. The volume of 7 is held
    // down to 1.
    EXPECT_EQ(player.History().size(), 3u);
    EXPECT_EQ(player.History().back().volume, 1);

    player.Reset();
    EXPECT_FALSE(player.IsMusicPlaying());
    // Reset stops the music but keeps the tune and the counts, so this is its second play.
    player.PlayMusic(player.Music());
    EXPECT_EQ(player.TimesPlayed("music/main"), 2);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(Audio, ATuneAskedForBeforeTheCardOpensIsHeard) {
    player.PlayMusic(tune);
    ASSERT_TRUE(player.OpenDevice());
    EXPECT_TRUE(IsHeard());
}

TEST_F(Audio, MuteOutlastsAResetAndLeavesEffectsAlone) {
    ASSERT_TRUE(player.OpenDevice());
    // Muted before the reset, so the silence afterwards shows that the setting was kept.
    player.SetMusicMuted(true);
    player.Reset();
    player.PlayMusic(tune);
    EXPECT_FALSE(IsHeard());

    player.Reset();
    player.PlayOneShot(click);
    EXPECT_TRUE(IsHeard());
}

}  // namespace
}  // namespace gh
