/*
 * Keeps one score per player and week and builds the leaderboard from them. The week's number,
 * worked out from call.now, is both the key of a score and the version that the game has to send.
 * Scores of last week are kept for the previous rank and older ones go when their player next
 * submits. StandingIn and TopRows must order ties alike, or a player's own rank would disagree
 * with the list.
 */
#include "server/operations/ranking.h"

#include <fmt/chrono.h>

#include <nlohmann/json.hpp>

namespace gh::server {
namespace {

using nlohmann::json;

constexpr char kStatistic[] = "WeeklyRank";
constexpr int kMostRows = 100;
constexpr std::int64_t kWeek = 7 * 24 * 60 * 60;
// The 5th of January 1970.
constexpr std::int64_t kFirstMonday = 4 * 24 * 60 * 60;

// Places count from 0, and -1 means that the player has no score that week.
struct Standing {
    std::int64_t value = 0;
    std::int64_t place = -1;
};

void RequireStatistic(const std::string& name) {
    if (name != kStatistic) throw Refusal(ErrorCode::NotFound, "there is no such statistic");
}

// Of two equal values, the older player's comes first.
Standing StandingIn(Call& call, std::int64_t week) {
    const auto value =
        call.database.Number("SELECT value FROM scores WHERE player = ? AND week = ?", {call.player, week});
    if (!value) return {};
    // Counts the better scores and the equal ones of players with a lower id. If player 3 has 50
    // and players 1 and 2 have 40, player 2 has one of each ahead and gets place 2.
    const auto ahead = call.database.Number(
        "SELECT (SELECT count(*) FROM scores WHERE week = ?1 AND value > ?2)"
        "     + (SELECT count(*) FROM scores WHERE week = ?1 AND value = ?2 AND player < ?3)",
        {week, *value, call.player});
    return {*value, ahead.value()};
}

json TopRows(Call& call, std::int64_t week, int count) {
    json rows = json::array();
    for (const Database::Row& row :
         call.database.Rows("SELECT coalesce(name, public_id), value FROM scores JOIN players ON id = player"
                            " WHERE week = ? ORDER BY value DESC, player LIMIT ?",
                            {week, count})) {
        // The size is taken before the row is added, so the first row gets position 0, as in
        // StandingIn. A player without a name is shown by the public id.
        rows.push_back({{"name", row[0]}, {"score", std::stoll(row[1])}, {"position", rows.size()}});
    }
    return rows;
}

}  // namespace

// Whole weeks since the first Monday: 950,399 is still week 0 and 950,400 begins week 1.
std::int64_t WeekAt(std::int64_t unixTime) {
    return (unixTime - kFirstMonday) / kWeek;
}

json UpdateStatistic(Call& call, const json& request) {
    RequireStatistic(TextField(request, "name"));
    const int value = IntField(request, "value");
    if (value < 0) throw Refusal(ErrorCode::BadRequest, "value must not be negative");
    const std::int64_t week = WeekAt(call.now);
    // A score sent with last week's version is refused, so it cannot slip into the new week.
    if (IntField(request, "version") != week) throw Refusal(ErrorCode::StaleVersion, "that is not this week");

    // The latest value replaces the earlier one, even when it is lower.
    call.database.Run("INSERT OR REPLACE INTO scores VALUES (?, ?, ?)", {call.player, week, value});
    // Last week's row has to stay, since LoadLeaderBoard reads PreviousRank from it.
    call.database.Run("DELETE FROM scores WHERE player = ? AND week < ?", {call.player, week - 1});
    return json::object();
}

json LoadLeaderBoard(Call& call, const json& parameter) {
    RequireStatistic(TextField(parameter, "leaderboardId"));
    const int count = IntField(parameter, "leaderboardCnt");
    if (count < 1 || count > kMostRows)
        throw Refusal(ErrorCode::BadRequest, "leaderboardCnt must be 1 to 100");

    const std::int64_t week = WeekAt(call.now);
    const Standing own = StandingIn(call, week);
    // The start of the following week: in week 0 it is 345,600 + 604,800 = 950,400, shown as
    // 1970-01-12T00:00:00Z.
    const std::time_t nextReset = kFirstMonday + (week + 1) * kWeek;
    return {{"rankList", TopRows(call, week, count)},
            {"myRank", {{"score", own.value}, {"position", own.place}}},
            {"isReset", IntField(parameter, "leaderboardVersion") != week},
            {"Version", week},
            {"NextReset", fmt::format("{:%Y-%m-%dT%H:%M:%SZ}", fmt::gmtime(nextReset))},
            {"PreviousRank", StandingIn(call, week - 1).place}};
}

}  // namespace gh::server
