/*
 * Translates between a record's JSON and a list of texts, one for each entry of a fixed key table.
 * The table's order is the contract: ReadRows returns the texts in it and WriteRows expects them
 * in it. Shown turns a stored value into its row's text and Stored turns it back. The first value
 * that does not convert gives up the whole record.
 */
#include "devtools/inspector/record_rows.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "core/save/json_values.h"
#include "core/save/save_document.h"
#include "engine/base/numbers.h"

namespace gh {
namespace {

using enum RecordRow::Kind;
using Json = nlohmann::ordered_json;

// An entry without a kind is an integer. Keys are matched letter for letter with the stored
// members, so after a change of spelling the old member is no longer read, and a filled row adds a
// second one beside it.
constexpr RecordRow kItems[] = {
    {"save_version"},
    {"gold"},
    {"star"},
    {"item_hammer"},
    {"item_glove"},
    {"item_crossline"},
    {"item_color"},
    {"item_boost_line"},
    {"item_boost_bomb"},
    {"item_boost_color"},
    {"item_boost_line_time"},
    {"item_boost_bomb_time"},
    {"item_boost_color_time"},
};
constexpr RecordRow kHousing[] = {
    {"save_version"},       {"housing_room_open_index"}, {"housing_scenario_open_index"},
    {"housung_room_index"}, {"housing_data", Text},
};
constexpr RecordRow kOthers[] = {
    {"save_version"},
    {"block_break_count"},
    {"block_break_limit_time"},
    {"block_break_index"},
    {"goldpass_enabled", Flag},
    {"goldpass_key_count"},
    {"goldpass_limit_time"},
    {"goldpass_index"},
    {"key_goldpass_free_reward", Text},
    {"key_goldpass_spec_reward", Text},
    {"race_event_data", Text},
    {"race_event_start_stage"},
    {"race_event_start_time"},
    {"race_event_limit_time"},
    {"safebox_score"},
    {"safebox_limit_time"},
    {"safebox_startable_time"},
    {"safebox_gold"},
    {"timepackage_score"},
    {"timepackage_limit_time"},
    {"timepackage_start_able_time"},
    {"attendance_day"},
    {"attendance_index"},
    {"weeklry_rank_score"},
    {"weekly_rank_version"},
    {"weekly_rank_reset", Flag},
    {"ingame_stage_num"},
    {"ingame_win_streak_num"},
};

// Surrounding space and case do not matter, so " TRUE " is true, while "1" and an empty text are
// neither word and give none.
std::optional<bool> ParseFlag(std::string_view text) {
    std::string word(Trim(text));
    // The parameter is unsigned because std::tolower is undefined for the negative values that a
    // plain char may hold outside ASCII.
    std::ranges::transform(word, word.begin(), [](unsigned char c) { return std::tolower(c); });
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

// An integer goes through int and back, so the row shows its plain decimal form however it was
// stored.
std::optional<std::string> Shown(RecordRow::Kind kind, const std::string& stored) {
    if (kind == Text) return stored;
    if (kind == Flag) return Cloud2Bool(stored) ? "True" : "False";
    const std::optional<int> number = Cloud2Int(stored);
    return number ? std::optional(std::to_string(*number)) : std::nullopt;
}

// Text passes unchanged, even when empty. The other kinds are parsed first, so that a typing error
// cannot reach the record.
std::optional<std::string> Stored(RecordRow::Kind kind, const std::string& shown) {
    if (kind == Text) return shown;
    if (kind == Flag) {
        const std::optional<bool> flag = ParseFlag(shown);
        return flag ? std::optional(Bool2Cloud(*flag)) : std::nullopt;
    }
    const std::optional<int> number = ParseInt(shown);
    return number ? std::optional(Int2cloud(*number)) : std::nullopt;
}

}  // namespace

std::span<const RecordRow> RowsOf(ParsingState record) {
    switch (record) {
        case ParsingState::Item: return kItems;
        case ParsingState::Housing: return kHousing;
        case ParsingState::Others: return kOthers;
        case ParsingState::None: break;
    }
    return {};
}

std::optional<std::vector<std::string>> ReadRows(ParsingState record, std::string_view json) {
    const nlohmann::json root = ParseJson(json);
    if (!root.is_object()) return std::nullopt;

    std::vector<std::string> texts;
    for (const RecordRow& row : RowsOf(record)) {
        std::string stored;
        if (!ReadMember(root, row.key, stored)) return std::nullopt;
        // An absent key skips the conversion, because a flag would otherwise show a "True" or
        // "False" that the record never held.
        const std::optional<std::string> shown = root.contains(row.key) ? Shown(row.kind, stored) : "";
        if (!shown) return std::nullopt;
        texts.push_back(*shown);
    }
    return texts;
}

std::optional<std::string> WriteRows(ParsingState record, std::span<const std::string> texts,
                                     std::string_view json) {
    const std::span<const RecordRow> rows = RowsOf(record);
    // The ordered type keeps the members in the order in which they were parsed. Without
    // exceptions a malformed text gives a discarded value, which the object check then refuses.
    Json root = json.empty() ? Json::object() : Json::parse(json, nullptr, /*allow_exceptions=*/false);
    if (!root.is_object() || texts.size() != rows.size()) return std::nullopt;

    for (std::size_t i = 0; i < rows.size(); ++i) {
        // If the record lacks race_event_data and its row is empty, the key stays absent. If the
        // record has the key, the same empty row stores an empty text.
        if (!json.empty() && texts[i].empty() && !root.contains(rows[i].key)) continue;
        const std::optional<std::string> stored = Stored(rows[i].kind, texts[i]);
        if (!stored) return std::nullopt;
        // Integers and flags are stored as JSON strings too. `root` is a local copy, so giving up
        // halfway changes nothing for the caller.
        root[rows[i].key] = *stored;
    }
    return WriteJson(root);
}

}  // namespace gh
