/*
 * Passes effects and music on to the AudioPlayer. From the first use of Instance on, it also stops
 * the music when the game loses focus and restarts it when focus returns; PlaySound works without
 * that instance.
 */
#include "core/ui/sound/sound_manager.h"

#include "core/profile/player_info.h"
#include "engine/audio/audio_player.h"
#include "engine/scene/world.h"

namespace gh {

SoundManager& SoundManager::Instance() {
    return World::Current().State<SoundManager>();
}

SoundManager::SoundManager() {
    World::Current().OnFocus.Add(this, [](bool hasFocus) {
        AudioPlayer& player = AudioPlayer::Instance();
        if (!hasFocus) return player.StopMusic();
        player.Reset();
        // Passes a separate AudioClip, so the argument cannot alias the player's own track while
        // PlayMusic replaces it.
        player.PlayMusic(AudioClip(player.Music()));
    });
}

void SoundManager::PlaySound(const AudioClip& audioClip, float volume) {
    if (PlayerInfo::Instance().IsEft()) AudioPlayer::Instance().PlayOneShot(audioClip, volume);
}

void SoundManager::PlayBGM(const AudioClip& audioClip) {
    Instance();  // from now on there is music to stop and start with the focus
    AudioPlayer& player = AudioPlayer::Instance();
    if (player.Music() != audioClip) player.PlayMusic(audioClip);
}

void SoundManager::SetMuteBgm(bool isMute) {
    AudioPlayer::Instance().SetMusicMuted(isMute);
}

}  // namespace gh
