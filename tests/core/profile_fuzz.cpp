// The first byte says what the rest is: a save and a cloud record, or part of a table. Whatever is read
// is then played with, and must save and load again.

#include <cstdlib>

#include "core/save/event_texts.h"
#include "core/save/rijndael.h"
#include "core/save/save_document.h"
#include "core/save/save_file.h"
#include "engine/template/value.h"
#include "tests/core/core_world.h"

namespace gh {
namespace {

constexpr const char* kTables[] = {"Stage",       "LoopStage",  "ItemNudge",    "QelGO",    "QelParticle",
                                   "Market",      "Attendance", "BlockMission", "GoldPass", "Race",
                                   "Race_Reward", "AiName",     "Rank",         "Item",     "ItemBundle",
                                   "Icon",        "Sale",       "Reserve"};

// Sets one member of a sound document for each five bytes, since blind changes rarely get past the parser.
std::string DocumentFrom(std::string_view bytes, PlayerInfo& player) {
    player.SetRaceEvent();
    auto document = nlohmann::json::parse(player.GetJsonSaveData());
    auto race = nlohmann::json::parse(document["race_event_data"].get<std::string>()).flatten();
    for (; bytes.size() >= 5; bytes.remove_prefix(5)) {
        const auto pick = static_cast<unsigned char>(bytes[0]);
        nlohmann::json& object = pick < 128 ? document : race;
        auto& member = *std::next(object.begin(), pick % 128 % std::ssize(object));
        if (member.is_number()) member = *Conversion::BytesToInt(bytes.substr(1));
    }
    document["race_event_data"] = race.unflatten().dump();
    return document.dump();
}

void Play(GameManager& game, PlayerInfo& player) {
    game.LoopStageNum();
    game.LoopPreviouseStageNum();
    game.LoopNum();
    game.ItemNudges();
    game.BlockInfos();
    game.ParticleInfos();
    game.GetShopDataCount();
    game.GetAttendanceData();
    game.RankRewards();
    game.GetRaceEventReward(1);

    for (const int item : {1000, 2300, 5001, 10000, 10004}) player.AddReward({item, 2'000'000'000});
    player.GetItemIcon(1);
    player.IsBlockBreakMissionStartAble();
    player.IsBlockBreakRewardAble();
    player.IsGoldpassRewardAble();
    player.IsRaceEventRewardAble();
    player.SetRaceEvent();
    player.RefreshRaceEvent();
    player.SetSafeboxEnable();
    player.StartTimePackage();
    player.TimePackageBuSuccess();

    if (!ReadSaveDocument(UnpackSave(PackSave(player.GetJsonSaveData())).value(), {})) std::abort();
}

void FuzzSaves(CoreWorld& run, std::string_view bytes) {
    UnpackSave(bytes);
    UnpackUserId(bytes);
    ReadRaceText(bytes);
    ReadGoldPassFlags(bytes);
    run.Player().JsonParse(bytes);
    run.Player().ParseCloudSave({{"raw", std::string(bytes)}, {"sealed", SealCloudRecord(bytes)}});
    run.Player().JsonParse(DocumentFrom(bytes, run.Player()));
    Play(run.Game(), run.Player());
}

// The bytes are laid into the authored table, so that most rows still have the right shape.
void FuzzTable(CoreWorld& run, const std::string& path, std::string_view bytes) {
    const std::string authored = Resources().Read(path).value_or("");
    const std::size_t at = authored.size() * static_cast<unsigned char>(bytes[0]) / 256;
    run.SetResource(path, std::string(authored).insert(at, bytes.substr(1)));
    try {
        Play(run.Game(), run.Player());
    } catch (const ContentError&) {
        // The one way in which a table may fail.
    }
    run.SetResource(path, authored);
}

void Fuzz(unsigned kind, std::string_view bytes) {
    static CoreWorld run;
    const LogCapture quiet;
    run.Game().GetNode().Destroy();
    run.Player().GetNode().Destroy();
    run.GetWorld().Step();
    run.SetServerClockConnected(true);
    if (kind < 128)
        FuzzSaves(run, bytes);
    else
        FuzzTable(run, fmt::format("Data/{}.csv", kTables[kind % std::size(kTables)]), bytes);
}

}  // namespace
}  // namespace gh

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 1) gh::Fuzz(data[0], {reinterpret_cast<const char*>(data) + 1, size - 1});
    return 0;
}
