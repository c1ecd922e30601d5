/*
 * Proves who owns an account and hands out short-lived codes, which a login later trades for the
 * account's name. SignIn and IssueServerAuthCode take the secret from the game and may make the
 * account, while AuthorizeInBrowser takes a form and needs an existing one. Both kinds of code
 * share one table, and RedeemCode must be given the kind that was issued.
 */
#include "server/operations/accounts.h"

#include <nlohmann/json.hpp>
#include <regex>

#include "server/operations/secrets.h"

namespace gh::server {
namespace {

using nlohmann::json;

constexpr int kCodeSeconds = 300;
constexpr std::size_t kLongestAccount = 64;
constexpr std::size_t kShortestSecret = 32;

// Trusting names skips the comparison but not the lookup, so an unknown account is refused either
// way.
void CheckSecret(Call& call, const std::string& account, const std::string& secret) {
    const auto known = call.database.Rows("SELECT secret_hash FROM accounts WHERE name = ?", {account});
    if (known.empty()) throw Refusal(ErrorCode::AccountNotFound, "there is no such account");
    if (!call.trustsNames && known[0][0] != HashOf(secret)) {
        throw Refusal(ErrorCode::WrongSecret, "that is not the account's secret");
    }
}

std::string ProveAccount(Call& call, const json& request) {
    std::string account = TextField(request, "account", kLongestAccount);
    const std::string secret = TextField(request, "secret");
    if (secret.size() < kShortestSecret) throw Refusal(ErrorCode::BadRequest, "the secret is too short");
    // A new name stores this secret's hash, so the check below passes. For a known name the insert
    // does nothing, and the check compares with the hash stored at first use.
    call.database.Run("INSERT OR IGNORE INTO accounts (name, secret_hash) VALUES (?, ?)",
                      {account, HashOf(secret)});
    CheckSecret(call, account, secret);
    return account;
}

// The caller gets the code itself and the table its hash. A code issued at 1000 expires at 1300:
// it can be redeemed at 1299 but not at 1300, where the clean-up also starts to remove it.
std::string IssueCode(Call& call, CodeKind kind, const std::string& account) {
    std::string code = NewSecret();
    call.database.Run("DELETE FROM codes WHERE expires <= ?", {call.now});
    call.database.Run("INSERT INTO codes VALUES (?, ?, ?, ?)",
                      {HashOf(code), static_cast<int>(kind), account, call.now + kCodeSeconds});
    return code;
}

}  // namespace

json SignIn(Call& call, const json& request) {
    return {{"account", ProveAccount(call, request)}};
}

json IssueServerAuthCode(Call& call, const json& request) {
    return {{"code", IssueCode(call, CodeKind::GamesService, ProveAccount(call, request))}};
}

std::string AuthorizeInBrowser(Call& call, const json& form) {
    // A code goes nowhere but back to a game on the browser's own device.
    static const std::regex kReturn(R"((http://127\.0\.0\.1:\d{1,5}|glimmerholt:/)/[\w/-]*)");
    static const std::regex kState(R"([\w-]+)");
    const std::string redirect = TextField(form, "redirect_uri");
    const std::string state = TextField(form, "state");
    // Both patterns must match the whole text. They admit no "?", "&" or "%", which is why the
    // address below can be joined without escaping.
    if (TextField(form, "response_type") != "code" || !std::regex_match(redirect, kReturn) ||
        !std::regex_match(state, kState)) {
        throw Refusal(ErrorCode::BadRequest, "this sign-in did not come from the game");
    }

    const std::string account = TextField(form, "account", kLongestAccount);
    // A form without a secret counts as an empty one, which is enough where names are trusted.
    CheckSecret(call, account, form.value("secret", ""));
    return redirect + "?state=" + state + "&code=" + IssueCode(call, CodeKind::Web, account);
}

// One statement checks the code and removes it, so it cannot be redeemed twice. A code of the
// other kind does not match and is left alone.
std::string RedeemCode(Call& call, CodeKind kind, const std::string& code) {
    const auto found =
        call.database.Rows("DELETE FROM codes WHERE hash = ? AND kind = ? AND expires > ? RETURNING account",
                           {HashOf(code), static_cast<int>(kind), call.now});
    if (found.empty()) throw Refusal(ErrorCode::BadCode, "the code is unknown, used or expired");
    return found[0][0];
}

}  // namespace gh::server
