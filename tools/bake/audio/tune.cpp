/*
 * Renders a notation file as a loop: it is converted to MIDI, measured, played, wrapped and then
 * brought to one loudness. The length comes from the beats, not from the sound, which rings on
 * past them.
 */
#include "tools/bake/audio/tune.h"

#include <algorithm>

#include "tools/bake/audio/midi.h"
#include "tools/bake/audio/studio.h"

namespace gh::bake {
namespace {

// Well below the effects, which have to be heard over it.
constexpr double kTuneLoudness = -25;
constexpr double kSilence = -70;

// False for an empty list, so after true the first value may be read.
bool IsOneValue(const std::vector<double>& values) {
    return !values.empty() && std::count(values.begin(), values.end(), values[0]) == std::ssize(values);
}

}  // namespace

Samples RenderTune(const fs::path& file) {
    const Studio studio(file);
    const std::string midi = studio.MidiFromAbc();
    const MidiLength length = MeasureMidi(midi);
    if (length.beats == 0) throw BakeError({file}, "this makes no sound");
    if (!IsOneValue(length.secondsPerBeat)) throw BakeError({file}, "a tune must keep one tempo");

    Samples samples = studio.Play(midi);
    // 32 beats of 0.5 seconds make a loop of 16 seconds. Wrapping comes before measuring, so that
    // the overlaid end counts towards the loudness.
    WrapAround(samples, FramesIn(length.beats * length.secondsPerBeat[0]));
    const double loudness = Loudness(samples, SecondsOf(samples));
    if (loudness < kSilence) throw BakeError({file}, "this makes no sound");
    Amplify(samples, kTuneLoudness - loudness);
    return samples;
}

}  // namespace gh::bake
