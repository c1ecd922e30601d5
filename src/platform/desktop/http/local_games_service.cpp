/*
 * Signs an account in to a games service over HTTP, with a secret kept on this device as its
 * proof. Both operations go through Call, which sends account and secret as JSON and gives the
 * callback the parsed answer, or a JSON null when the request failed. The callers look for one
 * text in it, so a failure reaches the game as false or as an empty code.
 */
#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/scene/world.h"
#include "platform/desktop/forms.h"
#include "platform/device/device.h"
#include "platform/device/files.h"
#include "platform/device/random_token.h"
#include "platform/net/http.h"
#include "platform/net/json_reading.h"
#include "platform/net/url.h"
#include "platform/outside/games_service.h"
#include "platform/service_settings.h"

namespace gh {
namespace {

class LocalGamesService final : public GamesService {
public:
    explicit LocalGamesService(std::string account) : _account(std::move(account)) {}

    // The account is named on the command line, so neither mode has anything to ask the player.
    void Authenticate(Mode, std::function<void(bool)> onEnd) override {
        Call("/signin", [onEnd = std::move(onEnd)](const nlohmann::json& answer) {
            // The answer must name an account; an OK status alone does not count as signed in.
            onEnd(JsonText(answer, "account").has_value());
        });
    }

    void RequestServerAuthCode(std::function<void(const std::string&)> onCode) override {
        Call("/code", [onCode = std::move(onCode)](const nlohmann::json& answer) {
            onCode(JsonText(answer, "code").value_or(""));
        });
    }

private:
    void Call(const char* path, std::function<void(const nlohmann::json&)> onAnswer) {
        HttpRequest request{.url = ServiceSettings::Instance().Url("gamesService") + path,
                            .contentType = "application/json",
                            .body = JsonToText({{"account", _account}, {"secret", Secret()}}),
                            .service = Outside::GamesService};
        World::Current().Service<Http>().Send(
            std::move(request), [onAnswer = std::move(onAnswer)](const HttpResponse& response) {
                // nullptr becomes a JSON null here, so that onAnswer runs after a failure too and
                // nobody is left waiting.
                onAnswer(response.IsOk() ? ParseUntrustedJson(response.body) : nullptr);
            });
    }

    // Empty, which no host accepts, when it cannot be kept: an account with a lost secret is lost too.
    std::string Secret() const {
        const auto file = World::Current().Service<Device>().PrivateFolder() / "accounts" /
                          (EscapeUriData(_account) + ".key");
        // A stored secret is used again as long as its file can be read. Trimming lets the file
        // end in a line break.
        if (const auto stored = ReadWholeFile(file)) return std::string(Trim(*stored));
        std::string secret = RandomToken();
        // The secret is handed out only once it is on disk. Otherwise the host could tie the
        // account to a secret that the next call no longer knows.
        if (ReplaceFile(file, secret)) return secret;
        LogError("cannot write {}", file.string());
        return {};
    }

    std::string _account;
};

}  // namespace

std::unique_ptr<GamesService> MakeLocalGamesService(std::string account) {
    return std::make_unique<LocalGamesService>(std::move(account));
}

}  // namespace gh
