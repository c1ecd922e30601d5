/*
 * Turns an effect score into one stereo mix. Instrument layers are played together by the
 * synthesizer and cut apart, while noise and tone layers are computed frame by frame. Each layer
 * is then brought to its own loudness before it is added at its start time, and the mix is
 * trimmed, faded and brought to the common effect loudness. Because of that last step, layer gains
 * count just relative to each other.
 */
#include "tools/bake/audio/effect.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "tools/bake/audio/effect_score.h"
#include "tools/bake/audio/midi.h"
#include "tools/bake/audio/studio.h"

namespace gh::bake {
namespace {

using Layer = EffectScore::Layer;
using Voice = EffectScore::Voice;
using std::numbers::pi;

// Low enough that a cascade of effects over the music does not clip.
constexpr double kEffectLoudness = -19;
// Far above what digital silence measures, about -200.7, and below it no gain is applied.
constexpr double kSilence = -70;
constexpr double kTailDecibels = 50;
// Between layers that are played in one go, for the echo of the last to die.
constexpr double kPause = 2;

double SecondsOf(const Layer& layer) {
    return static_cast<double>(layer.chords.size() - 1) * layer.step + layer.ring;
}

// Starting the synthesizer costs more than a layer does, so it plays them all in a row, to be cut apart.
void PlayInstruments(const fs::path& file, const std::vector<Layer>& layers, std::vector<Samples>& played) {
    std::vector<MidiNote> notes;
    std::vector<std::pair<std::size_t, double>> starts;
    double now = 0;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const Layer& layer = layers[i];
        if (layer.voice != Voice::Instrument) continue;
        starts.emplace_back(i, now);
        for (std::size_t n = 0; n < layer.chords.size(); ++n) {
            const double start = now + static_cast<double>(n) * layer.step;
            for (const int key : layer.chords[n]) notes.push_back({layer.program, key, start, layer.ring});
        }
        now += SecondsOf(layer) + kPause;
    }
    // Without instrument layers the synthesizer is not started at all.
    if (starts.empty()) return;

    Samples row = Studio(file).Play(WriteMidi(notes, now));
    // Pads or cuts the row to the planned length, so that each range copied below lies inside it
    // even if the synthesizer stops early.
    row.resize(FramesIn(now));
    for (const auto& [i, start] : starts) {
        const auto first = row.begin() + static_cast<std::ptrdiff_t>(FramesIn(start));
        played[i].assign(first, first + static_cast<std::ptrdiff_t>(FramesIn(SecondsOf(layers[i]))));
        FadeOut(played[i], layers[i].ring * 0.8);
    }
}

// `progress` runs from 0 to 1 through the layer's notes.
double FrequencyAt(const Layer& layer, double progress) {
    // Glides in keys, not in hertz, and uses the first note of each chord. Halfway from key 60 to
    // 72 the position is 0.5, the key 66 and the result about 370 Hz. With a single chord the
    // position stays 0 and the pitch is constant.
    const double position = progress * static_cast<double>(layer.chords.size() - 1);
    const auto before = static_cast<std::size_t>(position);
    const int from = layer.chords[before].front();
    const int to = layer.chords[std::min(before + 1, layer.chords.size() - 1)].front();
    return 440 * std::exp2((from + (to - from) * (position - std::floor(position)) - 69) / 12);
}

// Rises as a square, then falls as a cube to nothing at the layer's end. With length 0.2 and
// attack 0.004, time 0.102 is halfway down and gives 0.125. If the attack is not shorter than the
// length, the fall is never reached.
double EnvelopeAt(const Layer& layer, double time) {
    if (time < layer.attack) return std::pow(time / layer.attack, 2);
    return std::pow(1 - (time - layer.attack) / (layer.length - layer.attack), 3);
}

// White noise through a state-variable filter whose centre may move, in bursts if it has grains.
class NoiseBand {
public:
    explicit NoiseBand(float grainsPerSecond) : _grainChance(grainsPerSecond / kSampleRate) {}

    double Next(double frequency) {
        constexpr double kDamping = 0.6;
        constexpr double kGrainDecay = 0.996;
        // Each frame may start a burst at a random level from 0.4 to 1; otherwise the last one
        // decays, halving in about 173 frames. Without grains the level stays 1.
        if (_grainChance > 0)
            _grain = Uniform() < _grainChance ? 0.4 + 0.6 * Uniform() : _grain * kGrainDecay;
        const double g = std::tan(pi * frequency / kSampleRate);
        // This must read both states as the last frame left them; the next two lines move them on.
        // They carry over when the frequency changes, so the centre can glide.
        const double band = (_band + g * ((2 * Uniform() - 1) * _grain - _low)) / (1 + g * (g + kDamping));
        _band = 2 * band - _band;
        _low += 2 * g * band;
        return band;
    }

private:
    double Uniform() { return static_cast<double>(_random()) / std::mt19937::max(); }

    // Default seeding gives the same numbers in each run, so a layer's noise comes out the same
    // each time it is baked.
    std::mt19937 _random;
    double _grainChance;
    double _grain = 1, _band = 0, _low = 0;
};

Samples Synthesize(const Layer& layer) {
    Samples samples(FramesIn(layer.length));
    NoiseBand noise(layer.grains);
    double phase = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        const double frequency = FrequencyAt(layer, time / layer.length);
        // The phase is summed frame by frame, because frequency times time would jump as the pitch
        // glides.
        phase += 2 * pi * frequency / kSampleRate;
        // The overtone keeps a low thump audible on small speakers.
        const double wave = layer.voice == Voice::Noise ? noise.Next(frequency)
                                                        : std::sin(phase) + 0.25 * std::sin(2 * phase);
        const auto sample = static_cast<float>(wave * EnvelopeAt(layer, time));
        samples[i] = {sample, sample};
    }
    FadeOut(samples, 0.005);
    return samples;
}

void SetLoudness(Samples& samples, double loudness, const Place& place) {
    const double present = Loudness(samples, kEffectWindow);
    if (present < kSilence) throw BakeError(place, "this makes no sound");
    Amplify(samples, loudness - present);
}

}  // namespace

Samples RenderEffect(const fs::path& file) {
    const EffectScore score = EffectScore::Read(file);
    std::vector<Samples> played(score.layers.size());
    PlayInstruments(file, score.layers, played);

    Samples mix;
    for (std::size_t i = 0; i < played.size(); ++i) {
        const Layer& layer = score.layers[i];
        if (layer.voice != Voice::Instrument) played[i] = Synthesize(layer);
        SetLoudness(played[i], layer.gain, layer.place);
        Add(mix, played[i], FramesIn(layer.at));
    }
    // Trimming comes before the fade, so that the fade falls on the end that is kept. Loudness is
    // set last, on the finished mix.
    TrimTail(mix, kTailDecibels);
    FadeOut(mix, 0.005);
    SetLoudness(mix, kEffectLoudness + score.level, {file});
    return mix;
}

}  // namespace gh::bake
