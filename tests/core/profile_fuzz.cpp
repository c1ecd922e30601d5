// The profile's rules, on a save, a cloud record or a table that reads well but holds any numbers at all.
// Each change saves, which is slow, so an input tries one rule. The readers have formats_fuzz.cpp.

#include "core/save/save_document.h"
#include "engine/template/value.h"
#include "tests/core/core_world.h"
#include "tests/core/fuzz_input.h"

namespace gh {
namespace {

using Number = int SavedProfile::*;
using enum CloudRecord;

// The rules are captureless lambdas, which convert to the plain function pointer held here. The
// numbers are pointers to members, so one loop can fill whichever fields a rule depends on.
struct Rule {
    void (*play)(PlayerInfo&);
    // What it reads.
    const char* table;
    std::vector<Number> numbers;
};

const Rule kRules[] = {
    {[](PlayerInfo&) {
         GameManager& game = GameManager::Instance();
         game.LoopStageNum(), game.LoopPreviouseStageNum(), game.LoopNum(), game.LoopIndex();
     },
     "LoopStage",
     {&SavedProfile::_inGameStageNum}},
    {[](PlayerInfo& player) {
         player.AddReward({5001, 1});
     },
     "ItemBundle",
     {&SavedProfile::_gold, &SavedProfile::_boostLine, &SavedProfile::_saveVersion}},
    {[](PlayerInfo& player) {
         player.ApplyPendingBoostTime();
         player.AddReward({2100, 1});
     },
     "Item",
     {&SavedProfile::_boostLineTime, &SavedProfile::_purchaseBoostLineTime}},
    {[](PlayerInfo& player) { player.IsBlockBreakMissionStartAble(), player.IsBlockBreakRewardAble(); },
     "BlockMission",
     {&SavedProfile::_inGameStageNum, &SavedProfile::_blockBreakIndex, &SavedProfile::_blockBreakLimitTime}},
    {[](PlayerInfo& player) { player.IsGoldpassRewardAble(); },
     "GoldPass",
     {&SavedProfile::_goldPassLimitTime, &SavedProfile::_goldPassIndex, &SavedProfile::_goldpassDisplayIndex,
      &SavedProfile::_goldPassKeyCount}},
    {[](PlayerInfo& player) {
         player.IsRaceEventRewardAble();
         // The largest score is the one most likely to overflow a sum or to run past the end of a
         // list.
         player.SetMyRaceEventScore(std::numeric_limits<int>::max());
     },
     "Race",
     {&SavedProfile::_raceEventStartTime, &SavedProfile::_raceEventStartStage}},
    {[](PlayerInfo& player) { player.SetRaceEvent(), player.RefreshRaceEvent(); },
     "Race",
     {&SavedProfile::_raceEventStartStage}},
    {[](PlayerInfo& player) { player.SetSafeboxEnable(); }, "Reserve", {&SavedProfile::_safeboxScore}},
    {[](PlayerInfo& player) { player.StartTimePackage(), player.TimePackageBuSuccess(); },
     "Sale",
     {&SavedProfile::_timePackageScore}},
};

// Small ones and those at the ends of the range come as readily as any other.
int TakeNumber(FuzzInput& input) {
    // The first byte picks the form, the next the size. With a second byte of 5, form 0 gives 5,
    // form 1 gives the lowest int plus 5, and form 2 gives the highest int minus 5. Form 3 reads
    // three more bytes, highest first, and so can reach any int.
    const unsigned form = input.Byte();
    unsigned bits = input.Byte();
    if (form % 4 == 3) {
        for (int byte = 1; byte < 4; ++byte) bits = bits << 8 | input.Byte();
    }
    return static_cast<int>(form % 4 == 1 ? 0x8000'0000u + bits : form % 4 == 2 ? 0x7fff'ffffu - bits : bits);
}

SavedProfile TakeProfile(FuzzInput& input, const Rule& rule) {
    SavedProfile profile;
    for (const Number number : rule.numbers) profile.*number = TakeNumber(input);
    // The string_view makes this a comparison of text; two plain char pointers would be compared
    // by address.
    if (rule.table != std::string_view("Race")) return profile;
    // The remainder runs from 0 to kRivalSteps inclusive, so an index one past the last clear time
    // also comes up.
    RaceEventInfo racer{.Index = static_cast<int>(input.Byte() % (SavedProfile::kRivalSteps + 1))};
    racer.PlayTime = TakeNumber(input);
    racer.Point = TakeNumber(input);
    racer.ClearTime.assign(SavedProfile::kRivalSteps, TakeNumber(input));
    profile.RaceEventInfoList.assign(SavedProfile::kRacers, racer);
    return profile;
}

// With another number in one of its cells.
std::string TakeTable(FuzzInput& input, std::string table) {
    // Starts at the second line break, so the first two lines stay as they are. A count of 0 picks
    // the first cell of the third line, and each further one moves on by a comma or a line break.
    std::size_t start = table.find('\n', table.find('\n') + 1);
    for (unsigned cell = input.Byte(); cell > 0 && start != table.npos; --cell)
        start = table.find_first_of(",\n", start + 1);
    // The count ran past the last cell: the table stays whole and no number is taken from the
    // input.
    if (start == table.npos) return table;
    // In the last cell the search finds nothing and the length becomes huge, which replace() cuts
    // to what is left of the text.
    const std::size_t length = table.find_first_of(",\n", start + 1) - start - 1;
    return table.replace(start + 1, length, std::to_string(TakeNumber(input)));
}

void Fuzz(FuzzInput input) {
    // One world serves all inputs of the process, which is why the game and the player are
    // destroyed at the end of each.
    static CoreWorld run;
    const LogCapture quiet;
    run.SetServerClockConnected(true);

    const Rule& rule = input.OneOf(kRules);
    const SavedProfile profile = TakeProfile(input, rule);
    if (const unsigned source = input.Byte() % 4; source < 2) {
        run.Player().JsonParse(WriteSaveDocument(profile));
    } else {
        run.Player().ParseCloudSave(
            {{"", SealCloudRecord(WriteCloudRecord(profile, source == 2 ? Items : Others))}});
    }

    const std::string path = fmt::format("Data/{}.csv", rule.table);
    run.SetResource(path, TakeTable(input, Resources().Read(path).value()));
    // Any other exception leaves the fuzz target and ends the process, which is how the fuzzer
    // notices it.
    try {
        rule.play(run.Player());
    } catch (const ContentError&) {
        // The one way in which a table may fail.
    }
    // Tables are read once by each of these two.
    run.Game().GetNode().Destroy();
    run.Player().GetNode().Destroy();
    run.GetWorld().Step();
}

}  // namespace
}  // namespace gh

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    gh::Fuzz({data, size});
    return 0;
}
