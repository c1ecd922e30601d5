/*
 * Passes pages and notifications to xdg-open and notify-send, and text to the clipboard of SDL.
 * Spawn starts a program and returns at once, keeping its process id so that a later Spawn can
 * collect it.
 */
#include "platform/desktop/system/desktop.h"

#include <SDL_clipboard.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace gh {
namespace {

class SystemDesktop final : public Desktop {
public:
    void Open(const std::string& url) override { Spawn({"xdg-open", url}); }
    void SetClipboard(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }
    void Notify(const std::string& title, const std::string& text) override {
        // The "--" ends the options, so a title that begins with a dash is still taken as text.
        Spawn({"notify-send", "--app-name=Glimmerholt", "--", title.empty() ? "Glimmerholt" : title, text});
    }

private:
    // No shell sees the arguments, and nothing waits for the program.
    void Spawn(std::vector<std::string> command) {
        // waitpid gives 0 for a child that still runs, which stays in the list. Any other result
        // means that it was collected just now or cannot be waited for. Uncollected children would
        // remain as zombies.
        std::erase_if(_children, [](pid_t child) { return ::waitpid(child, nullptr, WNOHANG) != 0; });

        std::vector<char*> arguments;
        for (std::string& word : command) arguments.push_back(word.data());
        // The list must end in a null pointer. The others point into `command`, which therefore
        // must not change before the spawn.
        arguments.push_back(nullptr);

        // A browser would otherwise keep the embedded host's port open after the game has gone.
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
        pid_t child = 0;
        if (::posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ) == 0) {
            _children.push_back(child);
        } else {
            LogInfo("cannot run {}", command[0]);
        }
        posix_spawn_file_actions_destroy(&actions);
    }

    std::vector<pid_t> _children;
};

}  // namespace

std::unique_ptr<Desktop> MakeSystemDesktop() {
    return std::make_unique<SystemDesktop>();
}

RecordingDesktop& RecordingDesktop::Instance() {
    // The cast throws std::bad_cast when the service is another kind of Desktop.
    return dynamic_cast<RecordingDesktop&>(World::Current().Service<Desktop>());
}

}  // namespace gh
