#include "app/game.h"

#include "core/ui/input_manager.h"

namespace gh {

Game::Game(GameOptions options) : _world(std::move(options.world)) {
    InstallPlatform(_world, options.platform);

    InputManager::Instance();
    _world.LoadScene("BootScene");
}

Game::~Game() = default;

}  // namespace gh
