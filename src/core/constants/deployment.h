#pragma once

#include <string_view>

// What differs from one deployment to the next. Each value is a CMake cache setting.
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
std::string_view AttributionToken(Milestone milestone);

namespace ConstantData {
extern const char APPLICATION_ID[];
// The game's number at the reward-code server.
extern const char GAMEID[];
}  // namespace ConstantData

}  // namespace gh
