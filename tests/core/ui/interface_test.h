#pragma once

#include <gmock/gmock.h>

#include "core/ui/screens/ui_manager.h"
#include "engine/draw/views/screen.h"
#include "engine/text/text.h"
#include "tests/core/core_world.h"
#include "tools/gestures/gestures.h"

namespace gh {

// A run whose scene holds the kit's camera and canvas.
class InterfaceTest : public testing::Test, public CoreWorld {
protected:
    InterfaceTest() { BuildScene(); }
    // Again after a Restart.
    void BuildScene() {
        Template::Find("Kit/Camera").Instantiate();
        canvas = &Template::Find("Kit/Canvas").Instantiate();
    }

    static UIManager& Ui() { return UIManager::Instance(); }
    Node& Make(std::string_view source) const {
        return Template::Parse(source).Instantiate(canvas->Find("UIScreen"));
    }
    // Throws when it has not been opened.
    Node& InPopups(const std::string& path) const { return *Ref(canvas->Find("UIPopup/" + path)); }
    static std::string TextOf(const Node& node) { return node.Get<Text>()->GetText(); }
    // Once any entrance has played.
    void Press(const Node& node) {
        GetWorld().StepFrames(30);
        Tap(ScreenPosition(node));
    }

    Ref<Node> canvas;
};

}  // namespace gh
