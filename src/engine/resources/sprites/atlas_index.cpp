/*
 * Reads and writes the text index of an atlas as words parted by white space: each "page" with its
 * two sides, followed by the "sprite" entries that lie on it. Parse and Text both go through
 * NumbersOf, so the order of an entry's numbers is set in one place.
 */
#include "engine/resources/sprites/atlas_index.h"

#include <array>
#include <sstream>

namespace gh {
namespace {

// In the order of the file.
template <class Entry>
auto NumbersOf(Entry& e) {
    // Pointers into `e`, valid only as long as it stays put. A const entry gives const pointers,
    // which lets Text share this with Parse.
    return std::array{&e.pixels.min.x,     &e.pixels.min.y,     &e.pixels.size.x,     &e.pixels.size.y,
                      &e.sourceRect.min.x, &e.sourceRect.min.y, &e.sourceRect.size.x, &e.sourceRect.size.y,
                      &e.sourceSize.x,     &e.sourceSize.y,     &e.pivot.x,           &e.pivot.y,
                      &e.borders.left,     &e.borders.top,      &e.borders.right,     &e.borders.bottom};
}

bool IsPageSide(int pixels) {
    return pixels > 0 && pixels <= AtlasIndex::kLargestPage;
}

}  // namespace

std::string AtlasIndex::FileName(std::string_view atlas) {
    return std::string(atlas).append(kExtension);
}

std::string AtlasIndex::PageFileName(std::string_view atlas, std::size_t page) {
    return std::string(atlas) + "." + std::to_string(page) + ".png";
}

std::optional<AtlasIndex> AtlasIndex::Parse(const std::string& text) {
    std::istringstream in(text);
    // Keeps the decimal point a point, whatever the global locale is.
    in.imbue(std::locale::classic());
    AtlasIndex index;
    for (std::string kind; in >> kind;) {
        if (kind == "page") {
            Page& page = index.pages.emplace_back();
            in >> page.width >> page.height;
            // A side that could not be read is 0 and is refused here too, so later divisions by
            // the page size have no zero.
            if (!IsPageSide(page.width) || !IsPageSide(page.height)) return std::nullopt;
        } else if (kind == "sprite" && !index.pages.empty()) {
            Entry& entry = index.pages.back().sprites.emplace_back();
            in >> entry.name;
            for (float* number : NumbersOf(entry)) in >> *number;
        } else {
            return std::nullopt;
        }
        // Catches an entry cut short, such as a sprite with 15 of its 16 numbers.
        if (!in) return std::nullopt;
    }
    return index;
}

std::string AtlasIndex::Text() const {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    for (const Page& page : pages) {
        out << "page " << page.width << ' ' << page.height << '\n';
        for (const Entry& entry : page.sprites) {
            out << "sprite " << entry.name;
            for (const float* number : NumbersOf(entry)) out << ' ' << *number;
            out << '\n';
        }
    }
    return out.str();
}

}  // namespace gh
