#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "engine/resources/resources.h"
#include "server/host.h"
#include "tools/driver/driver.h"

namespace gh {

// Options for a host on `dataFolder` that serves the baked resources and keeps the time of `game`, or while
// none runs, the time at which `options` start the next run. Both must outlast the host.
inline server::HostOptions GameHostOptions(const std::filesystem::path& dataFolder,
                                           std::optional<Driver>& game, const GameOptions& options) {
    return {.dataFolder = dataFolder,
            .resourceFolders = {Resources::DefaultFolder()},
            .clock = [&game, &options] {
                return game ? static_cast<std::int64_t>(game->GetWorld().DeviceTime()) : options.world.clock;
            }};
}

}  // namespace gh
