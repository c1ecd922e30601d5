/*
 * Builds a settings key for each value and asks ServiceSettings at every call, keeping no copy.
 */
#include "core/constants/deployment.h"

#include <array>

#include "core/constants/enums.h"
#include "platform/service_settings.h"

namespace gh {

const char ConstantData::APPLICATION_ID[] = GH_APPLICATION_ID;

std::string AttributionToken(Milestone milestone) {
    // Stands in the order of Milestone, whose number is the index: Purchase is 2 and reads
    // "attribution.purchase". A milestone without a name here makes at() throw.
    constexpr std::array kNames{"day3",           "day7",    "purchase", "interstitial10",
                                "interstitial20", "stage10", "stage30",  "stage50",
                                "stage100",       "play5",   "play10",   "play20"};
    return ServiceSettings::Instance().Get(std::string("attribution.") + kNames.at(ToInt(milestone)));
}

std::string ConstantData::GAMEID() {
    return ServiceSettings::Instance().Get("reward.gameId");
}

}  // namespace gh
