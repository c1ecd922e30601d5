#pragma once

#include "app/data_folder_lock.h"
#include "engine/base/build_info.h"
#include "engine/scene/worker_task.h"
#include "engine/scene/world.h"
#include "platform/platform.h"

namespace gh {

struct GameOptions {
    WorldOptions world;
    PlatformOptions platform;
    bool offersDeveloperTools = IsDeveloperBuild();
};

// One run of the whole game: a world with every folder wired into it, about to load its first scene.
// The window's loop and the driver both just step it.
class Game {
public:
    // Throws when the data folder cannot be used.
    explicit Game(GameOptions options);
    ~Game();

    World& GetWorld() { return _world; }

private:
    DataFolderLock _lock;
    World _world;
    WorkerTask _fontReading;
};

}  // namespace gh
