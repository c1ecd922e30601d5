#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string_view>

#include "core/game/leaderboard_data.h"

namespace gh {

// An absent field keeps its default. None when the week's version is missing or a field is of another type.
std::optional<LeaderboardData> ReadLeaderboard(const nlohmann::json& result);

// Where the first row of that name and the player's own position disagree, moves the row to the position.
void PlaceOwnRow(LeaderboardData& ranking, std::string_view ownName);

}  // namespace gh
