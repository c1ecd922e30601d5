/*
 * Writes notes as a one-track MIDI file, and measures the beats and tempos of a MIDI file. Writing
 * sorts events by time and stores the gaps between them; measuring adds the gaps up again and
 * skips whatever is not a tempo.
 */
#include "tools/bake/audio/midi.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace gh::bake {
namespace {

using namespace std::string_literals;

constexpr char kNoteOff = '\x80', kNoteOn = '\x90', kControl = '\xb0', kProgram = '\xc0';
constexpr int kMeta = 0xff, kTempo = 0x51;
constexpr char kReverbControl = 91, kReverb = 45, kVelocity = 96;

// Seven bits to a byte, highest first, with the top bit set on all but the last: 500 becomes 0x83
// 0x74.
std::string VariableLength(long number) {
    std::string bytes(1, static_cast<char>(number & 0x7f));
    while ((number >>= 7) > 0) bytes.insert(0, 1, static_cast<char>(0x80 | (number & 0x7f)));
    return bytes;
}

struct Reader {
    const std::string& bytes;
    std::size_t at = 0;

    long Number(long size) {
        // Big-endian. Reading with at() throws if the file ends too soon.
        long number = 0;
        while (size-- > 0) number = number << 8 | static_cast<unsigned char>(bytes.at(at++));
        return number;
    }
    long VariableNumber() {
        long number = 0, byte = 0;
        do {
            byte = Number(1);
            number = number << 7 | (byte & 0x7f);
        } while (byte & 0x80);
        return number;
    }
};

// Expects the reader at the start of a track and leaves it at the end. Each event must bring its
// own status byte.
void MeasureTrack(Reader& in, double ticksPerBeat, MidiLength& length) {
    in.at += 4;
    const auto size = static_cast<std::size_t>(in.Number(4));
    long ticks = 0;
    for (const std::size_t end = in.at + size; in.at < end;) {
        ticks += in.VariableNumber();
        const long status = in.Number(1);
        if (status == kMeta) {
            const bool isTempo = in.Number(1) == kTempo;
            const long count = in.VariableNumber();
            // The file gives microseconds to a beat, so 500000 becomes 0.5.
            if (isTempo) length.secondsPerBeat.push_back(static_cast<double>(in.Number(count)) / 1e6);
            if (!isTempo) in.at += count;
        } else {
            // Program changes and channel pressure have one data byte, the other channel events
            // two.
            in.at += status >> 4 == 0xc || status >> 4 == 0xd ? 1 : 2;
        }
    }
    // The longest track counts. At 480 ticks to a beat, 1900 ticks are 3.96 beats and round to 4.
    length.beats = std::max(length.beats, std::round(2 * static_cast<double>(ticks) / ticksPerBeat) / 2);
}

}  // namespace

std::string WriteMidi(const std::vector<MidiNote>& notes, double seconds) {
    // 500 ticks to a beat at the default tempo make a tick a millisecond.
    const std::string header = "MThd\0\0\0\6\0\0\0\1\x01\xf4"s;
    const auto tick = [](double time) { return std::lround(time * 1000); };

    // Events at the same tick keep the order in which they were inserted. So a program change
    // precedes its note, and, with notes listed in time order, a key is released before it is
    // struck again.
    std::multimap<long, std::string> events{{0, {kControl, kReverbControl, kReverb}}};
    for (const MidiNote& note : notes) {
        const char key = static_cast<char>(note.key);
        events.insert({tick(note.start), {kProgram, static_cast<char>(note.program)}});
        events.insert({tick(note.start), {kNoteOn, key, kVelocity}});
        events.insert({tick(note.start + note.length), {kNoteOff, key, 0}});
    }
    // Nothing may follow this event, so `seconds` must not be less than the end of the last note.
    events.insert({tick(seconds), "\xff\x2f\0"s});

    std::string track;
    long now = 0;
    for (const auto& [time, event] : events) {
        track += VariableLength(time - now) + event;
        now = time;
    }
    std::string midi = header + "MTrk";
    for (const int shift : {24, 16, 8, 0}) midi += static_cast<char>(track.size() >> shift);
    return midi + track;
}

MidiLength MeasureMidi(const std::string& midi) {
    constexpr std::size_t kDivisionOffset = 12;
    Reader in{midi, kDivisionOffset};
    const auto ticksPerBeat = static_cast<double>(in.Number(2));
    MidiLength length;
    while (in.at < midi.size()) MeasureTrack(in, ticksPerBeat, length);
    return length;
}

}  // namespace gh::bake
