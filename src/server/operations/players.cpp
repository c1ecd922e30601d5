/*
 * Keeps the players behind the accounts: logging in, linking, names, saved records and deletion. A
 * login trades a one-time code for an account, finds or creates its player and issues a ticket.
 * PlayerOfTicket turns that ticket back into a player, and the operations that change a player
 * work on call.player, which must be set by then. Deletion has two steps: a script sets a date,
 * which can be cancelled, and DeleteExpiredPlayers removes those whose date has come.
 */
#include "server/operations/players.h"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "server/operations/accounts.h"
#include "server/operations/ranking.h"
#include "server/operations/secrets.h"

namespace gh::server {
namespace {

using nlohmann::json;

constexpr char kTitleId[] = "glimmerholt";
constexpr int kPublicIdLength = 16;
constexpr int kTicketsKept = 16;
constexpr int kShortestName = 3;
constexpr int kLongestName = 25;
constexpr int kMostRecords = 8;
constexpr std::size_t kLongestKey = 64;
constexpr std::size_t kLargestRecord = 300'000;
constexpr int kDay = 24 * 60 * 60;
constexpr int kDeletionWait = 14 * kDay;
// For a player whom privacy rules cover.
constexpr int kPromptDeletionWait = 7 * kDay;

json AsObject(const std::vector<Database::Row>& pairs) {
    // Starts as an object, so that no rows give {} and not null.
    json object = json::object();
    for (const Database::Row& pair : pairs) object[pair.at(0)] = pair.at(1);
    return object;
}

std::optional<std::int64_t> PlayerOfAccount(Call& call, const std::string& account) {
    return call.database.Number("SELECT player FROM accounts WHERE name = ?", {account});
}

// Replaces an earlier link. The player that the account pointed to before keeps its row and data.
void Link(Call& call, const std::string& account, std::int64_t player) {
    call.database.Run("UPDATE accounts SET player = ? WHERE name = ?", {player, account});
}

std::int64_t CreatePlayer(Call& call, const std::string& account) {
    // The row comes first because the public id is derived from the number that the database gives
    // it.
    const std::int64_t player =
        call.database.Number("INSERT INTO players DEFAULT VALUES RETURNING id").value();
    // No secret, and not random, so that a run with a set clock repeats exactly.
    const std::string publicId =
        HashOf(fmt::format("{} {} {}", player, call.now, account)).substr(0, kPublicIdLength);
    call.database.Run("UPDATE players SET public_id = ? WHERE id = ?", {publicId, player});
    Link(call, account, player);
    return player;
}

// The table holds the ticket's hash, so the answer to the login is the one place where the ticket
// itself appears.
std::string IssueTicket(Call& call, std::int64_t player) {
    std::string ticket = NewSecret();
    call.database.Run("INSERT INTO tickets (hash, player) VALUES (?, ?)", {HashOf(ticket), player});
    // Skips the player's 16 newest tickets and deletes the rest, LIMIT -1 being SQLite's way to
    // say no limit. It runs after the insert so that the new ticket counts: a 17th login ends the
    // oldest one.
    call.database.Run(
        "DELETE FROM tickets WHERE id IN (SELECT id FROM tickets WHERE player = ? ORDER BY id DESC LIMIT -1 "
        "OFFSET ?)",
        {player, kTicketsKept});
    return ticket;
}

json Login(Call& call, const json& request, CodeKind kind) {
    // The title and the flag are read before the code is redeemed, so a request that is wrong in
    // these does not use the code up.
    if (TextField(request, "titleId") != kTitleId)
        throw Refusal(ErrorCode::NotFound, "there is no such title");
    const bool createsAccount = BoolField(request, "createAccount");
    const std::string account = RedeemCode(call, kind, TextField(request, "code"));
    const auto linked = PlayerOfAccount(call, account);
    // The game can ask without creating, learn that the account has no player, and decide what to
    // do. It needs a fresh code to ask again if this one was spent.
    if (!linked && !createsAccount) throw Refusal(ErrorCode::AccountNotFound, "the account has no player");
    const std::int64_t player = linked ? *linked : CreatePlayer(call, account);

    Database& database = call.database;
    // A device that is already linked to the player is left as it is.
    database.Run("INSERT OR IGNORE INTO devices VALUES (?, ?)", {player, TextField(request, "deviceId")});
    const Database::Row identity =
        database.Rows("SELECT public_id, name FROM players WHERE id = ?", {player}).at(0);
    return {
        {"ticket", IssueTicket(call, player)},
        {"playerId", identity[0]},
        {"displayName", identity[1]},
        {"titleData", AsObject(database.Rows("SELECT key, value FROM title_data"))},
        {"userData", AsObject(database.Rows("SELECT key, value FROM user_data WHERE player = ?", {player}))}};
}

// Describes the pending deletion, with both times as 0 when there is none. A script's answer
// carries this, so the game sees the state after its own request.
json DeletionState(Call& call) {
    const auto expiry = call.database.Number("SELECT delete_at FROM players WHERE id = ?", {call.player});
    const auto asked = call.database.Number("SELECT delete_asked FROM players WHERE id = ?", {call.player});
    return {{"error", false},
            {"isDelete", expiry.has_value()},
            {"accountExpireTime", expiry.value_or(0)},
            {"registTime", asked.value_or(0)}};
}

void AskForDeletion(Call& call, const json& arguments) {
    // The flag is a text inside an array, so the number 1 is refused where "1" is accepted.
    if (!arguments.is_array() || arguments.size() != 1 || (arguments[0] != "0" && arguments[0] != "1")) {
        throw Refusal(ErrorCode::BadRequest, R"(the parameter must be ["0"] or ["1"])");
    }
    const int wait = arguments[0] == "1" ? kPromptDeletionWait : kDeletionWait;
    // The date is set only while none is pending, so asking again neither postpones nor shortens
    // it. Asked at 1000 with "1", the deletion falls due at 1000 + 604,800 = 605,800.
    call.database.Run("UPDATE players SET delete_asked = ?, delete_at = ? WHERE id = ? AND delete_at IS NULL",
                      {call.now, call.now + wait, call.player});
}

}  // namespace

json LoginWithGamesService(Call& call, const json& request) {
    return Login(call, request, CodeKind::GamesService);
}

json LoginWithWeb(Call& call, const json& request) {
    return Login(call, request, CodeKind::Web);
}

// Looks the ticket up by its hash. It has no expiry of its own: it lasts until newer logins push
// it out in IssueTicket or its row is otherwise removed.
std::int64_t PlayerOfTicket(Call& call, const std::string& ticket) {
    const auto player = call.database.Number("SELECT player FROM tickets WHERE hash = ?", {HashOf(ticket)});
    if (!player) throw Refusal(ErrorCode::BadTicket, "log in first");
    return *player;
}

json LinkGamesService(Call& call, const json& request) {
    const bool isForced = BoolField(request, "forceLink");
    const std::string account = RedeemCode(call, CodeKind::GamesService, TextField(request, "code"));
    // An unlinked account falls back to the caller, so it passes like one already linked to them.
    // For player 7, an account of nobody or of 7 goes on, and one of player 9 needs forceLink.
    if (!isForced && PlayerOfAccount(call, account).value_or(call.player) != call.player) {
        throw Refusal(ErrorCode::AccountAlreadyLinked, "the account is linked to another player");
    }
    Link(call, account, call.player);
    return json::object();
}

json UnlinkDevice(Call& call, const json& request) {
    const std::string device = TextField(request, "deviceId");
    // The number of deleted rows tells whether the device was linked, which saves a separate
    // query.
    if (call.database.Run("DELETE FROM devices WHERE player = ? AND id = ?", {call.player, device}) == 0) {
        throw Refusal(ErrorCode::DeviceNotLinked, "the device is not linked to this player");
    }
    return json::object();
}

json UpdateDisplayName(Call& call, const json& request) {
    const std::string name = TextField(request, "displayName");
    // Counts characters and not bytes, by skipping the continuation bytes of UTF-8: "Zoë" has 4
    // bytes but counts as 3 and is long enough.
    const auto length = std::ranges::count_if(name, [](unsigned char byte) { return (byte & 0xC0) != 0x80; });
    if (length < kShortestName || length > kLongestName ||
        std::ranges::any_of(name, [](unsigned char byte) { return byte < ' ' || byte == 0x7F; })) {
        throw Refusal(ErrorCode::BadRequest, "a name has 3 to 25 printable characters");
    }
    // A name that clashes with another player's makes SQLite skip the update, so zero changed rows
    // stand for a taken name.
    if (call.database.Run("UPDATE OR IGNORE players SET name = ? WHERE id = ?", {name, call.player}) == 0) {
        throw Refusal(ErrorCode::NameTaken, "another player has that name");
    }
    return {{"displayName", name}};
}

json UpdateUserData(Call& call, const json& request) {
    const json& records = Field(request, "data");
    if (!records.is_object()) throw Refusal(ErrorCode::BadRequest, "data must be an object");
    for (const auto& record : records.items()) {
        // Null when the value is not a text, so numbers and nested objects are refused and not
        // converted.
        const auto* value = record.value().get_ptr<const std::string*>();
        if (!value) throw Refusal(ErrorCode::BadRequest, "a record must be a text");
        call.database.Run("INSERT OR REPLACE INTO user_data VALUES (?, ?, ?)",
                          {call.player, record.key(), *value});
        // Counted after the write, so that replacing one of 8 records still counts 8 and passes,
        // while a ninth key counts 9 and is refused. The sizes are in bytes.
        if (record.key().size() > kLongestKey || value->size() > kLargestRecord ||
            call.database.Number("SELECT count(*) FROM user_data WHERE player = ?", {call.player}) >
                kMostRecords) {
            throw Refusal(ErrorCode::TooMuchData, "a player has at most 8 records of 300,000 bytes");
        }
    }
    return json::object();
}

// Runs one of three named scripts and adds the deletion state to its result. The parameter is read
// just for the scripts that use it, so a cancellation may leave it out.
json ExecuteScript(Call& call, const json& request) {
    const std::string function = TextField(request, "function");
    json result = json::object();
    if (function == "LoadLeaderBoard") {
        result = LoadLeaderBoard(call, Field(request, "parameter"));
    } else if (function == "registDeletePlayerAccount") {
        AskForDeletion(call, Field(request, "parameter"));
    } else if (function == "cancelDeletePlayerAccount") {
        call.database.Run("UPDATE players SET delete_asked = NULL, delete_at = NULL WHERE id = ?",
                          {call.player});
    } else {
        throw Refusal(ErrorCode::NotFound, "there is no such script");
    }
    // Read after the script has run, so a request or a cancellation already shows in its own
    // answer.
    result.update(DeletionState(call));
    return {{"result", result}};
}

// Players with no pending deletion have NULL here, which no comparison matches, so they stay.
void DeleteExpiredPlayers(Call& call) {
    call.database.Run("DELETE FROM players WHERE delete_at <= ?", {call.now});
}

}  // namespace gh::server
