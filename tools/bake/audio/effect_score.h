#pragma once

#include <vector>

#include "tools/bake/run/files.h"

namespace gh::bake {

// A .sound file (docs/content.md). Times are in seconds, gains in decibels, pitches in MIDI keys.
struct EffectScore {
    enum class Voice { Instrument, Noise, Tone };

    struct Layer {
        Place place;
        Voice voice = Voice::Instrument;
        int program = 0;
        // An instrument plays one after another, and an empty one is a rest. Noise and tone glide through
        // them.
        std::vector<std::vector<int>> chords;
        float at = 0;
        float gain = 0;
        float step = 0.06f;
        float ring = 0.5f;
        float length = 0.2f;
        float attack = 0.004f;
        float grains = 0;
    };

    float level = 0;
    std::vector<Layer> layers;

    static EffectScore Read(const fs::path& file);
};

}  // namespace gh::bake
