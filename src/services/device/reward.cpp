/*
 * Posts a reward code request, using a component on the node as the mark that one is running.
 */
#include "services/device/reward.h"

#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "platform/net/http.h"
#include "platform/net/url.h"
#include "platform/service_settings.h"

namespace gh {

void Reward::Connect(Node* go, const std::string& gameid, const std::string& uuid,
                     std::function<void(const std::string&)> callback) {
    // Without a node, or with a request already running on it, nothing is sent and the callback is
    // never called.
    if (!go || go->Get<Reward>()) return;
    const Ref<Reward> running = &go->Add<Reward>();

    HttpRequest request{.url = ServiceSettings::Instance().Url("reward.address"),
                        .contentType = "application/x-www-form-urlencoded",
                        .body = EncodeFields({{"idx", uuid}, {"gameid", gameid}}),
                        .timeoutSeconds = 5};
    World::Current().Service<Http>().Send(
        std::move(request), [running, callback = std::move(callback)](const HttpResponse& response) {
            // The node may have gone during the request, so the mark is removed only if it still
            // exists. The answer is delivered either way.
            if (running) running->Remove();
            response.IsOk() ? callback(response.body) : LogError("connection error : {}", response.error);
        });
}

}  // namespace gh
