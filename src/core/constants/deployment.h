#pragma once

#include <string>

// What differs from one deployment to the next. The package id is set by CMake, the rest by ServiceSettings.
namespace gh {

enum class Milestone {
    Day3,
    Day7,
    Purchase,
    Interstitial10,
    Interstitial20,
    Stage10,
    Stage30,
    Stage50,
    Stage100,
    Play5,
    Play10,
    Play20
};
// For GameManager::AdjustLogEvent.
std::string AttributionToken(Milestone milestone);

namespace ConstantData {
extern const char APPLICATION_ID[];
// The game's number at the reward-code server.
std::string GAMEID();
}  // namespace ConstantData

}  // namespace gh
