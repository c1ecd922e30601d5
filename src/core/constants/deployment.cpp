#include "core/constants/deployment.h"

#include "core/constants/enums.h"
#include "engine/base/numbers.h"

namespace gh {

const char ConstantData::APPLICATION_ID[] = GH_APPLICATION_ID;
const char ConstantData::GAMEID[] = GH_GAME_ID;

std::string_view AttributionToken(Milestone milestone) {
    constexpr std::string_view kTokens = GH_ATTRIBUTION_TOKENS;
    static_assert(std::ranges::count(kTokens, ',') == ToInt(Milestone::Play20),
                  "GLIMMERHOLT_ATTRIBUTION_TOKENS needs one token for each milestone");
    return Split(kTokens, ',').at(ToInt(milestone));
}

}  // namespace gh
