#pragma once

#include "tools/bake/audio/samples.h"
#include "tools/bake/run/files.h"

namespace gh::bake {

// An effect is as loud as its loudest tenth of a second.
inline constexpr double kEffectWindow = 0.1;

// A .sound file, at its proper loudness and without a silent tail.
Samples RenderEffect(const fs::path& file);

}  // namespace gh::bake
