#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/resources/sprites/sprite.h"
#include "engine/scene/routine.h"

// Downloaded pictures, kept in a folder of their own so that no list can name a save.
namespace gh::PictureCache {

// Downloads it unless it is there. `picture` stays empty when it cannot be had, and is a sprite that is
// none when what came is no picture.
Routine Load(std::string url, std::optional<Sprite>& picture);
// Deletes the files of every other address.
void KeepOnly(const std::vector<std::string>& urls);

}  // namespace gh::PictureCache
