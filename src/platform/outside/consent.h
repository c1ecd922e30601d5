#pragma once

#include <functional>
#include <optional>
#include <string>

namespace gh {

struct ConsentError {
    int code = 0;
    std::string message;
};

// The ad network's privacy consent.
class Consent {
public:
    using OnEnd = std::function<void(const std::optional<ConsentError>&)>;

    virtual ~Consent() = default;
    virtual void Update(OnEnd onEnd) = 0;
    virtual void LoadForm(OnEnd onEnd) = 0;
    // Ends when the form has closed.
    virtual void ShowForm(OnEnd onEnd) = 0;
    virtual void LoadAndShowFormIfRequired(OnEnd onEnd) = 0;

    virtual bool CanRequestAds() const = 0;
    // Whether the player must be offered the form again; false until an update has succeeded.
    virtual bool IsPrivacyOptionsRequired() const = 0;
};

}  // namespace gh
