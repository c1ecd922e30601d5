#pragma once

#include "server/storage/call.h"

namespace gh::server {

// The oldest reward that waits for the device, as gold times 1000, which is then gone; 0 when none waits.
std::int64_t ClaimReward(Call& call, const nlohmann::json& form);

}  // namespace gh::server
