#include "services/fetch.h"

#include <optional>

#include "engine/scene/world.h"

namespace gh {

Routine Fetch(HttpRequest request, HttpResponse& response) {
    // Shared, because the routine may be stopped before the answer comes.
    const auto answer = std::make_shared<std::optional<HttpResponse>>();
    World::Current().Service<Http>().Send(std::move(request),
                                          [answer](const HttpResponse& got) { *answer = got; });
    co_await Until([answer] { return answer->has_value(); });
    response = std::move(**answer);
}

}  // namespace gh
