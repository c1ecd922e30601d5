#pragma once

#include <memory>

namespace gh {

class AudioClip;

// The sound card, open for as long as this lives.
class Mixer {
public:
    // Null when there is no sound card.
    static std::unique_ptr<Mixer> Open();
    virtual ~Mixer() = default;

    virtual void PlayOneShot(const AudioClip& clip, float volume) = 0;
    virtual void PlayMusic(const AudioClip& clip) = 0;
    virtual void StopMusic() = 0;
    virtual void SetMusicVolume(float volume) = 0;
};

}  // namespace gh
