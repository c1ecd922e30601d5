#pragma once

#include <functional>
#include <string>

#include "core/objects/manager.h"

namespace gh {

// Asks the time server at start-up and on each return from the background. GameManager keeps the time.
class TimeManager final : public Manager<TimeManager> {
public:
    using Callback = std::function<void(const std::string& body)>;

    // The callback is kept for later answers too; an empty one leaves the one before.
    void Renew(Callback callback = {});
    // Whether the last attempt got any answer, an error status included.
    bool IsConnected() const { return _isConnected; }

private:
    void OnCreated() override { KeepAsOnlyInstance(); }
    void OnHidden() override { StopAllRoutines(); }
    void OnFocus(bool hasFocus) override;
    Routine Request();

    Callback _callback;
    bool _isConnected = false;
    bool m_isPaused = false;
};

}  // namespace gh
