#include <nlohmann/json.hpp>

#include "platform/net/json_reading.h"
#include "platform/net/url.h"
#include "services/account/social_listener.h"
#include "services/promotion/promotion_list.h"
#include "services/ranking/leaderboard_reader.h"

// Whatever a server or a link says goes to every reader of such things.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(data, data + size);
    const nlohmann::json document = gh::ParseUntrustedJson(text);
    if (auto ranking = gh::ReadLeaderboard(document)) gh::PlaceOwnRow(*ranking, "");
    gh::PromotionList::Read(document, {"own", "kr"});
    gh::QueryValue(text, "code");
    gh::CheckVersion("1.0.0", text);
    return 0;
}
