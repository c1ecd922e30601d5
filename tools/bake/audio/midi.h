#pragma once

#include <string>
#include <vector>

namespace gh::bake {

// Times are in seconds. Middle C is key 60.
struct MidiNote {
    int program = 0;
    int key = 0;
    double start = 0;
    double length = 0;
};

// A standard MIDI file that plays them on one channel and lasts `seconds`.
std::string WriteMidi(const std::vector<MidiNote>& notes, double seconds);

struct MidiLength {
    double beats = 0;                    // to the nearest half
    std::vector<double> secondsPerBeat;  // each tempo that it sets
};
// Of a file that abc2midi wrote.
MidiLength MeasureMidi(const std::string& midi);

}  // namespace gh::bake
