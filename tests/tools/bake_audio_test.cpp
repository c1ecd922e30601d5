/*
 * Renders short effects and tunes from text and measures the sound itself: the strength of a
 * pitch, the loudness and the peak over a stretch of time. Faulty sources go through the whole
 * clip step instead, to see which file and line it blames. The last test needs no source of its
 * own and checks the clips that the game ships.
 */
#include <cmath>
#include <numbers>

#include "engine/base/numbers.h"
#include "engine/resources/resources.h"
#include "tests/tools/bakery.h"
#include "tools/bake/audio/clips.h"
#include "tools/bake/audio/effect.h"
#include "tools/bake/audio/tune.h"

namespace gh::bake {
namespace {

using testing::HasSubstr;
using BakeAudio = Bakery;

constexpr std::string_view kTuneHead = "X:1\nT:Test\nM:2/4\nL:1/4\nQ:1/4=120\nK:C\n";

// Both ends are looked up with at(), so the end must lie before the last frame's successor: a tune
// of 2 seconds can be read up to 1.999 but not up to 2.
Samples Part(const Samples& samples, double from, double to) {
    return {&samples.at(FramesIn(from)), &samples.at(FramesIn(to))};
}

// How much of that frequency there is.
double Strength(const Samples& samples, double hertz) {
    // Sums the left channel against a sine and a cosine, so the phase of the sound does not
    // matter. The sum grows with the length, so only strengths from the same stretch can be
    // compared.
    double sine = 0, cosine = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double phase = 2 * std::numbers::pi * hertz * static_cast<double>(i) / kSampleRate;
        sine += samples[i].left * std::sin(phase);
        cosine += samples[i].left * std::cos(phase);
    }
    return std::hypot(sine, cosine);
}

TEST(Loudness, AgreesWithTheStandardsReferenceTone) {
    // One second at full scale in the left channel alone, the right one staying silent.
    Samples tone(FramesIn(1));
    for (std::size_t i = 0; i < tone.size(); ++i) {
        tone[i].left =
            static_cast<float>(std::sin(2 * std::numbers::pi * 997 * static_cast<double>(i) / kSampleRate));
    }
    EXPECT_NEAR(Loudness(tone, 0.4), -3.01, 0.05);
    EXPECT_NEAR(Peak(tone), 0, 0.01);
}

TEST_F(BakeAudio, LayersSoundAtTheirTimesPitchesAndGains) {
    // The celesta starts at 0.5 with a rest of one 0.1 step, so its A5 sounds at 0.6. That leaves
    // silence between the marimba's ring and 0.59.
    Write("a.sound",
          "level -2\nmarimba ring=0.2 A4\ncelesta at=0.5 gain=-6 step=0.1 ring=0.2 - A5\n"
          "tone at=1 gain=-3 E5\n");
    const Samples sound = RenderEffect(Content() / "a.sound");
    const Samples first = Part(sound, 0, 0.2), second = Part(sound, 0.6, 0.8), third = Part(sound, 1, 1.1);
    EXPECT_GT(Strength(first, 440), 5 * Strength(first, 880));
    EXPECT_GT(Strength(second, 880), 5 * Strength(second, 440));
    // 587.3 is D5, the next white key below E5, so a tone that is slightly off would be caught.
    EXPECT_GT(Strength(third, 659.3), 5 * Strength(third, 587.3));
    EXPECT_LT(Peak(Part(sound, 0.25, 0.59)), -60);
    EXPECT_NEAR(Loudness(first, kEffectWindow), -21, 0.2);
    // The gain of -6 puts it 6 below the marimba, which has no gain.
    EXPECT_NEAR(Loudness(second, kEffectWindow), -27, 0.2);
    EXPECT_LE(SecondsOf(sound), 1.2);
}

TEST_F(BakeAudio, ATuneIsAsLongAsItsBarsAndItsEndRingsOnOverItsStart) {
    Write("a.abc", std::string(kTuneHead) + "%%MIDI program 46\nz C | E A |\n");
    const Samples tune = RenderTune(Content() / "a.abc");
    // Two bars of two quarter notes at 120 to the minute last 4 * 0.5 = 2 seconds, with no tail
    // added.
    EXPECT_EQ(tune.size(), FramesIn(2));
    // The tune opens with a rest, so sound in its first moments can only be the last note ringing
    // on. It must be about as loud as at the end, or the loop would be heard to jump.
    EXPECT_NEAR(Peak(Part(tune, 0, 0.01)), Peak(Part(tune, 1.989, 1.999)), 3);
}

TEST_F(BakeAudio, AFaultNamesItsFileAndLine) {
    const std::string head(kTuneHead);
    const std::tuple<const char*, std::string, const char*> kCases[] = {
        {"a.sound", "# A comment\nkazoo C4", "a.sound:2: there is no instrument kazoo"},
        {"a.sound", "tone C4\ntone H4", "a.sound:2: \"H4\" is not a note"},
        {"a.sound", "tone speed=2 C4", "a.sound:1: there is no setting speed"},
        {"a.sound", "tone at=-1 C4", "a.sound:1: \"-1\" is not a number from 0"},
        {"a.sound", "tone C4\nharp -", "a.sound:2: this makes no sound"},
        {"a.sound", "", "a.sound:1: this makes no sound"},
        {"a.sound", "level 4\ntone length=0.01 C1", "a.sound:1: it would clip"},
        {"a.abc", head + "CD|\nE?F|", "a.abc:8: Unrecognized character"},
        {"a.abc", head + "CD|EFG|AB|", "a.abc:7: "},
        {"a.abc", head + "V:1\nCD|EF|\nV:2\nCD|", "Track 2 is 2"},
        {"a.abc", head + "CD|\nQ:1/4=90\nEF|", "a.abc:1: a tune must keep one tempo"},
        {"a.abc", head + "z2|z2|", "a.abc:1: this makes no sound"},
    };
    for (const auto& [name, source, fault] : kCases) {
        // The cases use two file names, and a faulty file left from an earlier one would add its
        // own faults.
        fs::remove_all(Content());
        Write(fs::path("audio/ui") / name, source);
        EXPECT_THAT(Run({BakeClips}), HasSubstr(fault));
    }
}

TEST(GameAudio, EveryClipIsItsOwnEffectsAreShortAndTunesLong) {
    const Resources resources;
    std::map<std::string, std::string> pathByBytes;
    for (const std::string& path : resources.List("Audio")) {
        // emplace keeps the first path for the same bytes, so a second clip with equal content
        // finds a path other than its own.
        EXPECT_EQ(pathByBytes.emplace(resources.Read(path).value(), path).first->second, path);
    }
    const std::vector<SourceLine> rows = ReadLines(resources.Locate("Audio/levels.csv").value(), "clip,");
    ASSERT_FALSE(rows.empty());
    for (const SourceLine& row : rows) {
        const float seconds = ParseFloat(Split(row.text, ',').at(1)).value();
        EXPECT_TRUE(row.text.starts_with("music/") ? seconds >= 45 : seconds <= 3) << row.text;
    }
}

}  // namespace
}  // namespace gh::bake
