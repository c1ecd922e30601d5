/*
 * Takes a sign-in from the games service through the backend login to a switched profile. OnSignIn
 * trades a server code for a login, and OnPlayFabSignInSuccess, which the browser sign-in calls
 * too, checks the id and the version, then loads and merges the saves and opens uploads. An
 * account without a name is first given its id as one, and FinishLogin waits for that answer.
 * Failures clear IsSigning, without which the attempt would seem to go on.
 */
#include "services/account/social_listener.h"

#include "core/constants/constant_data.h"
#include "core/game/game_manager.h"
#include "core/profile/player_info.h"
#include "core/texts/format_text.h"
#include "core/ui/dialogs/popup_alert.h"
#include "core/ui/screens/ui_manager.h"
#include "engine/base/numbers.h"
#include "platform/outside/games_service.h"
#include "services/account/playfab_manager.h"
#include "services/downloads/asset_bundle_manager.h"
#include "services/ranking/qel_playfab_manager.h"

namespace gh {
namespace {

constexpr char kSource[] = "SocialListener";
constexpr int kLongestShownName = 12;
// Shown when the attempt failed before the backend was asked, so that there is no error code of
// its own.
constexpr int kGamesServiceError = -1;

void EndAttempt() {
    SocialManager::Instance().IsSigning = false;
    UIManager::Instance().ClosePopup("PopupLoading");
}

// A name that has to be cut counts as one that the player did not choose.
void ShowName(const std::string& name) {
    std::size_t end = 0;
    for (int count = 0; end < name.size(); ++end) {
        // In UTF-8 the later bytes of a character look like 10xxxxxx, so only first bytes count.
        // The loop stops at the first byte of the 13th character: 14 plain letters are cut to 12,
        // while 12 two-byte letters are kept with all 24 bytes.
        const bool beginsCharacter = (name[end] & 0xC0) != 0x80;
        if (beginsCharacter && ++count > kLongestShownName) break;
    }
    GameManager::Instance().PlayfabID = name.substr(0, end);
    GameManager::Instance().IsDefaultNickName = end < name.size();
}

bool PassesVersionGate(const BackendRecords& titleData) {
    const auto minimum = titleData.find("minVersion");
    // A server that names no minimum lets every version in.
    if (minimum == titleData.end()) return true;
    const VersionVerdict verdict = CheckVersion(ApplicationVersion(), minimum->second);
    if (verdict == VersionVerdict::Allowed) return true;

    // Both remaining verdicts stop the login, but only a version that is too old brings up the
    // update alert.
    EndAttempt();
    if (verdict == VersionVerdict::Unreadable) {
        LogError("version Parse error");
    } else {
        GameManager::Instance().IsForceUpdateRequire = true;
        PopupAlert::Show(PopupAlert::PopupType::ForceUpdate);
    }
    return false;
}

void SwitchProfileTo(const std::string& playerId) {
    PlayerInfo& player = PlayerInfo::Instance();
    if (player.UserId() == PlayerInfo::kGuest) {
        // An account's own save is here already when player.dat was lost. The later of the two counts.
        player.Load(playerId);
        player.CopySavedata(playerId, true);
    } else {
        // Another account's values are cleared first, so that none of them stays where the new
        // save has nothing to put. The same account is simply loaded again.
        if (player.UserId() != playerId) ForgetProfile();
        player.Load(playerId);
    }
    // Comes last, because the branches above decide by the former id.
    player.SetUserId(playerId);
}

bool IsRoomBundleLoaded() {
    Furnishing* house = World::Current().FindService<Furnishing>();
    // Without furniture there is no room to wait for.
    if (!house) return true;
    const int roomId = house->GetRoomId(PlayerInfo::Instance().HousingRoomIndex());
    return AssetBundleManager::Instance().IsLoadAssetBundle(
        FormatText(ConstantData::BUNDLE_NAME_FORMAT_ROOM, {roomId}));
}

// Ends the attempt and clears what the renaming steps go by. PlayFabId holds the display name
// here, so with it goes the name that a retry would send.
void FinishLogin() {
    GameManager& game = GameManager::Instance();
    QelPlayfabManager::Instance().LoadLeaderboardWithLogin();
    SocialManager::Instance().IsSigning = false;
    game.IsPlayfabSignIn = false;
    game.IsNickNameRetry = false;
    game.PlayFabId.clear();
}

}  // namespace

VersionVerdict CheckVersion(std::string_view application, std::string_view minimum) {
    const auto own = Split(application, '.');
    const auto least = Split(minimum, '.');
    VersionVerdict verdict = VersionVerdict::Allowed;
    for (std::size_t i = 0; i < std::min(own.size(), least.size()); ++i) {
        const auto ownPart = ParseInt(own[i]);
        const auto leastPart = ParseInt(least[i]);
        if (!ownPart || !leastPart) return VersionVerdict::Unreadable;
        if (*ownPart > *leastPart) break;
        if (*ownPart < *leastPart) verdict = VersionVerdict::UpdateRequired;
    }
    return verdict;
}

void ForgetProfile() {
    PlayerInfo::Instance().ResetAll();
    if (Furnishing* house = World::Current().FindService<Furnishing>()) house->ForgetFurniture();
}

void SocialListener::OnSignIn(bool isSuccess, bool, bool isSilently) {
    // Kept for OnGamesServiceFailed, which may run only when the server code arrives.
    _isSilently = isSilently;
    if (!isSuccess) return OnGamesServiceFailed();

    const auto logIn = [this](const std::string& code) {
        // Handled here because PlayFabManager gives no answer to an empty code, and IsSigning
        // would stay set.
        if (code.empty()) return OnGamesServiceFailed();
        PlayFabManager::Instance().SignInGooglePlayGamesService(
            code, WhileAlive(this, [this](const LoginResult& result) { OnPlayFabSignInSuccess(result); }),
            OnPlayFabSignInFailed);
    };
    World::Current().Service<GamesService>().RequestServerAuthCode(WhileAlive(this, logIn));
}

void SocialListener::OnGamesServiceFailed() const {
    // Read before EndAttempt, which closes that very popup. A silent attempt shows its failure
    // only if the player was looking at the loading popup.
    const std::vector<std::string> popups = UIManager::Instance().PopupNames();
    const bool isPlayerWaiting = !popups.empty() && popups.back() == "PopupLoading";
    EndAttempt();
    if (!_isSilently) {
        PopupAlert::Show(PopupAlert::PopupType::LoginFail, kGamesServiceError);
    } else if (isPlayerWaiting) {
        PopupAlert::Show(PopupAlert::PopupType::NetworkError);
    }
}

void SocialListener::OnPlayFabSignInFailed(const BackendError& error) {
    DebugLog(kSource, "OnPlayFabSignInFailed - {}", error.message);
    EndAttempt();
    PopupAlert::Show(PopupAlert::PopupType::LoginFail, error.code);
}

void SocialListener::OnPlayFabSignInSuccess(const LoginResult& result) {
    // The profile could not move to such an id, or would take the guest's save for the account's.
    if (!PlayerInfo::IsValidUserId(result.playerId) || result.playerId == PlayerInfo::kGuest) {
        // The backend login has already succeeded by now, so it is taken back; otherwise the game
        // would be signed in with no profile to match.
        PlayFabManager::Instance().SignOut();
        return OnPlayFabSignInFailed({BackendError::kBadAnswer, "the player id cannot name a save"});
    }

    GameManager& game = GameManager::Instance();
    PlayerInfo& player = PlayerInfo::Instance();
    // Both are noted before the switch replaces them, to tell afterwards whether the stage or the
    // house has changed.
    const int stageBefore = player.InGameStageNum();
    const std::string houseBefore = player.HousingData();
    const bool hasName = !result.displayName.empty();
    game.IsNickNameChangeSucess = hasName;
    game.IsPlayfabSignIn = true;
    game.FullPlayFabId = result.playerId;
    game.PlayFabId = result.displayName;
    if (hasName) ShowName(result.displayName);
    // Comes before the profile is touched, so a version that is turned away neither loads nor
    // uploads the account's save.
    if (!PassesVersionGate(result.titleData)) return;

    SwitchProfileTo(result.playerId);
    player.ParseCloudSave(result.userData);
    // The order matters: the cloud records go into the profile first, then uploads open, and only
    // then is the merged result saved to the cloud.
    PlayFabManager::Instance().AllowUploads();
    player.CloudSave({.items = true, .housing = true, .others = true});
    // The room on show would otherwise go on selling pieces that are owned by now.
    _isChangedData = !IsRoomBundleLoaded() || player.InGameStageNum() != stageBefore ||
                     player.HousingData() != houseBefore;

    if (hasName) {
        FinishLogin();
        AnnounceChangedData();
    } else {
        DebugLog(kSource, "Set default nickname.");
        QelPlayfabManager::Instance().IsFirstLogin = true;
        // The id stands in for the name. If it has more than 12 characters, it is cut for display
        // but sent whole.
        ShowName(result.playerId);
        SendDisplayName(result.playerId);
    }
    // Set without waiting for the name, so a refused name does not undo the login.
    game.IsLoginSuccess = true;
}

void SocialListener::SendDisplayName(const std::string& name) {
    PlayFabManager::Instance().UpdateDisplayName(
        name, WhileAlive(this, [this](const std::string&) { OnUpdateDisplayNameSuccess(); }),
        WhileAlive(this, [this](const BackendError&) { OnUpdateDisplayNameFailed(); }));
}

void SocialListener::OnUpdateDisplayNameSuccess() const {
    FinishLogin();
    GameManager::Instance().IsNickNameChangeSucess = true;
    AnnounceChangedData();
}

void SocialListener::OnUpdateDisplayNameFailed() {
    GameManager& game = GameManager::Instance();
    // The second failure in a row: the login is finished without the name.
    if (game.IsPlayfabSignIn && game.IsNickNameRetry) return FinishLogin();
    if (game.IsPlayfabSignIn && !game.PlayFabId.empty()) {
        // Set before sending, so that a further failure takes the branch above and the retries
        // end.
        game.IsNickNameRetry = true;
        return SendDisplayName(game.PlayFabId);
    }
    // There is no name to send again, so only the leaderboard is loaded and the attempt ends.
    QelPlayfabManager::Instance().LoadLeaderboardWithLogin();
    SocialManager::Instance().IsSigning = false;
}

void SocialListener::AnnounceChangedData() const {
    // The alert is for a title that has finished loading with data that is now out of date; before
    // that, nothing is shown.
    if (!GameManager::Instance().IsTitleLoadFinish || !_isChangedData) return;
    UIManager::Instance().ClosePopup("PopupLoading");
    PopupAlert::Show(PopupAlert::PopupType::LoginSucess);
}

}  // namespace gh
