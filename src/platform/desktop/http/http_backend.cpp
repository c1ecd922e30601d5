/*
 * Speaks to the backend in JSON over HTTP. Each operation gives Call a body and a Reader; Call
 * sends the request and passes the "data" object of the answer to the Reader, which runs the
 * success callback or returns false to have the answer treated as an error. Login keeps the ticket
 * it is given, and Call sends that with later requests until ForgetCredentials clears it.
 */
#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/scene/world.h"
#include "platform/desktop/forms.h"
#include "platform/net/http.h"
#include "platform/net/json_reading.h"
#include "platform/outside/backend.h"
#include "platform/service_settings.h"

namespace gh {
namespace {

using nlohmann::json;

constexpr char kDeviceIdPreference[] = "backend_device_id";
// 4 << 20 is 4,194,304 bytes, or 4 MiB.
constexpr std::size_t kLargestAnswer = 4 << 20;

// Safe both in a file name and in a header.
bool IsPlainToken(const std::string& text) {
    constexpr std::size_t kLongest = 128;
    return !text.empty() && text.size() <= kLongest && std::ranges::all_of(text, [](unsigned char letter) {
        // std::isalnum may not be given a negative value, hence the unsigned parameter. The bound
        // keeps out letters that a locale might add beyond ASCII.
        return letter < 0x80 && std::isalnum(letter);
    });
}

// None unless every value is a text: taking damaged records for none would have them overwritten.
std::optional<BackendRecords> ReadRecords(const json& object) {
    // An empty object passes and gives empty records, as for a new player. {"level": "3"} passes
    // too, but {"level": 3} gives none.
    if (!object.is_object() || !std::ranges::all_of(object, &json::is_string)) return std::nullopt;
    return object.get<BackendRecords>();
}

BackendError ErrorOf(const HttpResponse& response, const json& answer) {
    // Without a connection there is no answer to look into. An OK answer that its Reader turned
    // down usually has no "errorCode", and so ends as kBadAnswer.
    if (response.IsConnectionError()) return {BackendError::kNoConnection, response.error};
    return {JsonInt(answer, "errorCode").value_or(BackendError::kBadAnswer),
            JsonText(answer, "errorMessage").value_or("the answer cannot be read")};
}

class HttpBackend final : public Backend {
public:
    void Login(const LoginRequest& request, OnLogin onLogin, OnError onError) override {
        const json body{{"titleId", ServiceSettings::Instance().Get("backend.titleId")},
                        {"code", request.authCode},
                        {"createAccount", request.createAccount},
                        {"deviceId", InstallationToken(kDeviceIdPreference)}};
        const auto read = [this, onLogin = std::move(onLogin)](const json& data) {
            const std::string ticket = JsonText(data, "ticket").value_or("");
            const std::string playerId = JsonText(data, "playerId").value_or("");
            const auto titleData = ReadRecords(JsonMember(data, "titleData"));
            const auto userData = ReadRecords(JsonMember(data, "userData"));
            // Everything is checked before anything is kept, so a bad answer leaves the former
            // ticket in place and goes to onError.
            if (!IsPlainToken(ticket) || !IsPlainToken(playerId) || !titleData || !userData) return false;
            // Set before onLogin runs, so that calls made from there already carry the new ticket.
            _ticket = ticket;
            if (onLogin)
                onLogin({playerId, JsonText(data, "displayName").value_or(""), *titleData, *userData});
            return true;
        };
        Call(request.kind == LoginRequest::Kind::Web ? "LoginWithWeb" : "LoginWithGamesService", body, read,
             onError);
    }

    // Affects only calls made from now on; a request already sent has its header.
    void ForgetCredentials() override { _ticket.clear(); }

    void LinkGamesService(const std::string& authCode, OnDone onDone, OnError onError) override {
        // The JSON library turns a braced list of pairs, each beginning with a text, into an
        // object.
        Call("LinkGamesService", {{"code", authCode}, {"forceLink", true}}, Done(onDone), onError);
    }

    void UnlinkDevice(OnDone onDone, OnError onError) override {
        Call("UnlinkDevice", {{"deviceId", InstallationToken(kDeviceIdPreference)}}, Done(onDone), onError);
    }

    void UpdateDisplayName(const std::string& name, OnName onName, OnError onError) override {
        const auto read = [onName = std::move(onName)](const json& data) {
            const auto accepted = JsonText(data, "displayName");
            // The caller gets the name from the answer, not the one it sent.
            if (accepted && onName) onName(*accepted);
            return accepted.has_value();
        };
        Call("UpdateDisplayName", {{"displayName", name}}, read, onError);
    }

    void UpdateUserData(const BackendRecords& records, OnDone onDone, OnError onError) override {
        Call("UpdateUserData", {{"data", records}}, Done(onDone), onError);
    }

    void UpdateStatistic(const std::string& name, int value, int version, OnDone onDone,
                         OnError onError) override {
        Call("UpdateStatistic", {{"name", name}, {"value", value}, {"version", version}}, Done(onDone),
             onError);
    }

    void ExecuteScript(const std::string& function, const json& parameter, bool generatesEvent,
                       OnResult onResult, OnError onError) override {
        const auto read = [onResult = std::move(onResult)](const json& data) {
            const json& result = JsonMember(data, "result");
            // The result must be an object: a script that gives a number or nothing ends in
            // onError, though the request itself went well.
            if (result.is_object() && onResult) onResult(result);
            return result.is_object();
        };
        Call("ExecuteScript", {{"function", function}, {"parameter", parameter}, {"event", generatesEvent}},
             read, onError);
    }

private:
    // Takes the "data" of a successful answer; false when that is not what the operation gives.
    using Reader = std::function<bool(const json& data)>;

    // For operations whose answer holds nothing of use: any "data" object counts as success.
    static Reader Done(OnDone onDone) {
        return [onDone = std::move(onDone)](const json&) {
            if (onDone) onDone();
            return true;
        };
    }

    // The callback given to Http holds the Reader and onError but not the backend itself; only the
    // Reader of Login adds that, to store the ticket.
    void Call(const char* operation, const json& body, Reader read, OnError onError) const {
        HttpRequest request{.url = ServiceSettings::Instance().Url("backend.address") + '/' + operation,
                            .contentType = "application/json",
                            .body = JsonToText(body),
                            .largestAnswer = kLargestAnswer,
                            .isOrdered = true,
                            .service = Outside::Backend};
        if (!_ticket.empty()) request.headers.push_back("Authorization: Bearer " + _ticket);
        World::Current().Service<Http>().Send(
            std::move(request),
            [read = std::move(read), onError = std::move(onError)](const HttpResponse& response) {
                const json answer = ParseUntrustedJson(response.body);
                const json& data = JsonMember(answer, "data");
                // `read` has to come last, since it runs the caller's success callback. `data`
                // belongs to this answer and ends with it, so a Reader must copy what it wants to
                // keep.
                const bool isSuccess = response.IsOk() && data.is_object() && read(data);
                if (!isSuccess && onError) onError(ErrorOf(response, answer));
            });
    }

    // Empty while nobody is logged in, and then no Authorization header is sent. It goes into the
    // header as it is, so only a text that passed IsPlainToken may be stored.
    std::string _ticket;
};

}  // namespace

std::unique_ptr<Backend> MakeHttpBackend() {
    return std::make_unique<HttpBackend>();
}

}  // namespace gh
