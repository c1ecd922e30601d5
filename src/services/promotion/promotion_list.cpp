/*
 * Turns a downloaded promotion document into the part that concerns one viewer. Read first checks
 * whether the list is closed to the application, then takes the rate and artwork, and filters the
 * games by completeness and country.
 */
#include "services/promotion/promotion_list.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/texts/format_text.h"
#include "engine/base/numbers.h"
#include "platform/net/json_reading.h"

namespace gh {
namespace {

using nlohmann::json;

constexpr std::size_t kMostApps = 48;

// A list says "empty" for nothing.
std::string TextOf(const json& object, std::string_view key) {
    const std::string text = JsonText(object, key).value_or("");
    return text == "empty" ? "" : text;
}

// An allow list, when there is one, decides alone, and the deny list is not looked at. An unknown
// country is refused wherever either real list exists.
bool IsOpenTo(const json& app, const std::string& country) {
    const auto isRealList = [](const std::string& codes) { return !codes.empty() && codes != "all"; };
    const auto names = [&](const std::string& codes) {
        return std::ranges::any_of(Split(codes, '|'), [&](std::string_view code) {
            // Only the first two letters count, in any case, so a list of "KR|us" names the
            // country "USA".
            return ToLower(code.substr(0, 2)) == ToLower(country.substr(0, 2));
        });
    };
    const std::string allowed = TextOf(app, "AOS_ALLOW_CONTRY_CODE");
    const std::string denied = TextOf(app, "AOS_DENY_CONTRY_CODE");
    if (isRealList(allowed)) return !country.empty() && names(allowed);
    return !isRealList(denied) || (!country.empty() && !names(denied));
}

}  // namespace

std::optional<PromotionList> PromotionList::Read(const json& list, const Viewer& viewer) {
    const std::string closedTo = TextOf(list, "DENY_APPID");
    if (std::ranges::count(Split(closedTo, '|'), viewer.packageId) > 0) return std::nullopt;

    PromotionList read;
    // The rate may be a number or text: 25 and "25" both give 25, and anything unreadable leaves
    // the default of 10.
    read.rate = JsonInt(list, "RATE").value_or(ParseInt(TextOf(list, "RATE")).value_or(read.rate));
    // The order must match PromotionArt, which indexes this array.
    read.artUrls = {TextOf(list, viewer.isPortrait ? "BG_IMG_URL_COL" : "BG_IMG_URL_ROW"),
                    TextOf(list, "GOTIT_IMG_URL"),
                    TextOf(list, "ICONBACK_IMG_URL"),
                    TextOf(list, "MORE_IMG_URL"),
                    TextOf(list, "START_IMG_URL"),
                    TextOf(list, "X_IMG_URL")};
    for (const json& app : JsonMember(list, "PACKAGE")) {
        const std::string packageId = TextOf(app, "AOS_PACKAGE");
        const std::string icon = TextOf(app, "IMG_URL");
        if (packageId.empty() || icon.empty() || packageId == viewer.packageId) continue;
        // Only accepted games count towards the limit, so skipped ones take no place.
        if (read.apps.size() < kMostApps && IsOpenTo(app, viewer.country))
            read.apps.push_back({packageId, icon + ".png"});
    }
    return read;
}

}  // namespace gh
