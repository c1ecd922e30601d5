#pragma once

#include <map>
#include <string>
#include <string_view>

namespace gh {

// Every address, id and token of the outside services: "Data/Services.json", under whatever
// services.json in the private folder says. A key is the names down to its value: "reward.gameId".
class ServiceSettings {
public:
    // Those that InstallPlatform provided.
    static ServiceSettings& Instance();

    // Lays a JSON document over what is here; a null removes all below it. False when it is no object.
    bool Merge(std::string_view json);
    void Set(std::string key, std::string value) { _values[std::move(key)] = std::move(value); }

    bool HasSection(std::string_view name) const;
    // Empty when there is none.
    std::string Get(std::string_view key) const;
    std::string Url(std::string_view key) const { return Resolve(Get(key)); }
    // An address that begins with '/' is on the services host.
    std::string Resolve(std::string_view address) const;
    // The web page of an application in the store.
    std::string StorePage(std::string_view packageId) const;

private:
    std::map<std::string, std::string, std::less<>> _values;
};

}  // namespace gh
