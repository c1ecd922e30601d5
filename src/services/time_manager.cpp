/*
 * Requests the time and hands the answer's body to the stored callback, with up to three tries a
 * second apart while no connection is made.
 */
#include "services/time_manager.h"

#include "platform/service_settings.h"
#include "services/fetch.h"

namespace gh {
namespace {

constexpr int m_connectionCount = 3;
constexpr double kRetrySeconds = 1;

}  // namespace

void TimeManager::Renew(Callback callback) {
    if (callback) _callback = std::move(callback);
    StartRoutine(Request());
}

void TimeManager::OnFocus(bool hasFocus) {
    // The exchange stores the new state and yields the old one, so only a return from the paused
    // state renews. Gaining focus when not paused does nothing.
    if (std::exchange(m_isPaused, !hasFocus) && hasFocus) Renew();
}

Routine TimeManager::Request() {
    for (int attempt = 0; attempt < m_connectionCount; ++attempt) {
        HttpResponse response;
        co_await Fetch({.url = ServiceSettings::Instance().Url("time")}, response);
        _isConnected = !response.IsConnectionError();
        if (_isConnected) {
            // The callback stays in place after the call, so a later Renew without one reaches it
            // again.
            if (_callback) _callback(response.body);
            co_return;
        }
        co_await Seconds(kRetrySeconds);
    }
}

}  // namespace gh
