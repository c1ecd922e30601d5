#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace gh::bake {

struct StageSourceError : std::runtime_error {
    StageSourceError(int lineNumber, const std::string& text)
        : std::runtime_error("line " + std::to_string(lineNumber) + ": " + text),
          line(lineNumber),
          problem(text) {}

    int line;
    std::string problem;
};

// Turns the text that docs/stages.md describes into the stage file that the game reads.
std::vector<std::uint8_t> CompileStage(std::string_view source);

}  // namespace gh::bake
