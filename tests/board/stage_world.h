#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "board/object_pool_manager.h"
#include "engine/audio/audio_player.h"
#include "tests/core/core_world.h"
#include "tools/stage_harness/board_picture.h"
#include "tools/stage_harness/stage_harness.h"

namespace gh {

inline void PrintTo(CellIndex index, std::ostream* out) {
    *out << index.X() << ',' << index.Y();
}

// A stage's source with '/' between the rows of its pictures and ';' before each heading. What it leaves out
// of the head is filled in with a goal that cannot be met.
inline std::string TestSource(std::string_view text) {
    std::string source = "title test\nmoves 30\ngoals rainbow 999\n";
    for (const char c : text) {
        if (c == ';') {
            source += '\n';
        } else if (c == '/' || c == ':') {
            source += "\n ";
        } else if (c != ' ' || source.back() != '\n') {
            source += c == '=' ? ':' : c;
        }
    }
    return source;
}

// A world in which stages are played. Nothing may be logged as an error unless the test says so.
class StageWorld : public testing::Test, public CoreWorld {
protected:
    // The board as a phase was about to start.
    struct Moment {
        StageState state;
        std::string picture;
        int frame;  // of the turn
    };

    explicit StageWorld(WorldOptions options = {}) : CoreWorld(std::move(options)) {}
    ~StageWorld() override { EXPECT_THAT(log.Errors(), testing::SizeIs(expectedErrors)); }

    // Written "map: r g b / y . . ; under: ...", and a weight as "red=24".
    void Load(std::string_view text) { harness.Load(StageFromSource(TestSource(text))); }
    QelStage& Stage() const { return harness.Stage(); }
    QelCell& Cell(int x, int y) const { return Stage().CellAt({x, y}); }

    // On one line, as Load takes it.
    std::string Picture() const {
        std::string text = PictureOf(Stage().NowMap());
        text.pop_back();
        for (std::size_t at; (at = text.find('\n')) != text.npos;) text.replace(at, 1, " / ");
        return text;
    }

    // Plays a move and keeps its moments.
    Outcome Play(const StageMove& move) {
        moments.clear();
        harness.onFrame = [this, frame = 0]() mutable {
            ++frame;
            if (Stage().State() != StageState::Idle) moments.push_back({Stage().State(), Picture(), frame});
        };
        const Outcome outcome = harness.Play(move);
        harness.onFrame = nullptr;
        return outcome;
    }
    Moment Before(StageState state) const {
        const auto found = std::ranges::find(moments, state, &Moment::state);
        return found == moments.end() ? Moment{state, "(never)", -1} : *found;
    }

    void Wait(float seconds) { GetWorld().StepFrames(static_cast<int>(seconds * 60)); }
    static ObjectPoolManager::Census Pools() { return ObjectPoolManager::Instance().Count(); }
    static int TimesHeard(const std::string& sound) {
        return AudioPlayer::Instance().TimesPlayed("board/" + sound);
    }

    LogCapture log;
    int expectedErrors = 0;
    StageHarness harness;
    std::vector<Moment> moments;
};

// Cell by cell, where ? stands for any one character.
MATCHER_P(LooksLike, picture, picture) {
    std::istringstream actual(arg), expected(picture);
    for (std::string a, e; expected >> e, actual >> a, actual || expected;) {
        if (!actual || !expected) return false;
        if (!std::ranges::equal(a, e, [](char got, char want) { return want == '?' || want == got; }))
            return false;
    }
    return true;
}

}  // namespace gh
