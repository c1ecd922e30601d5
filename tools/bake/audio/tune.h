#pragma once

#include "tools/bake/audio/samples.h"
#include "tools/bake/run/files.h"

namespace gh::bake {

// An .abc file, at its proper loudness, as a loop that is exactly as long as its bars.
Samples RenderTune(const fs::path& file);

}  // namespace gh::bake
