#pragma once

#include "server/storage/call.h"

// The games service and the browser sign-in: accounts, and the one-time codes that they log in with.
namespace gh::server {

enum class CodeKind { GamesService, Web };

// Both make the account at its first use.
nlohmann::json SignIn(Call& call, const nlohmann::json& request);
nlohmann::json IssueServerAuthCode(Call& call, const nlohmann::json& request);

// The submitted sign-in page. Gives the address to send the browser to.
std::string AuthorizeInBrowser(Call& call, const nlohmann::json& form);

// Uses the code up, and gives its account's name.
std::string RedeemCode(Call& call, CodeKind kind, const std::string& code);

}  // namespace gh::server
