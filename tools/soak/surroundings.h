#pragma once

#include <atomic>
#include <optional>

#include "server/host.h"
#include "tools/driver/driver.h"

namespace gh::soak {

// What outlasts a run of the game: the data folders of two devices, the true time, and a host that keeps it.
class Surroundings : public Object {
public:
    Surroundings(std::filesystem::path folder, GameOptions options);

    Driver& Game() { return *_game; }
    // A run that is going quits first.
    void Start();
    void SetHostUp(bool isUp);

    // These count from the next start.
    GameOptions options;
    bool isSecondDevice = false;
    std::int64_t deviceClockError = 0;

private:
    void StartHost();

    std::filesystem::path _folder;
    std::atomic<std::int64_t> _now;
    std::optional<server::Host> _host;
    std::optional<Driver> _game;
};

}  // namespace gh::soak
