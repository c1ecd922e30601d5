/*
 * Measures, changes and encodes stereo samples held as floats, where 1 is full scale. Levels are
 * computed as power in decibels, and gains are turned into plain factors before they touch a
 * frame. Values may exceed full scale while sounds are mixed; just the WAV encoder clamps them.
 */
#include "tools/bake/audio/samples.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace gh::bake {
namespace {

// Keeps the logarithm finite: silence has a peak of -200 dB.
constexpr double kLeastPower = 1e-20;

// The filter remembers the past in z1 and z2, so each channel needs its own and frames must come
// in order. z1 is updated first because it needs the old z2.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double z1 = 0, z2 = 0;

    double operator()(double in) {
        const double out = b0 * in + z1;
        z1 = b1 * in - a1 * out + z2;
        z2 = b2 * in - a2 * out;
        return out;
    }
};

// The standard's model of the ear, at kSampleRate.
struct KWeighting {
    Biquad shelf{1.53084123, -2.65098000, 1.16907908, -1.66365511, 0.71259543};
    Biquad highPass{1, -2, 1, -1.98916967, 0.98919904};

    double Power(double in) {
        const double out = highPass(shelf(in));
        return out * out;
    }
};

float Height(Frame frame) {
    return std::max(std::abs(frame.left), std::abs(frame.right));
}

void Scale(Frame& frame, double factor) {
    frame = {static_cast<float>(frame.left * factor), static_cast<float>(frame.right * factor)};
}

// For amplitudes, so 20 dB is a factor of 10 and -20 dB is 0.1.
double FactorOf(double decibels) {
    return std::pow(10, decibels / 20);
}

void AppendLittleEndian(std::string& out, std::int64_t number, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>(number >> (8 * i));
}

}  // namespace

std::size_t FramesIn(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * kSampleRate));
}

double SecondsOf(const Samples& samples) {
    return static_cast<double>(samples.size()) / kSampleRate;
}

double Peak(const Samples& samples) {
    double peak = 0;
    for (const Frame frame : samples) peak = std::max<double>(peak, Height(frame));
    return 10 * std::log10(peak * peak + kLeastPower);
}

double Loudness(const Samples& samples, double window) {
    const std::size_t length = std::max<std::size_t>(1, FramesIn(window));
    KWeighting left, right;
    // Running totals with a leading 0, so the energy of any stretch is one subtraction.
    std::vector<double> energy{0};
    double most = 0;
    for (const Frame frame : samples) {
        energy.push_back(energy.back() + left.Power(frame.left) + right.Power(frame.right));
        // With a length of 3, after 5 frames this is energy[5] - energy[2], the last 3 frames.
        // Until the window fills, it counts from the start.
        most = std::max(most, energy.back() - energy[energy.size() - std::min(energy.size(), length + 1)]);
    }
    // Divides by the full window even if the sound is shorter, as if silence followed: a steady
    // sound that fills half of it measures 3 dB less.
    return -0.691 + 10 * std::log10(most / static_cast<double>(length) + kLeastPower);
}

void Amplify(Samples& samples, double decibels) {
    const double factor = FactorOf(decibels);
    for (Frame& frame : samples) Scale(frame, factor);
}

void Add(Samples& mix, const Samples& part, std::size_t atFrame) {
    mix.resize(std::max(mix.size(), atFrame + part.size()));
    for (std::size_t i = 0; i < part.size(); ++i) {
        mix[atFrame + i].left += part[i].left;
        mix[atFrame + i].right += part[i].right;
    }
}

void FadeOut(Samples& samples, double seconds) {
    const std::size_t length = std::min(samples.size(), FramesIn(seconds));
    for (std::size_t i = 0; i < length; ++i) {
        // Counts back from the end, so the last frame becomes 0, the middle of the fade is halved,
        // and the curve is level at both ends. A fade longer than the sound covers all of it.
        const double turn = std::numbers::pi * static_cast<double>(i) / static_cast<double>(length);
        Scale(samples[samples.size() - 1 - i], (1 - std::cos(turn)) / 2);
    }
}

void TrimTail(Samples& samples, double decibels) {
    // The limit is relative to the peak: with a peak of -10 dB and 50 decibels, frames below 0.001
    // go. Samples that are all silent end up empty.
    const double floor = FactorOf(Peak(samples) - decibels);
    while (!samples.empty() && Height(samples.back()) < floor) samples.pop_back();
}

// What runs past the loop's end is added to its start, so the echo carries across the seam: with
// 100 frames, frame 250 lands on 50. A shorter sound is padded with silence.
void WrapAround(Samples& samples, std::size_t frames) {
    Samples loop(frames);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        loop.at(i % frames).left += samples[i].left;
        loop.at(i % frames).right += samples[i].right;
    }
    samples = std::move(loop);
}

std::string Wav(const Samples& samples) {
    constexpr int kFrameBytes = 4;
    const std::int64_t size = std::ssize(samples) * kFrameBytes;
    std::string out = "RIFF";
    // This size leaves out the first 8 of the 44 header bytes, hence 36.
    AppendLittleEndian(out, 36 + size, 4);
    out += "WAVEfmt ";
    // The header's length, plain samples, channels, frames and bytes a second, bytes a frame, bits a sample.
    const std::pair<int, int> format[] = {
        {16, 4}, {1, 2}, {2, 2}, {kSampleRate, 4}, {kSampleRate * kFrameBytes, 4}, {kFrameBytes, 2}, {16, 2}};
    for (const auto& [number, bytes] : format) AppendLittleEndian(out, number, bytes);
    out += "data";
    AppendLittleEndian(out, size, 4);
    for (const Frame frame : samples) {
        for (const float sample : {frame.left, frame.right}) {
            // Without the clamp, a sample beyond full scale would wrap round in its two bytes and
            // change sign.
            AppendLittleEndian(out, std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767), 2);
        }
    }
    return out;
}

}  // namespace gh::bake
