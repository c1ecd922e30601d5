/*
 * Plays short sounds and one piece of looping music through SDL_mixer. Mixer::Open starts SDL
 * audio, opens the device and then allocates channels; the SdlMixer it returns closes these again
 * in its destructor. Sounds are loaded on first use and kept by clip name until then, while music
 * is loaded afresh on each PlayMusic.
 */
#include "engine/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <map>

#include "engine/audio/audio_clip.h"
#include "engine/base/log.h"

namespace gh {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kChannels = 24;
// Copies of a clip that start within one buffer add up in step: nine crates breaking at once would clip.
constexpr Uint64 kSameMomentMs = 30;

int MixerVolume(float volume) {
    // The fraction is cut off: 0.5 gives 64 of SDL_mixer's 128.
    return static_cast<int>(volume * MIX_MAX_VOLUME);
}

void Ignore(const char*, int, const char*, int, const char*, ...) {}

// Left to itself, ALSA writes a screenful about each device that it fails to find.
void QuietenAlsa() {
    using SetHandler = int(decltype(&Ignore));
    // Looked up at run time, so the program needs no link to ALSA; where the symbol is not found,
    // nothing is done.
    if (void* set = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"))
        reinterpret_cast<SetHandler*>(set)(Ignore);
}

class SdlMixer final : public Mixer {
public:
    ~SdlMixer() override {
        // Music and chunks must be freed while the mixer is still open. Left to the members' own
        // destructors, they would go after Mix_CloseAudio.
        _music.reset();
        _sounds.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void PlayOneShot(const AudioClip& clip, float volume) override {
        Sound& sound = Load(clip);
        const Uint64 now = SDL_GetTicks64();
        // A clip that failed to load stays silent. One started at 1000 ms is dropped at 1029 and
        // may start again at 1030.
        if (!sound.chunk || now < sound.nextStart) return;
        sound.nextStart = now + kSameMomentMs;

        int channel = Mix_GroupAvailable(-1);
        // With every channel busy, the sound that has played longest gives way to the new one.
        if (channel < 0) channel = Mix_GroupOldest(-1);
        if (channel < 0) return;
        // Volume belongs to the channel and outlasts the sound, so it is set before each play.
        Mix_Volume(channel, MixerVolume(volume));
        Mix_PlayChannel(channel, sound.chunk.get(), 0);
    }

    void PlayMusic(const AudioClip& clip) override {
        _music.reset(Mix_LoadMUS(clip.File().c_str()));
        if (!_music || Mix_PlayMusic(_music.get(), -1) != 0) ReportFailure(clip);
    }

    void StopMusic() override { _music.reset(); }
    void SetMusicVolume(float volume) override { Mix_VolumeMusic(MixerVolume(volume)); }

private:
    struct Sound {
        std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk{nullptr, Mix_FreeChunk};
        Uint64 nextStart = 0;
    };

    static void ReportFailure(const AudioClip& clip) {
        LogError("{}: {}", clip.File().string(), Mix_GetError());
    }

    Sound& Load(const AudioClip& clip) {
        const auto [entry, isNew] = _sounds.try_emplace(std::string(clip.Name()));
        // A failed load keeps its empty entry, so the file is not tried again and the error is
        // logged once.
        if (isNew) {
            entry->second.chunk.reset(Mix_LoadWAV(clip.File().c_str()));
            if (!entry->second.chunk) ReportFailure(clip);
        }
        return entry->second;
    }

    std::map<std::string, Sound> _sounds;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> _music{nullptr, Mix_FreeMusic};
};

}  // namespace

std::unique_ptr<Mixer> Mixer::Open() {
    QuietenAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
        // Balances the successful init above, since no SdlMixer exists yet to do it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::make_unique<SdlMixer>();
}

}  // namespace gh
