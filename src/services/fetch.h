#pragma once

#include "engine/scene/routine.h"
#include "platform/net/http.h"

namespace gh {

// Waits for the answer to a request. `response` belongs to the routine that awaits this one.
Routine Fetch(HttpRequest request, HttpResponse& response);

}  // namespace gh
