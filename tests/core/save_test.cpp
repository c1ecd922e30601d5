/*
 * Checks that the player's progress survives restarts, damaged files, failed system calls, kills
 * and merges with the cloud. A setter changes the profile and queues a save, a writer puts the
 * packed document on disk, and Load or a cloud record brings values back through a version counter
 * that turns older data away. Because writing may lag behind the setter, tests flush before they
 * look at a file. Many of them compare bytes on disk and not the player's state, since the two may
 * differ after a failure. Limits and failing calls act only within their scope, so a flush has to
 * happen inside it.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <thread>

#include "core/save/rijndael.h"
#include "core/save/save_document.h"
#include "core/save/save_file.h"
#include "core/texts/xml_localization.h"
#include "core/ui/screens/ui_manager.h"
#include "engine/audio/audio_player.h"
#include "platform/device/save_writer.h"
#include "tests/core/core_world.h"
#include "tests/core/failing_calls.h"

namespace gh {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// A failed ASSERT leaves this helper alone; the calling test is marked as failed but runs on.
void WriteFile(const fs::path& file, std::string_view bytes) {
    ASSERT_TRUE(ReplaceFile(file, bytes, Durability::Process));
}

struct Saves : testing::Test, CoreWorld {
    using CoreWorld::CoreWorld;
    static fs::path GuestFile() { return PlayerInfo::GetSavePath("guest"); }
    // Flushes first, or a save still waiting to be written would be missed and the old bytes
    // returned. The placeholder tells an absent file from an empty one.
    static std::string Bytes(const fs::path& file) {
        PlayerInfo::FlushSave();
        return ReadWholeFile(file).value_or("(missing)");
    }
    // Decodes the file itself, so it shows what a restart would find and not what the player holds
    // in memory. A file that cannot be read makes value() throw and fails the test.
    static int GoldIn(const fs::path& file) {
        return ReadSaveDocument(UnpackSave(Bytes(file)).value(), {}).value()._gold;
    }
    // Loads for whichever user the restarted game finds on record. Load answers 0 for a save
    // applied, 1 where there is none, and -1 for one that cannot be read.
    int RestartAndLoad() {
        Restart();
        return Player().Load(Player().UserId());
    }
};

// Like a full disk: no file of this process can grow past `bytes`.
class FileSizeLimit {
public:
    // The signal must be ignored before the limit is set: by default it kills the process, whereas
    // an ignored one lets the write fail with an error. Only the soft limit is lowered, so the
    // destructor may raise it again without special rights.
    explicit FileSizeLimit(rlim_t bytes) : _handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_before);
        const rlimit limit{bytes, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        // The limit goes first, so that no write can meet the old handler while files are still
        // capped.
        setrlimit(RLIMIT_FSIZE, &_before);
        std::signal(SIGXFSZ, _handler);
    }

private:
    void (*_handler)(int);
    rlimit _before{};
};

TEST_F(Saves, BeginWithTheFirstChangeAndThenFollowEverySetter) {
    // Setting the gold it already has is no change, so no file appears and Load answers 1. After
    // the first real change even a repeated value is saved: the two SetStar calls bring the
    // counter to 2.
    Player().SetGold(Player().Gold());
    EXPECT_EQ(Player().Load("guest"), 1);
    Player().SetStar(3);
    Player().SetStar(3);
    EXPECT_EQ(Player().saveVersion(), 2);
    EXPECT_FALSE(fs::exists(DataFolder() / "player.dat"));
}

TEST_F(Saves, EveryMemberOutlastsARestartAndTrailingBytes) {
    Player().SetRaceEvent();
    auto document = nlohmann::ordered_json::parse(Player().GetJsonSaveData());
    // Pins the number of members, so that adding or losing one in the document is noticed here.
    ASSERT_EQ(document.size(), 79u);
    // Numbers all become different, so two swapped members show, and the flags are turned from
    // what they were.
    int number = 100;
    for (auto& value : document) {
        if (value.is_number()) value = ++number;
        if (value.is_boolean()) value = !value.get<bool>();
    }
    // This one needs a real language, not a running number, as loading applies it. The housing
    // text has quotes and a non-ASCII letter to test escaping.
    document["language_code"] = 5;
    document["housing_data"] = R"([["ü"]])";
    // Claims are single digits with a separator between them, so character 60 belongs to tier 30.
    document["key_goldpass_spec_reward"].get_ref<std::string&>()[60] = '1';
    // A save still waiting could otherwise replace the file written next.
    PlayerInfo::FlushSave();
    // Extra bytes after the sum must not matter, because the length in front says where the save
    // ends.
    WriteFile(GuestFile(), PackSave(document.dump()) + "the end of an older save");

    ASSERT_EQ(RestartAndLoad(), 0);
    EXPECT_EQ(WriteSaveDocument(Player().Saved()), document.dump());
    EXPECT_EQ(Player().DisplayGold(), Player().Gold());
    EXPECT_TRUE(AudioPlayer::Instance().IsMusicMuted());
    EXPECT_EQ(XmlLocalization::Instance().m_GameLanguage, XmlLocalization::Language::de);
}

TEST_F(Saves, AgreeWithTheOpensslCommand) {
    // Runs the command on files in the data folder and returns its output, so the save format is
    // checked against another implementation of the cipher.
    const auto openssl = [&](std::string_view direction, std::string_view input) {
        WriteFile(DataFolder() / "in", input);
        const std::string command =
            fmt::format("cd '{}' && openssl enc {} -aes-256-cbc -K {} -iv {} -in in -out out",
                        DataFolder().string(), direction, GH_SAVE_KEY, GH_SAVE_IV);
        EXPECT_EQ(std::system(command.c_str()), 0);
        return Bytes(DataFolder() / "out");
    };
    Player().SetGold(1234);
    const std::string saved = Bytes(GuestFile());
    EXPECT_THAT(
        openssl("-d", saved.substr(4, saved.size() - 12)),
        StartsWith(
            R"({"save_version":1,"bgm":true,"effect":true,"language_code":-1,"review_visible_count":0,"purchased":false,"gold":1234,)"));

    const std::string cipherText = openssl("-e", R"({"save_version":1,"gold":77})");
    // The document has 28 bytes, and padding fills it up to two blocks of 16.
    ASSERT_EQ(cipherText.size(), 32u);
    int sum = 0;
    for (const unsigned char byte : cipherText) sum += byte;
    // Built by hand: the length 32 and the sum of the cipher bytes, both lowest byte first. The
    // sum is at most 32 * 255 = 8160, so two bytes hold it and the other six are zero.
    WriteFile(GuestFile(),
              std::string{32, 0, 0, 0} + cipherText +
                  std::string{static_cast<char>(sum), static_cast<char>(sum >> 8), 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(Player().Load("guest"), 0);
    EXPECT_EQ(Player().Gold(), 77);
}

TEST_F(Saves, AnUnreadableOneAppliesNothingAndIsSetAside) {
    const std::string good = PackSave(R"({"gold":1})");
    std::string flipped = good;
    // Byte 6 lies in the cipher text, after the 4 bytes of length, so the sum no longer matches.
    flipped[6] ^= 1;
    // The first six break the packing: nothing at all, a wrong sum, a cut end, a negative length,
    // a length far beyond the file, and a single cipher byte with a correct sum but no whole
    // block. The rest are packed well around a bad document. Several start with a good gold value,
    // to show that nothing is applied before the whole has been checked; 4294967296 would wrap to
    // 0 if forced into an int.
    const std::string kUnreadable[] = {
        "",
        flipped,
        good.substr(0, good.size() - 1),
        Conversion::IntToBytes(-1) + good,
        Conversion::IntToBytes(1 << 30) + good,
        std::string{1, 0, 0, 0, 7, 7, 0, 0, 0, 0, 0, 0, 0},
        PackSave(R"({"gold":1,)"),
        PackSave("[1]"),
        PackSave(std::string(100'000, '[')),
        PackSave(R"({"gold":1,"notification_set":1})"),
        PackSave(R"({"gold":1,"star":4294967296})"),
        PackSave(R"({"gold":1,"housing_data":[]})"),
    };
    const LogCapture log;
    for (const std::string& bytes : kUnreadable) {
        WriteFile(GuestFile(), bytes);
        EXPECT_EQ(Player().Load("guest"), -1);
        EXPECT_EQ(Player().Saved(), SavedProfile{});
    }
    Player().SetGold(5);
    EXPECT_EQ(GoldIn(GuestFile()), 5);
    // The set-aside copies are numbered from 1 in order, so a later bad save never replaces an
    // earlier one.
    int number = 0;
    for (const std::string& bytes : kUnreadable)
        EXPECT_EQ(Bytes(fmt::format("{}.unreadable{}", GuestFile().string(), ++number)), bytes);
}

TEST_F(Saves, AnOlderDocumentIsIgnoredAndAnUnsoundRaceIsNone) {
    Player().SetRaceEvent();
    const int version = Player().saveVersion();
    // Without a counter the document counts as older than the profile and is turned away.
    Player().JsonParse(R"({"gold":1})");
    EXPECT_EQ(Player().Gold(), 4000);
    EXPECT_TRUE(Player().IsRaceEventEnabled());

    // Too few racers, five without content, and text that is not JSON. The document has the
    // profile's own counter, which is enough to be accepted, so only the race is dropped.
    for (const char* race : {"[{}]", "[{},{},{},{},{}]", "oops"}) {
        EXPECT_TRUE(Player().JsonParse(
            fmt::format(R"({{"save_version":{},"race_event_data":"{}","key_goldpass_free_reward":"x|1"}})",
                        version, race)));
        EXPECT_FALSE(Player().IsRaceEventEnabled());
    }
    // The unreadable first entry counts as unclaimed and does not spoil the one after it.
    EXPECT_FALSE(Player().IsGoldPassFreeReward(0));
    EXPECT_TRUE(Player().IsGoldPassFreeReward(1));
}

// Every save holds the race, so one without it has none; a record may come from before the race began.
TEST_F(Saves, ARaceIsEndedByADocumentWithoutItButNotByARecord) {
    // Cloud records hold an int as the base64 text of its four bytes.
    const auto inCloud = [](int value) { return Conversion::BytesToString(Conversion::IntToBytes(value)); };
    Player().SetRaceEvent();
    const std::string others = fmt::format(R"({{"save_version":"{}","safebox_gold":"{}"}})",
                                           inCloud(Player().saveVersion()), inCloud(9));
    Player().ParseCloudSave({{"others", SealCloudRecord(others)}});
    EXPECT_EQ(Player().SafeboxGold(), 9);
    EXPECT_TRUE(Player().IsRaceEventEnabled());

    EXPECT_TRUE(Player().JsonParse(fmt::format(R"({{"save_version":{}}})", Player().saveVersion())));
    EXPECT_FALSE(Player().IsRaceEventEnabled());
    // Other members that a document leaves out keep their value; the race is the exception.
    EXPECT_EQ(Player().SafeboxGold(), 9);
}

TEST_F(Saves, AWriteThatFailsAtAnyByteLosesNothingAndIsTriedAgain) {
    Player().SetUserId("first");
    Player().SetGold(1);
    const fs::path file = PlayerInfo::GetSavePath("first");
    const std::string saved = Bytes(file);
    const LogCapture log;
    // Tries each size from nothing to one byte short of the old save. The write has to fail every
    // time and leave the old file whole, with one error logged per attempt.
    for (rlim_t room = 0; room < saved.size(); ++room) {
        const FileSizeLimit limit(room);
        Player().SetGold(2);
        ASSERT_EQ(Bytes(file), saved);
    }
    EXPECT_EQ(log.Errors().size(), saved.size());
    Player().Save();
    EXPECT_EQ(GoldIn(file), 2);

    // The new ids are longer than "second", so their name file cannot fit within any of these
    // sizes and the old name stays on record.
    for (rlim_t room = 0; room < PackUserId("second").size(); ++room) {
        const FileSizeLimit limit(room);
        Player().SetUserId(fmt::format("second{}", room));
        ASSERT_EQ(PlayerInfo::LoadUserName(), "first");
    }
    Player().Save();
    PlayerInfo::FlushSave();
    EXPECT_EQ(PlayerInfo::LoadUserName(), Player().UserId());
}

// Only a live run waits for the disk.
struct LiveSaves : Saves {
    LiveSaves() : Saves(WorldOptions{.isStepped = false}) {}
};

TEST_F(LiveSaves, AFailedSyncOrRenameLosesNothingAndIsTriedAgain) {
    Player().SetUserId("first");
    Player().SetGold(1);
    const fs::path file = PlayerInfo::GetSavePath("first");
    for (const SystemCall call : {SystemCall::Sync, SystemCall::Rename}) {
        const std::string saved = Bytes(file);
        const LogCapture log;
        {
            const FailingCall failing(call);
            Player().SetGold(Player().Gold() + 1);
            // Bytes flushes inside this scope, so the write meets the failing call before it is
            // lifted.
            EXPECT_EQ(Bytes(file), saved);
            EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Could not write")));
            // The half-finished replacement must not be left lying beside the save.
            EXPECT_FALSE(fs::exists(file.string() + ".new"));
            Player().SaveUserName();
            EXPECT_EQ(PlayerInfo::LoadUserName(), "first");
        }
        Player().Save();
        EXPECT_EQ(GoldIn(file), Player().Gold());
    }
}

// The new file's name is only safe from a power cut once its folder is on the disk too.
TEST_F(LiveSaves, AFolderThatCannotBeSyncedIsTriedAgain) {
    Player().SetUserId("first");
    Player().SetGold(1);
    const fs::path file = PlayerInfo::GetSavePath("first");
    PlayerInfo::FlushSave();
    const LogCapture log;
    {
        const FailingCall failing(SystemCall::FolderSync);
        Player().SetGold(2);
        // The rename has already happened when the folder's sync fails, so the new save is
        // readable although an error is logged.
        EXPECT_EQ(GoldIn(file), 2);
        EXPECT_THAT(log.Errors(), Contains(HasSubstr("Could not write")));
    }
    const std::size_t failures = log.Errors().size();
    Player().SetGold(3);
    EXPECT_EQ(GoldIn(file), 3);
    // The next save goes through without adding an error.
    EXPECT_EQ(log.Errors().size(), failures);
}

TEST_F(Saves, AnUnreadableOneThatCannotBeSetAsideIsNotWrittenOver) {
    WriteFile(GuestFile(), "precious");
    const LogCapture log;
    {
        const FailingCall failing(SystemCall::Rename);
        EXPECT_EQ(Player().Load("guest"), -1);
        // The damaged file could not be moved away, so this save must be held back or it would
        // destroy the only copy.
        Player().SetGold(5);
    }
    // A write to any file makes the writer retry its failed ones. Had the save of 5 been left with
    // it, that retry would now replace the damaged file.
    GetWorld().State<SaveWriter>().Write(DataFolder() / "other", "retries what has failed",
                                         Durability::Process);
    EXPECT_EQ(Bytes(GuestFile()), "precious");

    // With renaming possible again, the next save first moves the damaged file aside and then
    // writes.
    Player().SetGold(6);
    EXPECT_EQ(GoldIn(GuestFile()), 6);
    EXPECT_EQ(Bytes(GuestFile().string() + ".unreadable1"), "precious");
}

TEST_F(Saves, AGuestStaysOnRecordUntilTheAccountHasTheSave) {
    Player().SetGold(5);
    PlayerInfo::FlushSave();
    const LogCapture log;
    {
        // 100 bytes hold the small name file but not a save. Were the name recorded now, a restart
        // would look for an account that has no save and miss the guest's progress.
        const FileSizeLimit roomForTheNameAlone(100);
        Player().SetUserId("new");
        GetWorld().Step();
        EXPECT_EQ(Player().UserId(), "new");
        EXPECT_EQ(PlayerInfo::LoadUserName(), "guest");
    }
    Player().SetGold(6);
    // The name follows only after the account's save has been written, so the restart finds both.
    GetWorld().Step();
    EXPECT_EQ(RestartAndLoad(), 0);
    EXPECT_EQ(std::pair(Player().UserId(), Player().Gold()), std::pair(std::string("new"), 6));
}

TEST(SaveKills, AKillAtAnyMomentLeavesAWholeSave) {
    const TemporaryFolder folder;
    const fs::path file = folder.Path() / "save.dat";
    // The sizes differ widely, so a mix of the two would fail the check of length and sum.
    const std::string versions[] = {PackSave(std::string(300'000, 'a')), PackSave("b")};
    WriteFile(file, versions[0]);
    for (int round = 0; round < 30; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            SaveWriter writer;
            // The child never leaves this loop, so it cannot return into the test runner; only the
            // kill ends it.
            for (unsigned turn = 0;; ++turn) writer.Write(file, versions[turn % 2], Durability::Process);
        }
        // The delay grows from 2 to about 11.6 milliseconds over the rounds, so the kill lands at
        // different points of a write.
        std::this_thread::sleep_for(std::chrono::microseconds(2000 + 331 * round));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        ASSERT_TRUE(UnpackSave(ReadWholeFile(file).value_or("")));
    }
}

TEST(SaveThreads, TheLastOfManySavesIsOnDiskWhenALiveRunEnds) {
    CoreWorld run({.isStepped = false});
    // Saves are queued faster than a disk may take them; the restart has to wait until the last
    // one is written.
    for (int gold = 1; gold <= 300; ++gold) run.Player().SetGold(gold);
    run.Restart();
    EXPECT_EQ(run.Player().Load("guest"), 0);
    EXPECT_EQ(run.Player().Gold(), 300);
}

TEST_F(Saves, AGuestsSaveGoesToAnAccountThatHasNone) {
    WriteFile(PlayerInfo::GetSavePath("old"), PackSave(R"({"gold":9})"));
    Player().SetGold(5);
    // The account "old" has a save of its own, which must survive; "new" has none and receives the
    // guest's.
    Player().CopySavedata("old", false);
    Player().SetUserId("new");
    EXPECT_EQ(GoldIn(PlayerInfo::GetSavePath("old")), 9);
    EXPECT_EQ(GoldIn(PlayerInfo::GetSavePath("new")), 5);

    Player().SetGold(6);
    RestartAndLoad();
    EXPECT_EQ(Player().UserId(), "new");
    EXPECT_EQ(Player().Gold(), 6);
    // Once the account is in use, saves no longer go to the guest's file.
    EXPECT_EQ(GoldIn(GuestFile()), 5);
}

TEST_F(Saves, LoadingAnotherAccountNeverWritesOverTheCurrentOne) {
    struct Rewriter final : Furnishing {
        // Stands for furniture code that corrects its data while a save is being loaded. The
        // setter asks for a save in the middle of the load, which must not land in the file of the
        // account being left.
        void ParseHousingData(const std::string& data) override { Player().SetHousingData(data + "!"); }
        void ForgetFurniture() override {}
        int GetRoomId(int) override { return 0; }
    };
    GetWorld().Provide<Furnishing>(std::make_unique<Rewriter>());
    WriteFile(PlayerInfo::GetSavePath("other"), PackSave(R"({"gold":9,"housing_data":"sofa"})"));
    Player().SetGold(5);
    Player().ResetAll();
    Player().Load("other");
    EXPECT_EQ(Player().HousingData(), "sofa!");
    EXPECT_EQ(GoldIn(GuestFile()), 5);
}

TEST_F(Saves, AUserIdCannotLeaveTheDataFolder) {
    const LogCapture log;
    // The ids try to climb out by slash and by backslash, hide a zero byte, and exceed a usual
    // file name's length. The explicit 3 is needed, or the string would end at the zero.
    for (const std::string& id :
         {std::string("/../../x"), std::string("..\\x"), std::string("a\0b", 3), std::string(300, 'a')}) {
        Player().SetUserId(id);
        EXPECT_EQ(Player().UserId(), "guest");
        EXPECT_EQ(Player().Load(id), -1);
        // The same ids also arrive by way of the name file, which has to apply the same rule.
        WriteFile(DataFolder() / "player.dat", PackUserId(id));
        EXPECT_EQ(PlayerInfo::LoadUserName(), "guest");
    }
    // The length in front claims 2147483647 bytes while only four follow.
    WriteFile(DataFolder() / "player.dat", "\xff\xff\xff\x7fjunk");
    EXPECT_EQ(PlayerInfo::LoadUserName(), "guest");
}

struct Cloud : Saves {
    struct Backend final : CloudStorage {
        bool IsSignedIn() const override { return isSignedIn; }
        void UpdateUserData(CloudRecords records, std::function<void(bool)> done) override {
            uploads.push_back(std::move(records));
            // Answers at once, before UpdateUserData returns; the callback may be empty.
            if (done) done(true);
        }
        bool isSignedIn = true;
        std::vector<CloudRecords> uploads;
    };

    // Takes the profile by value, so the counter is set on a copy and the caller's stays as it
    // was.
    static std::string Record(SavedProfile profile, int version, CloudRecord record) {
        profile._saveVersion = version;
        return SealCloudRecord(WriteCloudRecord(profile, record));
    }
};

TEST_F(Cloud, UploadsTheChosenRecordsWhileSignedIn) {
    Backend& backend = GetWorld().Provide<CloudStorage>(std::make_unique<Backend>());
    Player().SetIsGoldPassEnabled(true);
    // Choosing no record, or being signed out as further below, sends nothing, which leaves one
    // upload in all.
    Player().CloudSave(false, false, false, false);
    Player().CloudSave(false, false, true, true);
    backend.isSignedIn = false;
    Player().CloudSave(true, true, true, true);

    ASSERT_EQ(backend.uploads.size(), 1u);
    ASSERT_EQ(backend.uploads[0].size(), 2u);
    // The four bytes go lowest first: 1 becomes AQAAAA==, 0 becomes AAAAAA==, and -1 becomes
    // /////w==.
    EXPECT_EQ(
        UnsealCloudRecord(backend.uploads[0].at("housing")),
        R"({"save_version":"AQAAAA==","housing_room_open_index":"AAAAAA==","housing_scenario_open_index":"/////w==","housung_room_index":"/////w==","housing_data":""})");
    EXPECT_THAT(UnsealCloudRecord(backend.uploads[0].at("others")).value(),
                HasSubstr(R"("goldpass_enabled":"1")"));
    EXPECT_FALSE(UIManager::Instance().IsEnabledPopup());
}

TEST_F(Cloud, EveryRecordIsJudgedAgainstTheCounterBeforeTheMerge) {
    const SavedProfile remote{._gold = 11, ._blockBreakMissionCount = 8, ._housingData = "sofa"};
    struct Case {
        int housing, items, others;
        std::tuple<std::string, int, int> housingGoldPoints;
        int counter;
    };
    // The profile's own counter is 3, and saving the merge adds one.
    const Case kCases[] = {{3, 3, 3, {"sofa", 11, 8}, 4},
                           {9, 4, 2, {"sofa", 11, 0}, 10},
                           {4, 2, 9, {"sofa", 3, 8}, 10},
                           {2, 2, 2, {"", 3, 0}, 3}};
    for (const Case& c : kCases) {
        Restart();
        for (const int gold : {1, 2, 3}) Player().SetGold(gold);
        Player().ParseCloudSave({{"housing", Record(remote, c.housing, CloudRecord::Housing)},
                                 {"items", Record(remote, c.items, CloudRecord::Items)},
                                 {"others", Record(remote, c.others, CloudRecord::Others)}});
        // Reading back from disk proves that the merge was saved and not just held in memory.
        RestartAndLoad();
        EXPECT_EQ(
            std::tuple(Player().HousingData(), Player().Gold(), Player().BlockBreakMissionDisplayCount()),
            c.housingGoldPoints);
        EXPECT_EQ(Player().saveVersion(), c.counter);
    }
}

TEST_F(Cloud, WhatCannotBeDecodedIsPassedOver) {
    std::vector<int> shown;
    Player().OnStarChanged.Add(&GetWorld(), [&](int stars) { shown.push_back(stars); });
    // The first three fail as a whole: bad base64, too little data, and an array. In the fourth
    // only the star is usable: gold has one byte and not four, the hammer is no string, and "true"
    // is not the form of a flag. The music setting is left alone too.
    Player().ParseCloudSave(
        {{"a", "not base64!"},
         {"b", "AAAA"},
         {"c", SealCloudRecord("[]")},
         {"d",
          SealCloudRecord(
              R"({"gold":"AQ==","item_hammer":5,"star":"BwAAAA==","goldpass_enabled":"true","bgm":"0"})")}});
    EXPECT_EQ(Player().Saved(), (SavedProfile{._saveVersion = 1, ._star = 7}));
    EXPECT_THAT(shown, ElementsAre(7));
}

}  // namespace
}  // namespace gh
