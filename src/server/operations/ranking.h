#pragma once

#include "server/storage/call.h"

// The statistic "WeeklyRank". Its version is the number of the week, which begins on Monday at 00:00 UTC.
namespace gh::server {

std::int64_t WeekAt(std::int64_t unixTime);

nlohmann::json UpdateStatistic(Call& call, const nlohmann::json& request);
nlohmann::json LoadLeaderBoard(Call& call, const nlohmann::json& parameter);

}  // namespace gh::server
