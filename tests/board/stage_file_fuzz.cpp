#include <cstdlib>

#include "board/model/map_fill.h"
#include "tools/stage_compiler/stage_compiler.h"

namespace {

void ReadAndFill(std::span<const std::uint8_t> bytes) {
    try {
        gh::StageFile file = gh::ReadStageFile(bytes, "fuzz");
        gh::Random random;
        gh::ChooseRandomColours(file.information.JewelryTypes, random);
        gh::Fill(file.maps.front(), gh::SpawnWeights(file.information), random);
    } catch (const gh::StageError&) {
    }
}

}  // namespace

// The input as a file by itself, and as (place, value) changes to a sound file, which reach further in.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ReadAndFill({data, size});

    static const std::vector<std::uint8_t> kSound = gh::bake::CompileStage(
        "title fuzz\nmoves 9\ngoals red 5, lamp 1\n"
        "map\n . . .+i .\n . B2 . L\n . . . .\nwarps\n . . . a\n . . . .\n A . . .");
    std::vector<std::uint8_t> changed = kSound;
    for (std::size_t i = 0; i + 1 < size; i += 2) changed[data[i] % changed.size()] = data[i + 1];
    ReadAndFill(changed);
    return 0;
}
