#pragma once

#include <string>

namespace gh {

class World;

struct WindowOptions {
    std::string title;
    // The path of a sprite, such as "app/icon"; one that is missing leaves the desktop's default.
    std::string icon;
};

// The live loop: opens the window and the sound device, and steps the world in real time until it quits or
// the window is closed. Gives the process's exit status: with no display it logs one line and gives 1.
int RunInWindow(World& world, const WindowOptions& options);

}  // namespace gh
