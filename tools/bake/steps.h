#pragma once

#include "tools/bake/run/bake.h"

namespace gh::bake {

// Bakes and checks all the content, and gives the faults. The list of steps and checks is in steps.cpp.
std::vector<std::string> BakeEverything(Bake& bake);

}  // namespace gh::bake
