// The readers of saves, cloud records, tables, tuning and texts, each by itself. What a save gives must
// write and read back the same, and content may fail only with a ContentError.

#include "core/save/event_texts.h"
#include "core/save/rijndael.h"
#include "core/save/save_document.h"
#include "core/save/save_file.h"
#include "core/texts/xml_localization.h"
#include "engine/template/value.h"
#include "tests/core/core_world.h"
#include "tests/core/fuzz_input.h"

namespace gh {
namespace {

void FuzzEnvelopes(FuzzInput input) {
    // The splice can leave an empty text, as when the rest is empty and both braces are replaced.
    // The space keeps the document from being empty.
    const std::string document = input.SplicedInto("{}") + " ";
    // Whatever follows the packed save must be ignored.
    Require(UnpackSave(PackSave(document) + "trailing") == document);
    Require(UnsealCloudRecord(SealCloudRecord(document)) == document);
    UnpackSave(input.Rest());
    // Each call splices with a copy of the input, because Byte() uses up what it reads. The copies
    // all start from the same bytes, so one input tries the same damage on all three formats. The
    // results are dropped: damaged data may be refused, but must not crash.
    UnpackSave(FuzzInput(input).SplicedInto(PackSave("{}")));
    UnpackUserId(FuzzInput(input).SplicedInto(PackUserId("guest")));
    UnsealCloudRecord(FuzzInput(input).SplicedInto(SealCloudRecord("{}")));
}

// One member of each type.
void FuzzDocument(FuzzInput input) {
    const std::optional<SavedProfile> read = ReadSaveDocument(
        input.SplicedInto(R"({"save_version":1,"bgm":true,"gold":-20,"housing_data":"[[1]]",)"
                          R"("key_goldpass_free_reward":"1|0|1","race_event_data":"[]"})"),
        {});
    // A refused document gives an empty optional and leaves nothing to compare. One that was read,
    // however oddly, must come back equal after being written.
    if (read) Require(ReadSaveDocument(WriteSaveDocument(*read), {}) == read);
}

void FuzzRecord(FuzzInput input) {
    const std::optional<SavedProfile> read = ReadCloudRecord(
        input.SplicedInto(R"({"save_version":"AQAAAA==","goldpass_enabled":"1","gold":"/////w==",)"
                          R"("housing_data":"[[1]]","key_goldpass_spec_reward":"1|0|1"})"),
        {});
    // Only the Items record is written, so the second read is given the profile itself where the
    // first had an empty one.
    if (read) Require(ReadCloudRecord(WriteCloudRecord(*read, CloudRecord::Items), *read) == read);
}

// The reader returns a list and no optional, so the round trip is required even of a damaged text.
// The sound text has all racers with all their steps, and is built once.
void FuzzRace(FuzzInput input) {
    static const std::string kRace = WriteRaceText(std::vector(
        SavedProfile::kRacers, RaceEventInfo{.ClearTime = std::vector(SavedProfile::kRivalSteps, 9)}));
    const std::vector<RaceEventInfo> read = ReadRaceText(input.SplicedInto(kRace));
    Require(ReadRaceText(WriteRaceText(read)) == read);
}

// One world serves all inputs. A resource written for one input stays until the same path is
// written again.
CoreWorld& Run() {
    static CoreWorld run;
    return run;
}

struct Asset {
    const char* path;
    void (*read)();
};
// Each function makes its reader parse the file beside it. DesignTables() is a new object at each
// call, so no table held by an earlier one is used again.
const Asset kAssets[] = {
    {"Data/Stage.csv", [] { DesignTables().StageInfos(); }},
    {"Data/LoopStage.csv", [] { DesignTables().LoopStageInfos(); }},
    {"Data/ItemNudge.csv", [] { DesignTables().ItemNudges(); }},
    {"Data/QelGO.csv", [] { DesignTables().BlockInfos(); }},
    {"Data/QelParticle.csv", [] { DesignTables().ParticleInfos(); }},
    {"Data/Market.csv", [] { DesignTables().GetShopDataCount(); }},
    {"Data/Attendance.csv", [] { DesignTables().GetAttendanceData(); }},
    {"Data/BlockMission.csv", [] { DesignTables().GetBlockBreakMissionData(1); }},
    {"Data/GoldPass.csv", [] { DesignTables().GetGoldPassData(1); }},
    {"Data/Race.csv", [] { DesignTables().RaceEventDataCount(); }},
    {"Data/Race_Reward.csv", [] { DesignTables().GetRaceEventReward(1); }},
    {"Data/AiName.csv", [] { DesignTables::GetAiName(); }},
    {"Data/Rank.csv", [] { DesignTables().RankRewards(); }},
    {"Data/Item.csv", [] { ItemCatalogue().GetItemType(1000); }},
    {"Data/ItemBundle.csv", [] { ItemCatalogue().GetItemListInBundle(5001); }},
    {"Data/Icon.csv", [] { ItemCatalogue().GetItemIcon(1); }},
    {"Data/Sale.csv", [] { ReadTimePackageTable(); }},
    {"Data/Reserve.csv", [] { ReadSafeboxTable(); }},
    {"Data/GameSettings.json", [] { GameSettings::Load(); }},
    {"Data/LevelDesignSetting.json", [] { LevelDesignSetting::Load(); }},
};

// A table's first rows are as good as all of them, and far quicker.
std::string SampleOf(std::string_view path) {
    constexpr int kLines = 5;
    // This is separate from the world's resources, whose overriding folder holds the damaged
    // copies of earlier inputs. The sample must come from the baked file.
    static const Resources kBaked;
    const std::string text = kBaked.Read(path).value();
    // JSON cut after a few lines would never parse, so it is taken whole.
    if (!path.ends_with(".csv")) return text;
    std::size_t end = 0;
    // After the fifth line break `end` is its place, and the text is cut just before it. In a
    // shorter file `end` becomes npos, and substr returns everything.
    for (int line = 0; line < kLines && end != text.npos; ++line) end = text.find('\n', end + 1);
    return text.substr(0, end);
}

void FuzzAsset(FuzzInput input) {
    const Asset& asset = input.OneOf(kAssets);
    Run().SetResource(asset.path, input.SplicedInto(SampleOf(asset.path)));
    asset.read();
}

void FuzzSpreadsheet(FuzzInput input) {
    // The sheet has what a reader can trip over: an empty row, an empty cell, markup inside a
    // text, and an ss:Index of 3 that skips the second column.
    Run().SetResource("Localization.xml", input.SplicedInto(R"(<Workbook><ss:Worksheet><Table>
<Row><Cell><Data>ID</Data></Cell><Cell><Data>ko</Data></Cell><Cell><Data>en</Data></Cell></Row><Row/>
<Row><Cell><Data>1</Data></Cell><Cell ss:Index="3"><Data>{0}\n<B>&amp;{1}</B></Data></Cell></Row>
<Row><Cell ss:Index="1"><Data>2</Data></Cell><Cell/><Cell><Data>a</Data></Cell></Row>
</Table></ss:Worksheet></Workbook>)"));
    XmlLocalization::Instance().ParseTextAsset();
    // Text 1 has places for two arguments and gets one, which is made of arbitrary bytes.
    for (const int id : {1, 2}) ToLower(XmlLocalization::Format(id, input.Rest()));
}

constexpr void (*kReaders[])(FuzzInput) = {FuzzEnvelopes, FuzzDocument, FuzzRecord,
                                           FuzzRace,      FuzzAsset,    FuzzSpreadsheet};

}  // namespace
}  // namespace gh

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    gh::FuzzInput input(data, size);
    const gh::LogCapture quiet;
    // The first byte picks the reader. With 4 it is FuzzAsset, which takes the next byte for the
    // asset and three more for the place and length of the splice; what remains is spliced in.
    const auto fuzz = input.OneOf(gh::kReaders);
    // Any other exception leaves the function and is reported as a crash.
    try {
        fuzz(input);
    } catch (const gh::ContentError&) {
    }
    return 0;
}
