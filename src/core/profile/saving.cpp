/*
 * Loads and saves the profile, one file per user id, and remembers the current id in player.dat.
 * Changes go through SaveChange, which packs the whole profile and hands it to the SaveWriter;
 * code that is about to read a save flushes the writer first. Load parses a document into a
 * separate value, and Adopt then replaces the profile with it in one go. A save that cannot be
 * read is renamed before anything is written in its place.
 */
#include <algorithm>

#include "core/profile/player_info.h"
#include "core/save/save_document.h"
#include "core/save/save_file.h"
#include "core/texts/xml_localization.h"
#include "core/ui/sound/sound_manager.h"
#include "engine/base/numbers.h"
#include "platform/device/device.h"
#include "platform/device/save_writer.h"

namespace gh {
namespace {

namespace fs = std::filesystem;

fs::path PrivateFile(const std::string& name) {
    return World::Current().Service<Device>().PrivateFolder() / name;
}

// Takes an error code so that a failed query does not throw; it counts as no file.
bool Exists(const fs::path& file) {
    std::error_code ignored;
    return fs::exists(file, ignored);
}

// Nobody's progress rides on a stepped run, so it is spared the wait for the disk.
Durability SaveDurability() {
    return World::Current().IsStepped() ? Durability::Process : Durability::Disk;
}

void WriteNow(const fs::path& file, std::string bytes) {
    World::Current().State<SaveWriter>().Write(file, std::move(bytes), SaveDurability());
    PlayerInfo::FlushSave();
}

// Under a name that no earlier one has.
bool SetAside(const fs::path& file) {
    fs::path aside;
    // The empty path lets the first turn run. If the name ending in unreadable1 is taken, the next
    // turn tries unreadable2.
    for (int number = 1; aside.empty() || Exists(aside); ++number)
        aside = fmt::format("{}.unreadable{}", file.string(), number);
    std::error_code error;
    fs::rename(file, aside, error);
    return !error;
}

}  // namespace

bool PlayerInfo::IsValidUserId(std::string_view userId) {
    constexpr std::size_t kLongest = 200;
    // The id becomes part of a file name, so separators and control characters are refused. The
    // unsigned type keeps bytes above 127 from comparing as negative and being refused too.
    const auto isUnsafe = [](unsigned char c) { return c < ' ' || c == '/' || c == '\\'; };
    return !userId.empty() && userId.size() <= kLongest && std::ranges::none_of(userId, isUnsafe);
}

const std::string& PlayerInfo::UserId() {
    if (_userId.empty()) _userId = LoadUserName();
    return _userId;
}

void PlayerInfo::SetUserId(const std::string& userId) {
    if (!IsValidUserId(userId)) return gh::LogError("Refused a user id that cannot name a save file");
    if (userId == _userId) return;
    const bool wasGuest = UserId() == kGuest;
    // Must come before the id changes, because CopySavedata reads the save of the current UserId.
    // Only a guest's progress is carried over to the new account.
    if (wasGuest) CopySavedata(userId, /*isSetUserName=*/false);
    _userId = userId;
    // Naming an account whose copy could not be written would begin the next run with nothing.
    _isUserNameDue = wasGuest && Exists(GetSavePath(kGuest)) && !Exists(GetSavePath(userId));
    if (!_isUserNameDue) SaveUserName();
}

std::string PlayerInfo::LoadUserName() {
    const std::optional<std::string> userId =
        UnpackUserId(ReadWholeFile(PrivateFile("player.dat")).value_or(""));
    // A name that does not unpack or is not valid falls back to the guest.
    return userId && IsValidUserId(*userId) ? *userId : kGuest;
}

void PlayerInfo::SaveUserName() {
    _isUserNameDue = false;
    WriteNow(PrivateFile("player.dat"), PackUserId(UserId()));
}

void PlayerInfo::CopySavedata(const std::string& userId, bool isSetUserName) {
    // Queued writes must reach the file first, or the copy would miss the latest changes.
    FlushSave();
    // An account that already has a save keeps it.
    if (const fs::path target = GetSavePath(userId); !target.empty() && !Exists(target)) {
        if (std::optional<std::string> bytes = ReadWholeFile(GetSavePath(UserId())))
            WriteNow(target, std::move(*bytes));
    }
    if (isSetUserName) SetUserId(userId);
}

fs::path PlayerInfo::GetSavePath(std::string_view userId) {
    return IsValidUserId(userId) ? PrivateFile(fmt::format("playerinfo_{0}.dat", userId)) : fs::path();
}

void PlayerInfo::Save() {
    // While a profile is being adopted nothing is written, but the dirty mark stays for a later
    // Save.
    if (!_isDirty || _isAdopting) return;
    const fs::path file = GetSavePath(UserId());
    std::string bytes = PackSave(GetJsonSaveData());
    if (MakeWayForSave(file))
        World::Current().State<SaveWriter>().Write(file, std::move(bytes), SaveDurability());
}

void PlayerInfo::SaveChange() {
    _isDirty = true;
    Save();
}

void PlayerInfo::FlushSave() {
    if (auto* writer = World::Current().FindService<SaveWriter>()) writer->Flush();
}

void PlayerInfo::OnStep() {
    if (World::Current().IsStepped()) FlushSave();
    if (_isUserNameDue && Exists(GetSavePath(_userId))) SaveUserName();
}

void PlayerInfo::OnFocus(bool hasFocus) {
    // In the background the game may be ended without warning.
    if (!hasFocus) FlushSave();
}

// Tells whether the file may be written. If the rename fails, the file stays listed, so each later
// save tries again before it would overwrite anything.
bool PlayerInfo::MakeWayForSave(const fs::path& file) {
    if (!_unreadableSaves.contains(file)) return true;
    if (Exists(file) && !SetAside(file)) {
        gh::LogError("Could not set {} aside, so it is not replaced", file.string());
        return false;
    }
    _unreadableSaves.erase(file);
    return true;
}

// Returns 0 when the document was read, 1 when there is no save yet, and -1 for an invalid id or
// an unreadable save.
int PlayerInfo::Load(std::string_view userId) {
    const fs::path file = GetSavePath(userId);
    if (file.empty()) return -1;
    FlushSave();
    if (!Exists(file)) return 1;

    const std::optional<std::string> document = UnpackSave(ReadWholeFile(file).value_or(""));
    if (document && JsonParse(*document)) return 0;
    gh::LogError("Could not read {}; setting it aside", file.string());
    // Listed before the attempt to move it, so that Save still protects the file if the move fails
    // now.
    _unreadableSaves.insert(file);
    MakeWayForSave(file);
    return -1;
}

std::string PlayerInfo::GetJsonSaveData() {
    // Packing a document raises the version, so two calls in a row give different texts.
    _saveVersion = Saturate(std::int64_t{_saveVersion} + 1);
    return WriteSaveDocument(*this);
}

bool PlayerInfo::JsonParse(std::string_view json) {
    std::optional<SavedProfile> document = ReadSaveDocument(json, static_cast<const SavedProfile&>(*this));
    if (!document) return false;
    // An older document counts as read but is not applied: with version 12 in memory, 11 is
    // skipped, while 12 or 13 is adopted.
    if (document->_saveVersion < _saveVersion) return true;

    SoundManager::SetMuteBgm(!document->_isBgm);
    XmlLocalization::SetLanguage(static_cast<XmlLocalization::Language>(document->_languageCode));
    Adopt(std::move(*document));
    return true;
}

void PlayerInfo::Adopt(SavedProfile profile) {
    // Assigns only the saved part; members of PlayerInfo itself, such as the user id, stay as they
    // are.
    SavedProfile::operator=(std::move(profile));
    SafeboxDisplayGold = _safeboxGold;
    HousingOpenRoomDisplayIndex = _housingOpenRoomIndex;

    // While an account is being switched the user id is still the old one: a listener that called a setter
    // would write this profile over the old account's save.
    _isAdopting = true;
    // An exception escaping from here would leave _isAdopting set, and Save would write nothing
    // from then on.
    CallGuarded([this] { SetDisplayGold(_gold); });
    CallGuarded([this] { SetDisplayStar(_star); });
    if (auto* furnishing = World::Current().FindService<Furnishing>()) {
        // An empty text changes nothing there, and old furniture among new room numbers locks the house.
        if (_housingData.empty()) furnishing->ForgetFurniture();
        CallGuarded([&] { furnishing->ParseHousingData(std::string(_housingData)); });
    }
    _isAdopting = false;
}

}  // namespace gh
