#pragma once

#include <array>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace gh {

enum class PromotionArt { Background, GotIt, IconBack, More, Start, Close };
inline constexpr std::size_t kPromotionArtCount = 6;

// What a downloaded promotion list holds for one device.
struct PromotionList {
    struct Viewer {
        std::string packageId;
        std::string country;
        bool isPortrait = true;
    };
    struct App {
        std::string packageId;
        std::string iconUrl;
    };

    // None when the list is closed to the viewer's application.
    static std::optional<PromotionList> Read(const nlohmann::json& list, const Viewer& viewer);

    // In percent.
    int rate = 10;
    // By PromotionArt.
    std::array<std::string, kPromotionArtCount> artUrls;
    std::vector<App> apps;
};

}  // namespace gh
