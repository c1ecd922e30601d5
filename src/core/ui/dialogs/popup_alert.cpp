/*
 * Turns a PopupType and one number into the title and message of a shared alert, by way of a table
 * with one row for each type. Show passes both numbers to UIManager, and SetExtraValue takes the
 * same pair, remembers the type and writes the texts. The remembered type then decides what the
 * back key and the button do: they close the alert, except for ForceUpdate and LoginSucess, which
 * lead elsewhere.
 */
#include "core/ui/dialogs/popup_alert.h"

#include <array>
#include <chrono>

#include "core/game/game_manager.h"
#include "core/game/neighbours.h"
#include "core/profile/player_info.h"
#include "core/texts/xml_localization.h"
#include "core/ui/dialogs/store_page.h"
#include "core/ui/screens/ui_manager.h"
#include "core/ui/sound/sound_manager.h"
#include "engine/template/declaration.h"
#include "engine/text/text.h"

namespace gh {
namespace {

// What the message is built from besides its row. Code puts extra2 in place of {0}, Date puts in
// the year, month and day, and with TextId extra2 is itself the id of the whole message, so the
// row's description goes unread.
enum class Filling { None, Code, Date, TextId };

// A row is found by its position alone, so rows and PopupType enumerators must be added or moved
// together: PurchaseFailed is 2 and takes the third row.
struct Wording {
    TEXT_TYPE title;
    TEXT_TYPE description;
    Filling filling = Filling::None;
};

using enum TEXT_TYPE;

// By PopupType.
constexpr std::array<Wording, 20> kWordings{{
    {DOWNLOAD_FAIL_TITLE, DOWNLOAD_FAIL_DESC},
    {PURCHASE_CANCEL_TITLE, PURCHASE_CANCEL_DESC},
    {PURCHASE_FAIL_TITLE, PURCHASE_FAIL_DESC, Filling::Code},
    {REVIEW_TITLE, REVIEW_THANKS},
    {NICKNAME_FAIL_TITLE, NICKNAME_SLANG},
    {NICKNAME_FAIL_TITLE, NICKNAME_EXIST},
    {LOGIN_FAIL_TITLE, LOGIN_FAIL_DESC, Filling::Code},
    {ALERT_NETWORK_ERROR_TITLE, ALERT_NETWORK_ERROR_DESC},
    {LOGIN_FAIL_TITLE, GAMECENTER_SIGNIN_REQUIRE},
    {SAVECLOUD_TITLE, NONE, Filling::TextId},
    {LOGIN_TITLE, LOGIN_TITLE_DESC},
    {FORCE_UPDATE_TITLE, FORCE_UPDATE_DESC},
    {PUSH_TITLE, PUSH_AGREE, Filling::Date},
    {PUSH_TITLE, PUSH_IGNORE, Filling::Date},
    {PUSH_TITLE, NIGHT_TIME_PUSH_AGREE, Filling::Date},
    {PUSH_TITLE, NIGHT_TIME_PUSH_IGNORE, Filling::Date},
    {PUSH_TITLE, PUSH_ALL_AGREE, Filling::Date},
    {PUSH_TITLE, PUSH_ALL_IGNORE, Filling::Date},
    {STAR_SHOP_PURCHASE_FAILED_TITLE, STAR_SHOP_PURCHASE_FAILED_DESC},
    {STAR_SHOP_PURCHASE_SUCCESS_TITLE, STAR_SHOP_PURCHASE_SUCCESS_DESC},
}};

std::string WithToday(TEXT_TYPE format) {
    using namespace std::chrono;
    // No time zone is applied here: the seconds are cut down to whole days as they come. A
    // UnixTime of 90000 is one day and an hour, which gives 1970, 1 and 2 for {0}, {1} and {2}.
    const year_month_day today(floor<days>(sys_seconds(seconds(GameManager::Instance().UnixTime()))));
    return XmlLocalization::Format(format, int{today.year()}, unsigned{today.month()}, unsigned{today.day()});
}

std::string Describe(const Wording& wording, int extra2) {
    switch (wording.filling) {
        case Filling::Code: return XmlLocalization::Format(wording.description, extra2);
        case Filling::Date: return WithToday(wording.description);
        case Filling::TextId: return XmlLocalization::GetValue(extra2);
        case Filling::None: break;
    }
    return XmlLocalization::GetValue(wording.description);
}

// A forced update is not the player's doing, so it must not cost the streak of a stage in progress.
void KeepWinStreak() {
    PlayerInfo& player = PlayerInfo::Instance();
    const int streak = GameManager::Instance().StageWinningStreakNum;
    // Before the run's first stage none is carried, and the saved streak is the true one.
    if (streak == 0 || player.InGameWinStreakNum() == streak) return;
    player.SetInGameWinStreakNum(streak);
    const CloudStorage* cloud = World::Current().FindService<CloudStorage>();
    // The streak is already set in the profile at this point. Without a cloud service, a sign-in
    // or a server clock, only the upload is skipped.
    if (cloud && cloud->IsSignedIn() && IsServerClockConnected()) player.CloudSave({.others = true});
}

}  // namespace

void PopupAlert::Declare(Declaration<PopupAlert>& d) {
    d.Base<UIScreen>();
    d.Field("_txtTitle", &PopupAlert::_txtTitle);
    d.Field("_txtDescript", &PopupAlert::_txtDescript);
    d.Handler("OnClickCloseBtn", &PopupAlert::OnClickCloseBtn);
}
GH_COMPONENT(PopupAlert);

void PopupAlert::Show(PopupType type, int extra2, bool isSwap) {
    UIManager::Instance().ShowPopup(UIScreens::POPUP_ALERT, isSwap, static_cast<int>(type), extra2);
}

void PopupAlert::SetExtraValue(int extra1, int extra2) {
    _type = static_cast<PopupType>(extra1);
    // A number outside the table leaves the texts as they were. Its type is stored all the same,
    // and the back key and the button then just close the alert.
    if (extra1 < 0 || extra1 >= std::ssize(kWordings)) return;
    const Wording& wording = kWordings[static_cast<std::size_t>(extra1)];
    _txtTitle->SetText(XmlLocalization::GetValue(wording.title));
    _txtDescript->SetText(Describe(wording, extra2));

    if (_type == PopupType::PurchaseCancel || _type == PopupType::PurchaseFailed) {
        SoundManager::PlaySound(_soundPopup);
    }
    if (_type == PopupType::ForceUpdate) KeepWinStreak();
}

// LoginSucess ignores the key, so the button is the way on to the title scene. The key still
// counts as handled then, as the result is true for every type.
bool PopupAlert::Backkey() {
    if (_type == PopupType::ForceUpdate) {
        UIManager::Instance().ShowPopup(UIScreens::POPUP_QUIT_APPLICATION, true);
    } else if (_type != PopupType::LoginSucess) {
        Close();
    }
    return true;
}

void PopupAlert::OnClickCloseBtn() {
    if (_type == PopupType::ForceUpdate) {
        // The alert is not closed here, so it still stands when the player comes back from the
        // store without the update.
        OpenOwnStorePage();
    } else if (_type == PopupType::LoginSucess) {
        UIManager::Instance().ChangeScene("TitleScene");
    } else {
        Close();
    }
}

}  // namespace gh
