#pragma once

#include "server/storage/call.h"

// The backend's players. Each operation takes the request and gives the answer's data.
namespace gh::server {

nlohmann::json LoginWithGamesService(Call& call, const nlohmann::json& request);
nlohmann::json LoginWithWeb(Call& call, const nlohmann::json& request);
std::int64_t PlayerOfTicket(Call& call, const std::string& ticket);

nlohmann::json LinkGamesService(Call& call, const nlohmann::json& request);
nlohmann::json UnlinkDevice(Call& call, const nlohmann::json& request);
nlohmann::json UpdateDisplayName(Call& call, const nlohmann::json& request);
nlohmann::json UpdateUserData(Call& call, const nlohmann::json& request);
nlohmann::json ExecuteScript(Call& call, const nlohmann::json& request);

// With all that is theirs. An account that was linked to one starts afresh.
void DeleteExpiredPlayers(Call& call);

}  // namespace gh::server
