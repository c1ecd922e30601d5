#pragma once

namespace gh::bake {

class Bake;

// content/audio/<folder>/<name>.sound to Audio/<folder>/<name>.wav, and .abc likewise to .ogg. The length,
// peak and loudness of each go to Audio/levels.csv.
void BakeClips(Bake& bake);

}  // namespace gh::bake
