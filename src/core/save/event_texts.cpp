/*
 * Converts the gold pass flags and the list of racers to text and back. Writing takes the values
 * as they are, while reading checks them, since Advance later uses a rival's Index and ClearTime
 * to make its steps. A racer that fails the check empties the whole race.
 */
#include "core/save/event_texts.h"

#include <nlohmann/json.hpp>

#include "core/save/json_values.h"
#include "engine/base/numbers.h"

namespace gh {
namespace {

// Reading and writing share this one list of keys, so they cannot drift apart. Racer is deduced as
// const when writing.
template <class Racer, class Visit>
void ForEachMember(Racer& racer, Visit visit) {
    visit("Id", racer.Id);
    visit("Name", racer.Name);
    visit("Index", racer.Index);
    visit("IsGoldPass", racer.IsGoldPass);
    visit("PlayTime", racer.PlayTime);
    visit("Point", racer.Point);
    visit("Rank", racer.Rank);
    visit("ClearTime", racer.ClearTime);
}

bool IsSoundRival(const RaceEventInfo& rival) {
    // An Index equal to kRivalSteps is allowed, as it marks a rival who is done.
    return rival.Index >= 0 && rival.Index <= SavedProfile::kRivalSteps &&
           rival.ClearTime.size() >= SavedProfile::kRivalSteps;
}

}  // namespace

std::string WriteGoldPassFlags(const GoldPassFlags& flags) {
    std::string text;
    for (const bool isClaimed : flags) text += isClaimed ? "1|" : "0|";
    // Drops the last separator; the array has 31 entries, so the text is not empty.
    text.pop_back();
    return text;
}

GoldPassFlags ReadGoldPassFlags(std::string_view text) {
    const std::vector<std::string_view> parts = Split(text, '|');
    GoldPassFlags flags{};
    for (std::size_t i = 0; i < std::min(flags.size(), parts.size()); ++i) flags[i] = ParseInt(parts[i]) == 1;
    return flags;
}

std::string WriteRaceText(const std::vector<RaceEventInfo>& racers) {
    auto list = nlohmann::ordered_json::array();
    for (const RaceEventInfo& racer : racers) {
        nlohmann::ordered_json& object = list.emplace_back();
        ForEachMember(racer, [&](const char* key, const auto& field) { object[key] = field; });
    }
    return WriteJson(list);
}

std::vector<RaceEventInfo> ReadRaceText(std::string_view json) {
    const nlohmann::json list = ParseJson(json);
    if (!list.is_array() || list.size() != SavedProfile::kRacers) return {};
    std::vector<RaceEventInfo> racers;
    for (const nlohmann::json& object : list) {
        bool isRead = object.is_object();
        ForEachMember(racers.emplace_back(), [&](const char* key, auto& field) {
            // After the first failure nothing more is read, and a value that is no object never
            // reaches ReadMember.
            isRead = isRead && ReadMember(object, key, field);
        });
        // The first racer is the player, who has no step times to check.
        if (!isRead || (racers.size() > 1 && !IsSoundRival(racers.back()))) return {};
    }
    return racers;
}

}  // namespace gh
