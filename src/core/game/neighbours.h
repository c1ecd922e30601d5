#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/resources/sprites/sprite.h"

// What core needs of the folders above it. Each is installed with World::Provide, and each may be absent:
// the game then behaves as it does offline and signed out.
namespace gh {

class ServerClock {
public:
    virtual ~ServerClock() = default;
    // Whether the last request for the time was answered.
    virtual bool IsConnected() const = 0;
};
bool IsServerClockConnected();

// From record name to value text.
using CloudRecords = std::map<std::string, std::string>;

class CloudStorage {
public:
    virtual ~CloudStorage() = default;
    virtual bool IsSignedIn() const = 0;
    // `done` may be empty.
    virtual void UpdateUserData(CloudRecords records, std::function<void(bool isSuccess)> done) = 0;
};

class BundleSprites {
public:
    virtual ~BundleSprites() = default;
    virtual Sprite GetSprite(std::string_view bundleName, std::string_view spriteName) = 0;
};

class PromotionPages {
public:
    virtual ~PromotionPages() = default;
    virtual void OpenMoregameUrl(const std::string& packageName) = 0;
    virtual void OpenMoregameDeveloperPage() = 0;
    virtual bool IsMoreViewOk() = 0;
    // In place of the current scene. False, with nothing loaded, when the promotion declines.
    virtual bool LoadMoreGameScene(std::function<void()> onClose) = 0;
};

class Furnishing {
public:
    virtual ~Furnishing() = default;
    // Restores the owned furniture of every room. An empty text changes nothing.
    virtual void ParseHousingData(const std::string& data) = 0;
    // Empties every room, without writing to the profile.
    virtual void ForgetFurniture() = 0;
    virtual int GetRoomId(int index) = 0;
};

}  // namespace gh
