#pragma once

#include <fstream>
#include <string>

namespace gh {

// Of resident memory. getrusage would not do: a program inherits that figure from the one that started it.
inline long PeakKilobytes() {
    std::ifstream status("/proc/self/status");
    long kilobytes = 0;
    for (std::string word; status >> word;) {
        if (word == "VmHWM:") status >> kilobytes;
    }
    return kilobytes;
}

}  // namespace gh
