/*
 * Maps a profile to JSON and back through one table that pairs each key with a profile field and
 * the cloud record it belongs to. The whole-document functions walk the entire table, while the
 * cloud functions pick members by record and add the write counter. In the document numbers and
 * truths stay native JSON values, but in a record they are texts like everything else. Overloads
 * of TextOf and ReadText, selected by the field's type, do the conversion, so a new field type
 * needs both. Sealing and unsealing wrap a finished record in cipher and Base64.
 */
#include "core/save/save_document.h"

#include <nlohmann/json.hpp>
#include <variant>

#include "core/save/event_texts.h"
#include "core/save/json_values.h"
#include "core/save/rijndael.h"

namespace gh {
namespace {

using Racers = std::vector<RaceEventInfo>;
using enum CloudRecord;

// One row of the table. The variant holds a pointer to a profile field, and std::visit recovers
// its type, so one loop serves all types. A row that names no record is written to the document
// alone, apart from the write counter.
struct Member {
    const char* key;
    std::variant<int SavedProfile::*, bool SavedProfile::*, std::string SavedProfile::*,
                 GoldPassFlags SavedProfile::*, Racers SavedProfile::*>
        field;
    CloudRecord record = None;
};

// Key order is the file's order. Three keys are misspelt in every existing save: leave them.
constexpr Member kMembers[] = {
    {"save_version", &SavedProfile::_saveVersion},
    {"bgm", &SavedProfile::_isBgm},
    {"effect", &SavedProfile::_isEft},
    {"language_code", &SavedProfile::_languageCode},
    {"review_visible_count", &SavedProfile::_reviewVisibleCount},
    {"purchased", &SavedProfile::_isPurchased},
    {"gold", &SavedProfile::_gold, Items},
    {"star", &SavedProfile::_star, Items},
    {"item_hammer", &SavedProfile::_itemHammer, Items},
    {"item_glove", &SavedProfile::_itemGlove, Items},
    {"item_crossline", &SavedProfile::_itemCrossLine, Items},
    {"item_color", &SavedProfile::_itemColor, Items},
    {"item_boost_line", &SavedProfile::_boostLine, Items},
    {"item_boost_bomb", &SavedProfile::_boostBomb, Items},
    {"item_boost_color", &SavedProfile::_boostColor, Items},
    {"item_boost_line_time", &SavedProfile::_boostLineTime, Items},
    {"item_boost_bomb_time", &SavedProfile::_boostBombTime, Items},
    {"item_boost_color_time", &SavedProfile::_boostColorTime, Items},
    {"item_purchase_boost_line_time", &SavedProfile::_purchaseBoostLineTime},
    {"item_purchase_boost_bomb_time", &SavedProfile::_purchaseBoostBombTime},
    {"item_purchase_boost_color_time", &SavedProfile::_purchaseBoostColorTime},
    {"block_break_count", &SavedProfile::_blockBreakMissionCount, Others},
    {"block_break_display_count", &SavedProfile::_blockBreakMissionDisplayCount},
    {"block_break_limit_time", &SavedProfile::_blockBreakLimitTime, Others},
    {"block_break_index", &SavedProfile::_blockBreakIndex, Others},
    {"goldpass_enabled", &SavedProfile::_isGoldPassEnabled, Others},
    {"goldpass_key_count", &SavedProfile::_goldPassKeyCount, Others},
    {"goldpass_display_key_count", &SavedProfile::_goldPassDisplayKeyCount},
    {"goldpass_gage_display_key_count", &SavedProfile::_goldPassGageDisplayKeyCount},
    {"goldpass_limit_time", &SavedProfile::_goldPassLimitTime, Others},
    {"goldpass_index", &SavedProfile::_goldPassIndex, Others},
    {"goldpass_display_index", &SavedProfile::_goldpassDisplayIndex},
    {"goldpas_gage_display_index", &SavedProfile::_goldpassGageDisplayIndex},
    {"key_goldpass_free_reward", &SavedProfile::_goldPassFreeRewardReceived, Others},
    {"key_goldpass_spec_reward", &SavedProfile::_goldPassSpecRewardReceived, Others},
    {"race_event_data", &SavedProfile::RaceEventInfoList, Others},
    {"race_event_start_stage", &SavedProfile::_raceEventStartStage, Others},
    {"race_event_start_time", &SavedProfile::_raceEventStartTime, Others},
    {"race_event_limit_time", &SavedProfile::_raceEventLimitTime, Others},
    {"safebox_score", &SavedProfile::_safeboxScore, Others},
    {"safebox_limit_time", &SavedProfile::_safeboxLimitTime, Others},
    {"safebox_startable_time", &SavedProfile::_safeboxStartAbleTime, Others},
    {"safebox_gold", &SavedProfile::_safeboxGold, Others},
    {"timepackage_score", &SavedProfile::_timePackageScore, Others},
    {"timepackage_limit_time", &SavedProfile::_timePackageLimitTime, Others},
    {"timepackage_start_able_time", &SavedProfile::_timePackageStartAbleTime, Others},
    {"cheeruppackage_purchased", &SavedProfile::_isCheerUpPackagePurchased, Others},
    {"cheeruppackage_started", &SavedProfile::_isCheerUpPackageStarted, Others},
    {"housing_room_open_index", &SavedProfile::_housingOpenRoomIndex, Housing},
    {"housing_scenario_open_index", &SavedProfile::_housingOpenScenarioIndex, Housing},
    {"housung_room_index", &SavedProfile::_housingRoomIndex, Housing},
    {"housing_data", &SavedProfile::_housingData, Housing},
    {"attendance_day", &SavedProfile::_attendanceDay, Others},
    {"attendance_index", &SavedProfile::_attendanceIndex, Others},
    {"weeklry_rank_score", &SavedProfile::_weeklyRankScore, Others},
    {"weekly_rank_version", &SavedProfile::_weeklyRankVersion, Others},
    {"weekly_rank_reset", &SavedProfile::_isRankReset, Others},
    {"ingame_stage_num", &SavedProfile::_inGameStageNum, Others},
    {"ingame_win_streak_num", &SavedProfile::_inGameWinStreakNum, Others},
    {"ingame_tutorial", &SavedProfile::_lastTutorial},
    {"stone_tutorial", &SavedProfile::_isStoneTutorial},
    {"refrigerator_tutorial", &SavedProfile::_isRefrigeratorTutorial},
    {"firebase_stage_activity_number", &SavedProfile::_stageActivityNumber},
    {"firebase_start_stage_1", &SavedProfile::_startStage1},
    {"firebase_title_loading", &SavedProfile::_titleLoading},
    {"firebase_clear_stage", &SavedProfile::_clearStage},
    {"firebase_playcount", &SavedProfile::_playCount},
    {"interstitial_ad_count", &SavedProfile::_interstitialAdCount},
    {"adjust_last_play_day", &SavedProfile::_lastPlayDay},
    {"adjust_play_day_count", &SavedProfile::_playDayCount},
    {"adjust_is_day_3", &SavedProfile::_isDay3Play},
    {"adjust_is_day_7", &SavedProfile::_isDay7Play},
    {"notification_line", &SavedProfile::_boostLineNotificationTime},
    {"notification_bomb", &SavedProfile::_boostBombNotificationTime},
    {"notification_color", &SavedProfile::_boostColorNotificationTime},
    {"notification_block_break", &SavedProfile::_blockBreakMissionNotificationTime},
    {"notification_race", &SavedProfile::_raceEventNotificationTime},
    {"notification_set", &SavedProfile::_isPushNotification},
    {"notification_night_time", &SavedProfile::_isNightTimePushNotification},
};
// Every cloud record begins with it.
constexpr const Member& kWriteCounter = kMembers[0];

// Lists are texts, in the document and in the records alike.
std::string TextOf(const std::string& text) {
    return text;
}
std::string TextOf(const GoldPassFlags& flags) {
    return WriteGoldPassFlags(flags);
}
std::string TextOf(const Racers& racers) {
    return WriteRaceText(racers);
}

// A record holds numbers and truths as texts too.
std::string TextOf(int value) {
    return Int2cloud(value);
}
std::string TextOf(bool value) {
    return Bool2Cloud(value);
}

// The reverse. An empty list, and a number that does not decode, change nothing.
void ReadText(const std::string& text, std::string& field) {
    field = text;
}

void ReadText(const std::string& text, GoldPassFlags& field) {
    if (!text.empty()) field = ReadGoldPassFlags(text);
}

void ReadText(const std::string& text, Racers& field) {
    if (!text.empty()) field = ReadRaceText(text);
}

void ReadText(const std::string& text, int& field) {
    // value_or puts the old number back when the text does not decode.
    field = Cloud2Int(text).value_or(field);
}

void ReadText(const std::string& text, bool& field) {
    // There is no undecodable truth: whatever is not "1" overwrites the field with false.
    field = Cloud2Bool(text);
}

// False when the member is there but is no text.
template <class T>
bool ReadTextMember(const nlohmann::json& root, const char* key, T& field) {
    std::string text;
    // ReadMember also succeeds when the key is absent, and then leaves the text empty.
    if (!ReadMember(root, key, text)) return false;
    // Without this test an absent key would look like an empty text, which would blank a string
    // and turn a truth to false.
    if (root.contains(key)) ReadText(text, field);
    return true;
}

template <class T>
nlohmann::ordered_json DocumentValue(const T& field) {
    // Arithmetic here means int and bool. A gold of 5 is the number 5 in the document, but
    // "BQAAAA==" in a cloud record.
    if constexpr (std::is_arithmetic_v<T>)
        return field;
    else
        return TextOf(field);
}

template <class T>
bool ReadDocumentMember(const nlohmann::json& root, const char* key, T& field) {
    // Must split the types exactly as DocumentValue does, or a document just written would fail to
    // read for its type.
    if constexpr (std::is_arithmetic_v<T>) {
        return ReadMember(root, key, field);
    } else {
        return ReadTextMember(root, key, field);
    }
}

}  // namespace

std::string WriteSaveDocument(const SavedProfile& profile) {
    nlohmann::ordered_json root;
    for (const Member& member : kMembers) {
        // ordered_json keeps the order of insertion, so the keys come out in the order of the
        // table.
        root[member.key] =
            std::visit([&](auto field) { return DocumentValue(profile.*field); }, member.field);
    }
    return WriteJson(root);
}

// The profile is taken by value: when a member fails halfway, the partly filled copy is dropped
// and the caller's own stays untouched.
std::optional<SavedProfile> ReadSaveDocument(std::string_view json, SavedProfile profile) {
    const nlohmann::json root = ParseJson(json);
    if (!root.is_object()) return std::nullopt;
    // Both resets must come before the loop, because an absent key leaves its field alone. Without
    // them the counter and the races of the passed profile would live on under a document that has
    // none.
    profile._saveVersion = 0;
    profile.RaceEventInfoList.clear();
    for (const Member& member : kMembers) {
        const auto read = [&](auto field) { return ReadDocumentMember(root, member.key, profile.*field); };
        // The first member of a wrong type ends the reading; absent ones count as read.
        if (!std::visit(read, member.field)) return std::nullopt;
    }
    return profile;
}

std::string WriteCloudRecord(const SavedProfile& profile, CloudRecord record) {
    nlohmann::ordered_json root;
    for (const Member& member : kMembers) {
        // The write counter belongs to no record in the table, so it is recognised by its address.
        // That works because the loop takes references to the table's own rows, not copies.
        if (member.record != record && &member != &kWriteCounter) continue;
        // TextOf is called directly, not through DocumentValue, so that numbers and truths become
        // texts too.
        root[member.key] = std::visit([&](auto field) { return TextOf(profile.*field); }, member.field);
    }
    return WriteJson(root);
}

// The caller need not say which record it has: the members of all three are looked up, and those
// that this one lacks keep the profile's values. To merge several records, pass the result of one
// call into the next; the counter is then that of the last.
std::optional<SavedProfile> ReadCloudRecord(std::string_view json, SavedProfile profile) {
    const nlohmann::json root = ParseJson(json);
    if (!root.is_object()) return std::nullopt;
    // Only the counter is reset. The race list is kept, since a record of items or housing carries
    // no race key and clearing it here would lose the races.
    profile._saveVersion = 0;
    for (const Member& member : kMembers) {
        if (member.record == None && &member != &kWriteCounter) continue;
        // The result is dropped on purpose of the loop: a member that is no text is passed over
        // and the others are still read, whereas ReadSaveDocument gives up.
        std::visit([&](auto field) { ReadTextMember(root, member.key, profile.*field); }, member.field);
    }
    return profile;
}

std::string Int2cloud(int value) {
    // 5 becomes the bytes 05 00 00 00 and then "BQAAAA==".
    return Conversion::BytesToString(Conversion::IntToBytes(value));
}

std::string Bool2Cloud(bool value) {
    return value ? "1" : "0";
}

std::optional<int> Cloud2Int(std::string_view stored) {
    // Bad Base64 is turned into an empty string, which has fewer than four bytes, so both kinds of
    // failure end as none. Bytes after the fourth are ignored.
    return Conversion::BytesToInt(Conversion::StringToBytes(stored).value_or(""));
}

bool Cloud2Bool(std::string_view stored) {
    return stored == "1";
}

// The JSON must not be empty: Encryption then gives none, and value() throws
// std::bad_optional_access. A record from WriteCloudRecord holds at least the counter.
std::string SealCloudRecord(std::string_view json) {
    return Conversion::BytesToString(Rijndael::Encryption(json).value());
}

std::optional<std::string> UnsealCloudRecord(std::string_view value) {
    // Bad Base64 becomes an empty string, which Decryption answers with none.
    return Rijndael::Decryption(Conversion::StringToBytes(value).value_or(""));
}

}  // namespace gh
