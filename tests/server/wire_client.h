/*
 * Sends hand-built JSON requests to a host and hands back the raw status and body, so that tests
 * can look at the host without the game. Login first fetches a code with the account and its
 * secret, then trades it for a ticket. That ticket goes along with every later request, so calls
 * that need a signed-in player must come after Login.
 */
#pragma once

#include <httplib.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace gh {

// One player's device, speaking the protocol of docs/services.md by hand.
class WireClient {
public:
    using json = nlohmann::json;
    struct Answer {
        int status = 0;
        json body;
    };

    WireClient(std::string hostUrl, std::string name) : url(std::move(hostUrl)), account(std::move(name)) {}

    Answer Post(const std::string& path, const json& request) const {
        const auto result = httplib::Client(url).Post(path, {{"Authorization", "Bearer " + ticket}},
                                                      request.dump(), "application/json");
        // Without any answer the status stays 0 and the body null. A body that is not JSON throws,
        // which fails the test.
        return result ? Answer{result->status, json::parse(result->body)} : Answer{};
    }
    Answer Call(const std::string& operation, const json& request) const {
        return Post("/backend/" + operation, request);
    }

    Answer AskForCode() const { return Post("/games/code", {{"account", account}, {"secret", secret}}); }
    // Throws when the code was refused, since the body then has no such field; AskForCode lets a
    // test see the refusal itself.
    std::string Code() const { return AskForCode().body.at("code"); }
    Answer LoginWith(const std::string& operation, const std::string& code, bool createAccount = true) const {
        return Call(operation, {{"titleId", "glimmerholt"},
                                {"code", code},
                                {"createAccount", createAccount},
                                {"deviceId", "d1"}});
    }
    json Login() {
        json data = LoginWith("LoginWithGamesService", Code()).body.at("data");
        // Calls made from here on carry this ticket; until then the header holds an empty one.
        ticket = data.at("ticket");
        return data;
    }

    // This is a full new login, so it also replaces the ticket.
    json CloudCopy() { return Login().at("userData"); }
    // Which of the game's three records differ between two copies.
    static std::vector<std::string> ChangedRecords(const json& before, const json& after) {
        std::vector<std::string> changed;
        for (const char* record : {"items", "housing", "others"}) {
            // A record that is absent reads as null, so absent on both sides counts as unchanged.
            if (before.value(record, json()) != after.value(record, json())) changed.emplace_back(record);
        }
        return changed;
    }

    Answer Save(const json& records) const { return Call("UpdateUserData", {{"data", records}}); }
    Answer Rename(const std::string& name) const {
        return Call("UpdateDisplayName", {{"displayName", name}});
    }
    Answer Submit(int value, int week) const {
        return Call("UpdateStatistic", {{"name", "WeeklyRank"}, {"value", value}, {"version", week}});
    }
    json Script(const std::string& function, const json& parameter) const {
        return Call("ExecuteScript", {{"function", function}, {"parameter", parameter}})
            .body.at("data")
            .at("result");
    }
    json Ranking(int knownWeek = -100, int count = 100) const {
        return Script(
            "LoadLeaderBoard",
            {{"leaderboardId", "WeeklyRank"}, {"leaderboardCnt", count}, {"leaderboardVersion", knownWeek}});
    }

    std::string url;
    std::string account;
    // Built from the account, which therefore has to be declared above it.
    std::string secret = "the-secret-of-" + account + "-0123456789abcdef0123";
    std::string ticket;
};

}  // namespace gh
