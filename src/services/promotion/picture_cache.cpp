#include "services/promotion/picture_cache.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "platform/device/device.h"
#include "platform/device/files.h"
#include "platform/net/url.h"
#include "platform/service_settings.h"
#include "services/fetch.h"

namespace gh::PictureCache {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kLargestFile = 1 << 20;
constexpr std::size_t kLongestName = 120;
constexpr std::uint32_t kLongestSide = 2048;

fs::path Folder() {
    return World::Current().Service<Device>().PrivateFolder() / "promotion";
}

// The last segment of the address; escaping leaves no separator in it, and the suffix rules out "..".
fs::path FileOf(const std::string& url) {
    return Folder() / (EscapeUriData(url.substr(url.rfind('/') + 1)).substr(0, kLongestName) + ".img");
}

std::uint32_t BigEndianAt(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (const unsigned char byte : bytes.substr(at, 4)) value = value << 8 | byte;
    return value;
}

// The size is read from the header first, since a small file can unpack to any size.
Sprite SpriteOf(const std::string& name, const std::string& png) {
    constexpr std::size_t kWidthAt = 16;
    constexpr std::size_t kHeightAt = 20;
    if (!png.starts_with("\x89PNG") || png.size() < kHeightAt + 4) return {};
    const std::uint32_t width = BigEndianAt(png, kWidthAt);
    const std::uint32_t height = BigEndianAt(png, kHeightAt);
    if (width > kLongestSide || height > kLongestSide) return {};

    const auto page = std::make_shared<AtlasPage>(
        AtlasPage{name, static_cast<int>(width), static_cast<int>(height), [png] { return png; }});
    if (page->Decode().empty()) return {};
    const Vec2 size(width, height);
    return Sprite(std::make_shared<SpriteData>(SpriteData{
        .name = name, .sourceRect = {{}, size}, .sourceSize = size, .uv = {{}, {1, 1}}, .page = page}));
}

}  // namespace

Routine Load(std::string url, std::optional<Sprite>& picture) {
    const fs::path file = FileOf(url);
    std::optional<std::string> bytes = ReadWholeFile(file);
    if (bytes) {
        co_await NextFrame();  // One picture is enough for a frame to decode.
    } else {
        HttpResponse response;
        co_await Fetch({.url = ServiceSettings::Instance().Resolve(url), .largestAnswer = kLargestFile},
                       response);
        if (!response.IsOk()) {
            LogInfo("connection error : {}", response.error);
            co_return;
        }
        bytes = std::move(response.body);
        // One that cannot be kept is fetched again next time.
        std::ignore = ReplaceFile(file, *bytes, Durability::Process);
    }

    picture = SpriteOf(file.stem(), *bytes);
    std::error_code ignored;
    if (!*picture) fs::remove(file, ignored);
}

void KeepOnly(const std::vector<std::string>& urls) {
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(Folder(), ignored)) {
        if (std::ranges::count(urls, entry.path(), FileOf) == 0) fs::remove(entry.path(), ignored);
    }
}

}  // namespace gh::PictureCache
