#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace gh::server {

struct HostOptions {
    // Holds the database. Files in its "site" folder are served in place of the shipped ones.
    std::filesystem::path dataFolder;
    // The game's baked resources, for "Site" and "Bundles". The first folder that has a file wins.
    std::vector<std::filesystem::path> resourceFolders;
    std::string address = "127.0.0.1";
    // 0 picks a free one.
    int port = 0;
    // Whether naming an account is enough to sign in to it. None: only when listening on loopback, and
    // for a request that is addressed to it.
    std::optional<bool> trustsNames;
    // Unix seconds, read from the host's own threads. Empty: the system's clock.
    std::function<std::int64_t()> clock;
};

// The services host (docs/services.md). It answers from its construction to its destruction.
class Host {
public:
    // Throws when the database or the port cannot be opened.
    explicit Host(HostOptions options);
    ~Host();

    // Such as "http://127.0.0.1:33364".
    std::string Url() const;
    int Port() const;

private:
    class Listener;
    std::unique_ptr<Listener> _listener;
};

// What an operator does. Both may be called while a host runs on that folder, and throw on bad input.
void GrantReward(const std::filesystem::path& dataFolder, const std::string& gameId,
                 const std::string& deviceId, int gold);
void SetTitleData(const std::filesystem::path& dataFolder, const std::string& key, const std::string& value);

}  // namespace gh::server
