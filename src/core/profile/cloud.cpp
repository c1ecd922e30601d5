/*
 * Uploads the profile as up to three sealed records, and merges downloaded records back into it.
 * The merge is built in a copy, record by record, so one that is unreadable or too old is skipped
 * without losing the others. The live profile changes once, after the last record.
 */
#include "core/constants/text_type.h"
#include "core/profile/player_info.h"
#include "core/save/save_document.h"
#include "core/ui/screens/ui_manager.h"

namespace gh {
namespace {

void ShowUploadResult(bool isSuccess) {
    constexpr int kSaveDataFinish = 9;
    const TEXT_TYPE text = isSuccess ? TEXT_TYPE::SAVECLOUD_SUCCESS : TEXT_TYPE::SAVECLOUD_FAIL;
    UIManager::Instance().ShowPopup("PopupAlert", true, kSaveDataFinish, ToInt(text));
}

// What another device earned has been shown there.
void LeaveNothingToAnimate(SavedProfile& profile) {
    profile._blockBreakMissionDisplayCount = profile._blockBreakMissionCount;
    profile._goldPassDisplayKeyCount = profile._goldPassGageDisplayKeyCount = profile._goldPassKeyCount;
    profile._goldpassDisplayIndex = profile._goldpassGageDisplayIndex = profile._goldPassIndex;
}

}  // namespace

std::string PlayerInfo::CloudSaveItems() const {
    return WriteCloudRecord(*this, CloudRecord::Items);
}

std::string PlayerInfo::CloudSaveHousing() const {
    return WriteCloudRecord(*this, CloudRecord::Housing);
}

std::string PlayerInfo::CloudSaveOthers() const {
    return WriteCloudRecord(*this, CloudRecord::Others);
}

void PlayerInfo::CloudSave(bool isVisiblePopup, bool isSaveItems, bool isSaveHousing, bool isSaveOthers) {
    auto* cloud = World::Current().FindService<CloudStorage>();
    // Nothing is shown here either, even when the caller asked for the result popup.
    if (!cloud || !cloud->IsSignedIn()) return;

    CloudRecords records;
    if (isSaveItems) records["items"] = SealCloudRecord(CloudSaveItems());
    if (isSaveHousing) records["housing"] = SealCloudRecord(CloudSaveHousing());
    if (isSaveOthers) records["others"] = SealCloudRecord(CloudSaveOthers());
    if (!records.empty())
        cloud->UpdateUserData(std::move(records), isVisiblePopup ? ShowUploadResult : nullptr);
}

void PlayerInfo::ParseCloudSave(const CloudRecords& userData) {
    std::optional<SavedProfile> merged;
    // Starting from the present counter means that a merge never lowers it.
    int newest = _saveVersion;
    for (const auto& [name, value] : userData) {
        // Each read starts from the merge so far, and the first from the present profile, so
        // accepted records build on each other.
        std::optional<SavedProfile> read =
            ReadCloudRecord(UnsealCloudRecord(value).value_or(""), merged.value_or(Saved()));
        // Against the counter from before the merge: the records were uploaded at different times.
        if (!read || read->_saveVersion < _saveVersion) continue;
        // With the profile at 10 and records at 12 and then 11, both are accepted and this stays
        // 12. Measured against the merge, the second would be dropped.
        newest = std::max(newest, read->_saveVersion);
        merged = std::move(read);
    }
    if (!merged) return;

    // The merge carries the counter of the record read last, which need not be the highest.
    merged->_saveVersion = newest;
    LeaveNothingToAnimate(*merged);
    Adopt(std::move(*merged));
    SaveChange();
}

}  // namespace gh
