/*
 * Queues gold for a device and hands it out once. GrantReward adds a row to the database and
 * ClaimReward removes the oldest match, both with the device's id in upper case, so its letter
 * case does not matter.
 */
#include "server/operations/rewards.h"

#include <limits>

#include "server/host.h"

namespace gh::server {
namespace {

// A reply's last three digits are its kind, and 000 is gold.
constexpr int kGoldFactor = 1000;
// The largest amount, 2,147,483, whose product with the factor still fits an int.
constexpr int kMostGold = std::numeric_limits<int>::max() / kGoldFactor;

}  // namespace

// Picking and deleting are one statement, so a reward cannot be claimed twice.
std::int64_t ClaimReward(Call& call, const nlohmann::json& form) {
    return call.database
        .Number(
            "DELETE FROM rewards WHERE id = (SELECT min(id) FROM rewards WHERE game = ? AND device = "
            "upper(?))"
            " RETURNING reply",
            {TextField(form, "gameid"), TextField(form, "idx")})
        .value_or(0);
}

void GrantReward(const std::filesystem::path& dataFolder, const std::string& gameId,
                 const std::string& deviceId, int gold) {
    if (gold < 1 || gold > kMostGold)
        throw std::invalid_argument("gold must be 1 to " + std::to_string(kMostGold));
    Database(dataFolder)
        .Run("INSERT INTO rewards (game, device, reply) VALUES (?, upper(?), ?)",
             {gameId, deviceId, gold * kGoldFactor});
}

}  // namespace gh::server
