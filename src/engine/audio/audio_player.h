#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"

namespace gh {

class Mixer;

// All the sound of a run: one looping tune and any number of overlapping one-shots. It is silent, and keeps
// its state just the same, until OpenDevice finds a sound card. Main thread only.
class AudioPlayer {
public:
    struct Played {
        std::string clip;
        float volume = 1;
        bool isMusic = false;
    };
    static constexpr std::size_t kHistoryLength = 256;

    static AudioPlayer& Instance();
    AudioPlayer();
    ~AudioPlayer();

    // For the live game to call once. False when there is no sound card.
    bool OpenDevice();
    // Restarts the output, which ends every sound and stops the tune. The clip, volume and mute remain.
    void Reset();

    // `volume` is from 0 to 1. None plays nothing.
    void PlayOneShot(const AudioClip& clip, float volume = 1);

    // From its beginning, even when it is the tune that is playing. None stops the music.
    void PlayMusic(const AudioClip& clip);
    // Music() remains, so PlayMusic(Music()) starts it again.
    void StopMusic();
    const AudioClip& Music() const { return _music; }
    bool IsMusicPlaying() const { return _isMusicPlaying; }
    // A muted tune runs on.
    void SetMusicMuted(bool isMuted);
    bool IsMusicMuted() const { return _isMusicMuted; }

    // The latest clips started, oldest first, whether or not they could be heard.
    const std::deque<Played>& History() const { return _history; }
    // Within the history.
    int TimesPlayed(std::string_view clip) const;

private:
    void Record(Played played);
    void ApplyMusicVolume();

    std::unique_ptr<Mixer> _mixer;
    bool _wantsDevice = false;
    AudioClip _music;
    bool _isMusicPlaying = false;
    bool _isMusicMuted = false;
    std::deque<Played> _history;
};

}  // namespace gh
