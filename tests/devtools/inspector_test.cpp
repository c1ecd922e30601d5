/*
 * Covers the inspector that shows a cloud record as editable rows and packs it again. The first
 * tests call the row functions directly: ReadRows turns a record's JSON into texts, and WriteRows
 * merges texts into a JSON record, each yielding nothing on bad input. The Inspector tests then
 * work the scene itself, pasting a sealed record, editing fields and taking the result from a
 * recorded clipboard.
 */
#include <nlohmann/json.hpp>

#include "core/save/save_document.h"
#include "devtools/inspector/record_rows.h"
#include "platform/desktop/system/desktop.h"
#include "tests/devtools/developer_game.h"

namespace gh {
namespace {

using enum ParsingState;
using Texts = std::vector<std::string>;

TEST(RecordRows, CoverWhatTheGameUploadsAndGiveItBackUnchanged) {
    SavedProfile profile;
    profile._isCheerUpPackagePurchased = profile._isGoldPassEnabled = true;
    profile._housingData = R"([[{"I":1194,"T":2,"S":true}]])";
    // The number counts the members that have no row; two in the others record have none.
    const std::tuple<ParsingState, CloudRecord, int> records[] = {
        {Item, CloudRecord::Items, 0}, {Housing, CloudRecord::Housing, 0}, {Others, CloudRecord::Others, 2}};
    for (const auto& [state, record, withoutRow] : records) {
        const std::string json = WriteCloudRecord(profile, record);
        const nlohmann::json members = nlohmann::json::parse(json);
        for (const RecordRow& row : RowsOf(state)) EXPECT_TRUE(members.contains(row.key)) << row.key;
        EXPECT_EQ(members.size(), RowsOf(state).size() + withoutRow);
        // The old record is passed along so that members without a row survive, which keeps the
        // round trip exact.
        EXPECT_EQ(WriteRows(state, ReadRows(state, json).value(), json), json);
    }
}

TEST(RecordRows, KeepAMissingKeyAbsentUntilItsRowIsFilled) {
    const std::string json = R"({"save_version":"6AMAAA==","goldpass_enabled":"0"})";
    Texts texts = ReadRows(Others, json).value();
    // The stored save_version reads as 1000, keys that are absent read as empty, and the stored
    // "0" of a flag reads as "False".
    EXPECT_THAT(Texts(texts.begin(), texts.begin() + 5), testing::ElementsAre("1000", "", "", "", "False"));
    EXPECT_EQ(WriteRows(Others, texts, json), json);

    // Row 1 is block_break_count, which was absent and is now added at the end. Row 4 is the flag,
    // whose case does not matter.
    texts[1] = "-1";
    texts[4] = "tRUE";
    EXPECT_EQ(WriteRows(Others, texts, json),
              R"({"save_version":"6AMAAA==","goldpass_enabled":"1","block_break_count":"/////w=="})");
    // A flag is typed as a word; its stored form "1" is refused.
    texts[4] = "1";
    EXPECT_FALSE(WriteRows(Others, texts, json));
}

TEST(RecordRows, RefuseWhatDoesNotParse) {
    // In turn: nothing, no object, a bare number where text is expected, text too short for a
    // number, and text that is not base64.
    for (const char* json : {"", "[]", R"({"gold":5})", R"({"gold":"AA=="})", R"({"gold":"?"})"}) {
        EXPECT_FALSE(ReadRows(Item, json)) << json;
    }
    // With no record to merge into, the text row may be empty, but a number's row must hold a
    // whole number.
    EXPECT_TRUE(WriteRows(Housing, Texts{"1", "2", "3", "4", ""}, ""));
    EXPECT_FALSE(WriteRows(Housing, Texts{"1", "2", "", "4", ""}, ""));
    EXPECT_FALSE(WriteRows(Housing, Texts{"1", "2", "3.5", "4", ""}, ""));
}

class Inspector : public DeveloperGame {
protected:
    void Open() {
        OpenPanel();
        game->Click("OnClickInspector");
        game->UntilScene("DataParsingScene");
        game->Step(2);
    }
    void Decode(std::string_view record) {
        game->Click("OnClickClear");
        EXPECT_EQ(Field("Input").GetText(), "");
        Fill("Input", record);
        game->Click("BytoToText");
    }
    // Reads back through the copy button, so when encoding fails the result is whatever was there
    // before.
    std::string Encode() {
        game->Click("TextToByte");
        game->Click("OnClickCopy");
        return RecordingDesktop::Instance().clipboard;
    }
};

// Keeps the last upload.
struct RecordingCloud final : CloudStorage {
    bool IsSignedIn() const override { return true; }
    // The callback is not called, so the upload does not report an end.
    void UpdateUserData(CloudRecords uploaded, std::function<void(bool)>) override { records = uploaded; }
    CloudRecords records;
};

TEST_F(Inspector, AnUploadedRecordIsEditedAndMergedBackWithItsPackageStillBought) {
    GoHome();
    Player().SetIsCheerUpPackagePurchased(true);
    auto& cloud = World::Current().Provide<CloudStorage>(std::make_unique<RecordingCloud>());
    Player().CloudSave(false, false, false, true);
    Open();
    game->Click("OnClickOthers");
    Decode(cloud.records.at("others"));
    EXPECT_EQ(Field("ingame_stage_num").GetText(), "3");
    EXPECT_EQ(Field("goldpass_enabled").GetText(), "False");

    Fill("save_version", "1000000");
    Fill("goldpass_key_count", "77");
    // Cleared after the upload, so that a true flag at the end can come only from the merged
    // record.
    Player().SetIsCheerUpPackagePurchased(false);
    Player().ParseCloudSave({{"others", Encode()}});
    EXPECT_EQ(Player().GoldPassKeyCount(), 77);
    EXPECT_TRUE(Player().IsCheerUpPackagePurchased());

    game->Click("OnClickBack");
    game->UntilScene("MainScene");
}

TEST_F(Inspector, WhatDoesNotParseLeavesTheFieldsAsTheyWere) {
    allowsErrors = IsDeveloperBuild();
    GoHome(R"({"gold": 1000})");
    const std::string record = SealCloudRecord(Player().CloudSaveItems());
    Open();
    Decode(record);
    // No kind of record has been chosen yet, so decoding and encoding give nothing.
    EXPECT_EQ(Encode(), "");

    game->Click("OnClickItem");
    EXPECT_EQ(Field("gold").GetText(), "");
    Decode(record);
    // Text that is no record, a record cut short, and a properly sealed record whose content is an
    // array rather than an object.
    for (const std::string& text : {std::string("no record"), record.substr(0, 24), SealCloudRecord("[]")}) {
        Decode(text);
        EXPECT_EQ(Field("gold").GetText(), "1000");
    }
    EXPECT_EQ(Encode(), record);
    // A field that does not parse stops the encoding, and the copy still gives the earlier record.
    Fill("gold", "plenty");
    EXPECT_EQ(Encode(), record);
}

}  // namespace
}  // namespace gh
