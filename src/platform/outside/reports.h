/*
 * Declares three separate interfaces through which the game sends named events, revenue and a push
 * token. Names, tokens and currencies arrive as string views, so an implementation that keeps one
 * after the call returns must copy it.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The three services that the game reports to. None of them answers.
namespace gh {

struct EventParameter {
    std::string name;
    std::variant<std::string, std::int64_t> value;

    // Two parameters are equal only if name, held type and value all match: the text "5" differs
    // from the number 5.
    bool operator==(const EventParameter&) const = default;
};
using EventParameters = std::vector<EventParameter>;

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void LogEvent(std::string_view name, const EventParameters& parameters) = 0;
};

class Attribution {
public:
    virtual ~Attribution() = default;
    virtual void TrackEvent(std::string_view token) = 0;
    virtual void TrackRevenue(std::string_view token, double revenue, std::string_view currency,
                              std::string_view transactionId) = 0;
    virtual void TrackAdRevenue(std::string_view source, double revenue, std::string_view currency) = 0;
    virtual void SetDeviceToken(std::string_view pushToken) = 0;
};

// The social network's event log.
class AppEvents {
public:
    virtual ~AppEvents() = default;
    virtual bool IsInitialized() const = 0;
    virtual void Initialize() = 0;
    virtual void LogAppEvent(std::string_view name) = 0;
};

}  // namespace gh
