/*
 * Gives tests a game with the developer tools switched on, and the steps to reach the cheat panel
 * and type into its fields.
 */
#pragma once

#include "engine/draw/views/screen.h"
#include "engine/ui/input_field.h"
#include "tests/journeys/main_screen_journey.h"

namespace gh {

// The whole game as a developer has it, whatever the build.
class DeveloperGame : public MainScreenJourney {
protected:
    DeveloperGame() { options.offersDeveloperTools = true; }

    void OpenSettings() {
        // During play, the settings are pressed once the scene has settled.
        if (World::Current().SceneName() == "PlayScene") game->UntilSettled();
        Press("Settings");
        game->Step(60);
    }
    void OpenPanel() {
        OpenSettings();
        game->Click("Cheat");
        game->Step(30);
    }

    // The node must exist and hold an input field somewhere below it; the first one found is
    // returned.
    static InputField& Field(std::string_view node) {
        const Ref<Node> found = World::Current().FindNode(node);
        return *found->GetAllInTree<InputField>().at(0);
    }
    // Taps the field and replaces its text.
    void Fill(std::string_view node, std::string_view text) {
        InputField& field = Field(node);
        const Vec2 point = FlipScreenPoint(ScreenRect(field.GetNode()).Center());
        game->Run(fmt::format("tap {:.0f} {:.0f}", point.x, point.y));
        ASSERT_TRUE(field.IsEditing()) << node;
        // Typing adds to the text, so the old one is cleared first. A failed assertion above
        // leaves this method, not the calling test.
        field.SetText({});
        if (!text.empty()) game->Run(fmt::format("type {}", text));
    }
};

}  // namespace gh
