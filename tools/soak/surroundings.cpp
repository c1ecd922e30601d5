#include "tools/soak/surroundings.h"

#include "engine/resources/resources.h"

namespace gh::soak {

Surroundings::Surroundings(std::filesystem::path folder, GameOptions gameOptions)
    : options(std::move(gameOptions)), _folder(std::move(folder)), _now(options.world.clock) {
    StartHost();
    _port = _host->Port();
    options.platform.servicesUrl = _host->Url();
}

void Surroundings::Start() {
    _game.reset();
    ++options.world.seed;
    options.world.clock = _now + deviceClockError;
    options.platform.dataFolder = _folder / (isSecondDevice ? "second" : "first");
    World& world = _game.emplace(options).GetWorld();
    // The host's clock moves only after the frame's answers, so that no answer depends on a thread's speed.
    world.OnAnswers.Add(this, [this, &world, error = deviceClockError] {
        _now = static_cast<std::int64_t>(world.DeviceTime()) - error;
    });
}

void Surroundings::SetHostUp(bool isUp) {
    if (isUp == _host.has_value()) return;
    // What is on its way is answered first, for the same reason.
    _game->Step();
    isUp ? StartHost() : _host.reset();
}

void Surroundings::StartHost() {
    std::filesystem::create_directories(_folder / "host");
    _host.emplace(server::HostOptions{.dataFolder = _folder / "host",
                                      .resourceFolders = {Resources::DefaultFolder()},
                                      .port = _port,
                                      .clock = [this] { return _now.load(); }});
}

}  // namespace gh::soak
