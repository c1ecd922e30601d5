// The first byte says what the rest is: a save and a cloud record, or part of a table. Whatever is read
// is then played with, and must save and load again.

#include <cstdlib>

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

// The first byte says where in a sound text the others go, so that most of it keeps its shape.
std::string Splice(std::string text, std::string_view bytes) {
    return text.insert(text.size() * static_cast<unsigned char>(bytes[0]) / 256, bytes.substr(1));
}

void FuzzSaves(PlayerInfo& player, std::string_view bytes) {
    UnpackSave(bytes);
    UnpackUserId(bytes);
    player.JsonParse(Splice(player.GetJsonSaveData(), bytes));
    player.ParseCloudSave({{"raw", std::string(bytes)},
                           {"sealed", SealCloudRecord(bytes)},
                           {"spliced", SealCloudRecord(Splice(player.CloudSaveOthers(), bytes))}});
    player.JsonParse(DocumentFrom(bytes, player));
    Play(GameManager::Instance(), player);
}

// Tables are read once by each of these two.
void ForgetTables() {
    GameManager::Instance().GetNode().Destroy();
    PlayerInfo::Instance().GetNode().Destroy();
    World::Current().Step();
}

void FuzzTable(CoreWorld& run, const std::string& path, std::string_view bytes) {
    const std::string authored = Resources().Read(path).value_or("");
    run.SetResource(path, Splice(authored, bytes));
    ForgetTables();
    try {
        Play(run.Game(), run.Player());
    } catch (const ContentError&) {
        // The one way in which a table may fail.
    }
    run.SetResource(path, authored);
    ForgetTables();
}

void Fuzz(unsigned kind, std::string_view bytes) {
    static CoreWorld run;
    const LogCapture quiet;
    run.SetServerClockConnected(true);
    run.Player().ResetAll();
    if (kind < 128)
        FuzzSaves(run.Player(), bytes);
    else
        FuzzTable(run, fmt::format("Data/{}.csv", kTables[kind % std::size(kTables)]), bytes);
}

}  // namespace
}  // namespace gh

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 1) gh::Fuzz(data[0], {reinterpret_cast<const char*>(data) + 1, size - 1});
    return 0;
}

// With a mutator of its own, the fuzzer tries long inputs from the start instead of after minutes.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t room);
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t room,
                                               unsigned) {
    return LLVMFuzzerMutate(data, size, room);
}
