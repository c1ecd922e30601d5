#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/resources/sprites/bundle.h"

namespace gh {

// The store's delivery of art on demand.
class AssetPacks {
public:
    // Poll it once a frame.
    struct Request {
        enum class Status { WaitingForWifi, Fetching, Done };

        Status status = Status::Fetching;
        // Once done; none when the pack could not be had or is damaged.
        Bundle bundle;
    };

    virtual ~AssetPacks() = default;
    virtual std::shared_ptr<const Request> Retrieve(const std::string& name) = 0;
    // Accepting lets the waiting requests go on.
    virtual void ShowCellularDataConfirmation(std::function<void(bool isAccepted)> onAnswer) = 0;
};

}  // namespace gh
