#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/profile/saved_profile.h"

// The texts in which the save document and the cloud records hold the lists of the live events.
namespace gh {

// "1|0|0|...", first tier first. A part that is missing or is not 1 is an unclaimed tier.
std::string WriteGoldPassFlags(const GoldPassFlags& flags);
GoldPassFlags ReadGoldPassFlags(std::string_view text);

std::string WriteRaceText(const std::vector<RaceEventInfo>& racers);
// Anything but five sound racers is no race: a lost race is no reason to refuse the rest of a save.
std::vector<RaceEventInfo> ReadRaceText(std::string_view json);

}  // namespace gh
