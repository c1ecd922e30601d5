#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace gh::bake {

struct Place {
    std::filesystem::path file;
    int line = 1;
};

// One line for each fault; those in a source begin "<file>:<line>: ".
class BakeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    BakeError(const Place& place, std::string_view problem)
        : runtime_error(fmt::format("{}:{}: {}", place.file.string(), place.line, problem)) {}
};

}  // namespace gh::bake
