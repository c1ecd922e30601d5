#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace gh::bake {

inline constexpr int kSampleRate = 44100;

// Full scale is 1.
struct Frame {
    float left = 0, right = 0;
};
using Samples = std::vector<Frame>;

std::size_t FramesIn(double seconds);
double SecondsOf(const Samples& samples);

// In decibels from full scale; very low for silence.
double Peak(const Samples& samples);
// In LUFS (ITU-R BS.1770), of the loudest stretch of that many seconds.
double Loudness(const Samples& samples, double window);

void Amplify(Samples& samples, double decibels);
// Lengthens `mix` as needed.
void Add(Samples& mix, const Samples& part, std::size_t atFrame);
void FadeOut(Samples& samples, double seconds);
// Cuts off the end that lies more than `decibels` below the peak.
void TrimTail(Samples& samples, double decibels);
// Cuts to `frames`, and lays what rang on past them over the beginning, so that a loop has no seam.
void WrapAround(Samples& samples, std::size_t frames);

// 16-bit stereo.
std::string Wav(const Samples& samples);

}  // namespace gh::bake
