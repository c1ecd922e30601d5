/*
 * Reads a .sound file line by line into a score. A line that begins with level sets the loudness
 * offset of the whole effect; any other line is a layer, whose first word is its voice and whose
 * other words are settings or chords in any order. Mistakes are thrown with the place of their
 * line, and the checks here let the renderer index chords freely.
 */
#include "tools/bake/audio/effect_score.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "engine/base/numbers.h"

namespace gh::bake {
namespace {

using Layer = EffectScore::Layer;

// General MIDI programs, counted from 0.
const std::map<std::string_view, int> kInstruments = {
    {"celesta", 8},   {"glockenspiel", 9}, {"musicbox", 10},   {"vibraphone", 11},
    {"marimba", 12},  {"xylophone", 13},   {"bells", 14},      {"pizzicato", 45},
    {"harp", 46},     {"timpani", 47},     {"strings", 48},    {"flute", 73},
    {"kalimba", 108}, {"agogo", 113},      {"steeldrum", 114}, {"woodblock", 115}};

// Names a field of Layer and the range it accepts, both ends included, so a new setting needs just
// a row in the table below.
struct Setting {
    float Layer::*member;
    float least, most;
};
// The least length is above 0 because the synthesizer divides by it.
const std::map<std::string_view, Setting> kSettings = {{"at", {&Layer::at, 0, 10}},
                                                       {"gain", {&Layer::gain, -60, 20}},
                                                       {"step", {&Layer::step, 0.005f, 2}},
                                                       {"ring", {&Layer::ring, 0.02f, 5}},
                                                       {"length", {&Layer::length, 0.01f, 5}},
                                                       {"attack", {&Layer::attack, 0.001f, 5}},
                                                       {"grains", {&Layer::grains, 0, 1000}}};

float ReadNumber(std::string_view text, float least, float most, const Place& place) {
    const std::optional<float> number = ParseFloat(text);
    if (!number || *number < least || *number > most) {
        throw BakeError(place, fmt::format("\"{}\" is not a number from {} to {}", text, least, most));
    }
    return *number;
}

// There are no sharps or flats: everything is in C major, so that sounds which overlap agree.
int ReadKey(std::string_view note, const Place& place) {
    // A letter's position in this string is its distance from C in semitones, with blanks for the
    // black keys: E is 4, F is 5. So A4 gives 12 * 5 + 9 = 69, and C4 gives 60.
    constexpr std::string_view kSemitones = "C D EF G A B";
    if (note.size() != 2 || note[0] < 'A' || note[0] > 'G' || note[1] < '0' || note[1] > '8') {
        throw BakeError(place, fmt::format("\"{}\" is not a note from C0 to B8", note));
    }
    return 12 * (note[1] - '0' + 1) + static_cast<int>(kSemitones.find(note[0]));
}

// A word with an equals sign is a setting, and a later one replaces an earlier; any other word is
// a chord, so C4+E4+G4 adds keys 60, 64 and 67.
void ReadWord(std::string_view word, Layer& layer) {
    if (const std::size_t equals = word.find('='); equals != std::string_view::npos) {
        const auto setting = kSettings.find(word.substr(0, equals));
        if (setting == kSettings.end()) {
            throw BakeError(layer.place, fmt::format("there is no setting {}", word.substr(0, equals)));
        }
        const auto& [member, least, most] = setting->second;
        layer.*member = ReadNumber(word.substr(equals + 1), least, most, layer.place);
        return;
    }
    std::vector<int>& chord = layer.chords.emplace_back();
    // The chord was added above, so returning here leaves it empty, as a rest that still takes a
    // step. For noise and tone the dash goes on to ReadKey and is refused, since their glide needs
    // a note in every chord.
    if (word == "-" && layer.voice == EffectScore::Voice::Instrument) return;
    for (const std::string_view note : Split(word, '+')) chord.push_back(ReadKey(note, layer.place));
}

Layer ReadLayer(const std::string& voice, std::istream& words, const Place& place) {
    Layer layer{.place = place};
    if (voice == "noise" || voice == "tone") {
        // The voice must be known before the words are read, because ReadWord decides by it
        // whether a rest is allowed.
        layer.voice = voice == "noise" ? EffectScore::Voice::Noise : EffectScore::Voice::Tone;
    } else if (const auto instrument = kInstruments.find(voice); instrument != kInstruments.end()) {
        layer.program = instrument->second;
    } else {
        throw BakeError(place, "there is no instrument " + voice);
    }
    for (std::string word; words >> word;) ReadWord(word, layer);
    // The renderer subtracts one from the number of chords, so none at all must not get through.
    if (layer.chords.empty()) throw BakeError(place, "the layer has no notes");
    return layer;
}

}  // namespace

EffectScore EffectScore::Read(const fs::path& file) {
    EffectScore score;
    for (const SourceLine& line : ReadLines(file)) {
        std::istringstream words(line.text);
        std::string first;
        words >> first;
        if (first == "level") {
            score.level = ReadNumber(line.text.substr(first.size()), -12, 4, line.place);
        } else {
            score.layers.push_back(ReadLayer(first, words, line.place));
        }
    }
    return score;
}

}  // namespace gh::bake
