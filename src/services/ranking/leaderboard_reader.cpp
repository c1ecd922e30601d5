/*
 * Reads a ranking reply field by field into LeaderboardData, and corrects the player's row where
 * the reply contradicts itself. An absent field is tolerated but a malformed one rejects the whole
 * reply, so callers never see half-read data.
 */
#include "services/ranking/leaderboard_reader.h"

#include <algorithm>
#include <ctime>
#include <nlohmann/json.hpp>

#include "platform/net/json_reading.h"

namespace gh {
namespace {

using nlohmann::json;

constexpr std::size_t kMostRows = 100;

// "2027-01-18T00:00:00", in UTC; what follows the seconds does not matter.
std::optional<std::int64_t> JsonDateTime(const json& object, std::string_view key) {
    // Zeroed because strptime sets only the fields its format names.
    std::tm date{};
    const std::string text = JsonText(object, key).value_or("");
    if (!::strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &date)) return std::nullopt;
    // timegm takes the fields as UTC, where mktime would apply the device's time zone.
    return ::timegm(&date);
}

// False when the member is there but `read` cannot make it out.
template <class Field, class Reader>
bool Take(const json& object, std::string_view key, Field& field, Reader read) {
    const auto value = read(object, key);
    if (value) field = *value;
    // A JSON null counts as absent, so the field keeps its default and the reading goes on.
    return value || JsonMember(object, key).is_null();
}

bool TakeRows(const json& rows, std::vector<RankData>& list) {
    if (!rows.is_array()) return rows.is_null();
    // Rows past the first 100 are neither read nor checked, so a fault in row 101 does not reject
    // the reply.
    list.assign(std::min(rows.size(), kMostRows), {});
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!rows[i].is_object() || !Take(rows[i], "name", list[i].name, JsonText) ||
            !Take(rows[i], "score", list[i].score, JsonInt) ||
            !Take(rows[i], "position", list[i].position, JsonInt)) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<LeaderboardData> ReadLeaderboard(const json& result) {
    LeaderboardData ranking;
    const json& own = JsonMember(result, "myRank");
    // Take would accept a missing version, so its presence is tested separately. The chain stops
    // at the first bad field, and the partly filled result is then dropped.
    const bool isSound = JsonInt(result, "Version") && Take(result, "Version", ranking.Version, JsonInt) &&
                         Take(result, "error", ranking.error, JsonBool) &&
                         Take(result, "errorCode", ranking.errorCode, JsonInt) &&
                         Take(result, "errorMessage", ranking.errorMessage, JsonText) &&
                         TakeRows(JsonMember(result, "rankList"), ranking.rankList) &&
                         Take(own, "score", ranking.myRank.score, JsonInt) &&
                         Take(own, "position", ranking.myRank.position, JsonInt) &&
                         Take(result, "myRankError", ranking.myRankError, JsonBool) &&
                         Take(result, "isReset", ranking.isReset, JsonBool) &&
                         Take(result, "NextReset", ranking.NextReset, JsonDateTime) &&
                         Take(result, "PreviousRank", ranking.PreviousRank, JsonInt);
    return isSound ? std::optional(ranking) : std::nullopt;
}

void PlaceOwnRow(LeaderboardData& ranking, std::string_view ownName) {
    std::vector<RankData>& rows = ranking.rankList;
    const int place = ranking.myRank.position;
    const auto found = std::ranges::find(rows, ownName, &RankData::name);
    // The position is used as an index from 0: with 100 rows, 99 is the last that fits, and 100
    // leaves the list alone.
    if (found == rows.end() || found->position == place || place < 0 || place >= std::ssize(rows)) return;

    // Copied first, since the next line overwrites the row. If the player is in row 3 with
    // position 3 but ranks 1, the old row 1 moves to row 3 and takes position 3, while the
    // player's goes to row 1 with position 1.
    const RankData own = *found;
    *found = rows[place];
    found->position = own.position;
    rows[place] = {own.name, own.score, place};
}

}  // namespace gh
