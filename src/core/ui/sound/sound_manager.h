#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/base/ref.h"

namespace gh {

// The one looping music track and any number of overlapping effects. The track stops while the game has
// no focus, and then starts again.
class SoundManager final : public Object {
public:
    static SoundManager& Instance();
    SoundManager();

    // Unless the player has switched effects off. A clip that is none plays nothing.
    static void PlaySound(const AudioClip& audioClip, float volume = 1);
    // The track that is playing goes on undisturbed.
    static void PlayBGM(const AudioClip& audioClip);
    static void SetMuteBgm(bool isMute);
};

}  // namespace gh
