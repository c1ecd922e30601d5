#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"

namespace gh {

// The text file "<atlas>.atlas", which says where each sprite lies in the pictures "<atlas>.<page>.png".
struct AtlasIndex {
    static constexpr std::string_view kExtension = ".atlas";
    static constexpr int kLargestPage = 4096;

    struct Entry {
        std::string name;  // holds no white space
        Rect pixels;       // from the top left of its page
        Rect sourceRect;
        Vec2 sourceSize{};
        Vec2 pivot{};
        Insets borders;
    };
    struct Page {
        int width = 0;
        int height = 0;
        std::vector<Entry> sprites;
    };
    std::vector<Page> pages;

    static std::string FileName(std::string_view atlas);
    static std::string PageFileName(std::string_view atlas, std::size_t page);

    static std::optional<AtlasIndex> Parse(const std::string& text);
    std::string Text() const;
};

}  // namespace gh
