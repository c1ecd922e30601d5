#include "tools/soak/surroundings.h"

#include "engine/resources/resources.h"
#include "platform/service_settings.h"

namespace gh::soak {

Surroundings::Surroundings(std::filesystem::path folder, GameOptions gameOptions)
    : options(std::move(gameOptions)), _folder(std::move(folder)), _now(options.world.clock) {
    StartHost();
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
    if (!isUp) return _host.reset();
    // On a new port: another process may have taken the old one meanwhile.
    StartHost();
    ServiceSettings::Instance().Set("host", _host->Url());
}

void Surroundings::StartHost() {
    std::filesystem::create_directories(_folder / "host");
    _host.emplace(server::HostOptions{.dataFolder = _folder / "host",
                                      .resourceFolders = {Resources::DefaultFolder()},
                                      .clock = [this] { return _now.load(); }});
    options.platform.servicesUrl = _host->Url();
}

}  // namespace gh::soak
