/*
 * Keeps the state of a run's sound and passes it on to a mixer when there is one. Each call
 * updates the state and history first, so they are the same with or without a sound card, and
 * OpenDevice can bring a new mixer up to date from them.
 */
#include "engine/audio/audio_player.h"

#include <algorithm>

#include "engine/audio/mixer.h"
#include "engine/scene/world.h"

namespace gh {

AudioPlayer& AudioPlayer::Instance() {
    return World::Current().State<AudioPlayer>();
}

AudioPlayer::AudioPlayer() = default;
AudioPlayer::~AudioPlayer() = default;

bool AudioPlayer::OpenDevice() {
    _wantsDevice = true;
    // The old mixer is destroyed before the new one opens, so the two never exist together.
    _mixer.reset();
    _mixer = Mixer::Open();
    ApplyMusicVolume();
    if (_mixer && _isMusicPlaying) _mixer->PlayMusic(_music);
    return _mixer != nullptr;
}

void AudioPlayer::Reset() {
    // This clears _isMusicPlaying, without which OpenDevice would start the tune again.
    StopMusic();
    if (_wantsDevice) OpenDevice();
}

void AudioPlayer::PlayOneShot(const AudioClip& clip, float volume) {
    if (!clip) return;
    volume = Clamp01(volume);
    Record({.clip = std::string(clip.Name()), .volume = volume});
    if (_mixer) _mixer->PlayOneShot(clip, volume);
}

void AudioPlayer::PlayMusic(const AudioClip& clip) {
    StopMusic();
    _music = clip;
    if (!_music) return;
    _isMusicPlaying = true;
    Record({.clip = std::string(_music.Name()), .volume = 1, .isMusic = true});
    if (_mixer) _mixer->PlayMusic(_music);
}

void AudioPlayer::StopMusic() {
    _isMusicPlaying = false;
    if (_mixer) _mixer->StopMusic();
}

void AudioPlayer::SetMusicMuted(bool isMuted) {
    _isMusicMuted = isMuted;
    ApplyMusicVolume();
}

int AudioPlayer::TimesPlayed(std::string_view clip) const {
    return static_cast<int>(std::count_if(_history.begin(), _history.end(),
                                          [&](const Played& played) { return played.clip == clip; }));
}

void AudioPlayer::Record(Played played) {
    // Drops the oldest entry at 256, so TimesPlayed can never count higher than that.
    if (_history.size() == kHistoryLength) _history.pop_front();
    _history.push_back(std::move(played));
}

void AudioPlayer::ApplyMusicVolume() {
    if (_mixer) _mixer->SetMusicVolume(_isMusicMuted ? 0 : 1);
}

}  // namespace gh
