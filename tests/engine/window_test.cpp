/*
 * Checks the border between SDL and the engine. The first tests need no window: they feed
 * hand-made SDL events through WindowGeometry and EventTranslator and compare the resulting points
 * and kinds. The LiveLoopTest cases run the real loop on a chosen video driver and expect its
 * return value to tell success from failure.
 */
#include "engine/window/window.h"

#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/window/event_translator.h"

namespace gh {
namespace {

using Kind = InputEvent::Kind;

// Two pixels to a point, and bars of 200 pixels.
const WindowGeometry kWide{{500, 400}, {1000, 800}};

SDL_Event Mouse(Uint32 type, Uint8 button, int x, int y) {
    return {.button = {.type = type, .button = button, .x = x, .y = y}};
}

SDL_Event Finger(Uint32 type, SDL_FingerID finger) {
    // SDL gives finger positions as fractions of the window, whereas mouse positions are in
    // points.
    return {.tfinger = {.type = type, .fingerId = finger, .x = 0.5f, .y = 0.25f}};
}

TEST(WindowTest, PointsAllowForBarsDensityAndYUp) {
    // 1000 pixels less a bar of 200 on either side leaves 600.
    EXPECT_EQ(kWide.ScreenSize(), Vec2(600, 800));
    EXPECT_EQ((WindowGeometry{{300, 900}, {300, 900}}.ScreenSize()), Vec2(300, 900));
    EXPECT_EQ(kWide.ToWindow(kWide.ToScreen({120, 30})), Vec2(120, 30));

    EventTranslator translator;
    // The middle of the point is meant: 100.5 * 2 - 200 = 1 across, and 800 - 0.5 * 2 = 799 with y
    // turned upwards.
    EXPECT_EQ(translator.Translate(Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 0), kWide).value().point,
              Vec2(1, 799));
    EXPECT_FALSE(translator.Translate(Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 100, 0), kWide));
}

TEST(WindowTest, OnlyTheFirstFingerIsThePointer) {
    EventTranslator translator;
    EXPECT_EQ(translator.Translate(Finger(SDL_FINGERDOWN, 7), kWide).value().point, Vec2(300, 600));
    EXPECT_FALSE(translator.Translate(Finger(SDL_FINGERDOWN, 8), kWide));
    // The mouse may not end a press that a finger holds.
    EXPECT_FALSE(translator.Translate(Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 0, 0), kWide));
    EXPECT_EQ(translator.Translate(Finger(SDL_FINGERUP, 7), kWide).value().kind, Kind::PointerUp);
    // Finger 8 does not inherit the pointer when 7 is lifted. Only a new touch claims it.
    EXPECT_FALSE(translator.Translate(Finger(SDL_FINGERUP, 8), kWide));
    EXPECT_EQ(translator.Translate(Finger(SDL_FINGERDOWN, 9), kWide).value().kind, Kind::PointerDown);
}

class LiveLoopTest : public testing::Test {
protected:
    // Hints are global to the process and would otherwise carry over into later tests.
    ~LiveLoopTest() override { SDL_ClearHints(); }

    int Run(const char* videoDriver) {
        // Override priority beats a driver chosen through environment variables.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, videoDriver, SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        return RunInWindow(world, {.title = "Test"});
    }

    World world{{.isStepped = false}};
};

TEST_F(LiveLoopTest, PassesOnKeysAndPastesUntilTheWindowIsClosed) {
    std::string heard;
    Input::Instance().OnEvent.Add(&world, [&](const InputEvent& event) {
        if (event.kind == Kind::KeyDown && event.key == Key::Return) heard += "[return]";
        heard += event.text;
    });
    // Posted so that it runs inside the loop: the clipboard and the event queue need SDL to be
    // started, which happens in Run.
    world.Post([] {
        SDL_SetClipboardText("pasted");
        for (SDL_Event event :
             {SDL_Event{.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_v}}},
              SDL_Event{.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_v, .mod = KMOD_LCTRL}}},
              SDL_Event{.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_KP_ENTER}}},
              SDL_Event{.type = SDL_QUIT}}) {
            SDL_PushEvent(&event);
        }
    });
    EXPECT_EQ(Run("offscreen"), 0);
    EXPECT_EQ(heard, "pasted[return]");
}

TEST_F(LiveLoopTest, SaysSoWhenThereIsNoDisplay) {
    const LogCapture log;
    EXPECT_EQ(Run("none"), 1);
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("no display")));
    // The failure comes before any frame has run.
    EXPECT_EQ(world.Frame(), 0);
}

}  // namespace
}  // namespace gh
