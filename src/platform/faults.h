#pragma once

#include <map>

namespace gh {

enum class Outside {
    Web,
    GamesService,
    Backend,
    AssetPacks,
    Store,
    Ads,
    Consent,
    Reports,
    Push,
    Notifications
};

enum class Fault {
    None,
    Refuse,  // it answers no: an error status, a declined payment, no advert to show
    Fail,    // it cannot be reached
    Silent,  // no answer comes; a request over HTTP then runs into its time-out
};

// What is wrong with the outside world in this run. Nothing is, unless a test or --offline says so.
class Faults {
public:
    static Faults& Instance();

    void Set(Outside service, Fault fault) { _faults[service] = fault; }
    Fault Of(Outside service) const;
    // Makes every connection fail, asset packs aside.
    void SetOffline(bool isOffline);

    // Asset packs wait for Wi-Fi, or for the player's leave to use cellular data.
    bool isOnCellularData = false;

private:
    std::map<Outside, Fault> _faults;
};

}  // namespace gh
