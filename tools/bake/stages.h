#pragma once

namespace gh::bake {

class Bake;

// content/stages/<number>.stage to the stage file MapData/<number>.
void BakeStages(Bake& bake);

}  // namespace gh::bake
