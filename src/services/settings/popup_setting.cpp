/*
 * Runs the settings popup: switches for sound and notifications, account actions, a gift request
 * and links out of the game. The switches write to the profile and are then redrawn from it, so
 * the profile remains the one source of their state. Sign-in, sign-out and a new name all end in
 * RefreshLoginBtn, which shows the buttons that fit the account and resizes the panel to them. The
 * gift's reply is a single number that is first credited and then shown.
 */
#include "services/settings/popup_setting.h"

#include <algorithm>

#include "core/constants/constant_data.h"
#include "core/constants/deployment.h"
#include "core/game/developer_access.h"
#include "core/game/game_manager.h"
#include "core/profile/player_info.h"
#include "core/texts/xml_localization.h"
#include "core/ui/dialogs/popup_alert.h"
#include "core/ui/screens/more_games.h"
#include "core/ui/screens/ui_manager.h"
#include "core/ui/sound/sound_manager.h"
#include "engine/base/numbers.h"
#include "engine/draw/drawables/image.h"
#include "engine/template/declaration.h"
#include "engine/text/text.h"
#include "engine/ui/layout_group.h"
#include "platform/device/device.h"
#include "platform/service_settings.h"
#include "services/account/playfab_deeplink_manager.h"
#include "services/account/playfab_manager.h"
#include "services/account/social_manager.h"
#include "services/device/reward.h"
#include "services/device/support_tools.h"
#include "services/privacy/ump_manager.h"
#include "services/time_manager.h"

namespace gh {
namespace {

using Alert = PopupAlert::PopupType;
using Language = XmlLocalization::Language;

constexpr int kUserIdText = 2210;
constexpr int kVersionText = 2211;

// Between the page's edge and its rows, above them and below.
constexpr float kPagePadding = 56;

// A reward server's reply is an amount times this, plus the reward's kind.
constexpr int kRewardKinds = 1000;
// The kind is the remainder of the reply: 5000 is 5 of kind 0, and 5001 is 5 of kind 1.
constexpr int kGoldKind = 0;
constexpr int kUncreditedKind = 1;

// Adds a reply's gold to the profile. A reply of 5000 adds 5; 5001 adds nothing, being of another
// kind, and neither does zero or a negative reply.
void CreditReward(int reply) {
    if (reply <= 0 || reply % kRewardKinds != kGoldKind) return;
    // Held in 64 bits so that the sums below cannot overflow before Saturate brings them back into
    // range.
    const std::int64_t gold = reply / kRewardKinds;
    PlayerInfo& player = PlayerInfo::Instance();
    player.SetGold(Saturate(player.Gold() + gold));
    // The displayed gold is raised by the same amount rather than set to the real one, so a
    // difference between the two is kept.
    player.SetDisplayGold(Saturate(player.DisplayGold() + gold));
}

}  // namespace

void PopupSetting::Declare(Declaration<PopupSetting>& d) {
    d.Base<UIScreen>();
    // The methods below use the references declared here without testing them, so the template has
    // to fill them in.
    d.Field("_imgBgm", &PopupSetting::_imgBgm);
    d.Field("_imgEft", &PopupSetting::_imgEft);
    d.Field("_imgPush", &PopupSetting::_imgPush);
    d.Field("_imgNightPush", &PopupSetting::_imgNightPush);
    d.Field("_sprBgmOn", &PopupSetting::_sprBgmOn);
    d.Field("_sprBgmOff", &PopupSetting::_sprBgmOff);
    d.Field("_sprEftOn", &PopupSetting::_sprEftOn);
    d.Field("_sprEftOff", &PopupSetting::_sprEftOff);
    d.Field("_sprPushOn", &PopupSetting::_sprPushOn);
    d.Field("_sprPushOff", &PopupSetting::_sprPushOff);
    d.Field("_sprNightPushOn", &PopupSetting::_sprNightPushOn);
    d.Field("_sprNightPushOff", &PopupSetting::_sprNightPushOff);
    d.Field("_goNightPush", &PopupSetting::_goNightPush);
    d.Field("_goBtnNickname", &PopupSetting::_goBtnNickname);
    d.Field("_goBtnSave", &PopupSetting::_goBtnSave);
    d.Field("_goBtnLinkAccount", &PopupSetting::_goBtnLinkAccount);
    d.Field("_goBtnWithDrawal", &PopupSetting::_goBtnWithDrawal);
    d.Field("_goBtnSignInGamecenter", &PopupSetting::_goBtnSignInGamecenter);
    d.Field("_goBtnSignInGoogle", &PopupSetting::_goBtnSignInGoogle);
    d.Field("_goBtnSignOut", &PopupSetting::_goBtnSignOut);
    d.Field("_goReviewShare", &PopupSetting::_goReviewShare);
    d.Field("_goBtnGdpr", &PopupSetting::_goBtnGdpr);
    d.Field("_goDiscord", &PopupSetting::_goDiscord);
    d.Field("_goTwitter", &PopupSetting::_goTwitter);
    d.Field("_goBtnCheat", &PopupSetting::_goBtnCheat);
    d.Field("_txtUUID", &PopupSetting::_txtUUID);
    d.Field("_txtUserId", &PopupSetting::_txtUserId);
    d.Field("_txtVersion", &PopupSetting::_txtVersion);
    d.Field("_goWaitPanel", &PopupSetting::_goWaitPanel);
    d.Field("_goRewardPanel", &PopupSetting::_goRewardPanel);
    d.Field("_txtRewardDesc", &PopupSetting::_txtRewardDesc);
    d.Field("_txtRewardOkBtn", &PopupSetting::_txtRewardOkBtn);
    d.Field("_panel", &PopupSetting::_panel);
    d.Field("_rows", &PopupSetting::_rows);

    d.Handler("SetBgm", &PopupSetting::SetBgm);
    d.Handler("SetEft", &PopupSetting::SetEft);
    d.Handler("SetPush", &PopupSetting::SetPush);
    d.Handler("SetNightPush", &PopupSetting::SetNightPush);
    d.Handler("ShowChangeLanguage", &PopupSetting::ShowChangeLanguage);
    d.Handler("Signin", &PopupSetting::Signin);
    d.Handler("Signout", &PopupSetting::Signout);
    d.Handler("SetNickname", &PopupSetting::SetNickname);
    d.Handler("SaveData", &PopupSetting::SaveData);
    d.Handler("LinkGoogle", &PopupSetting::LinkGoogle);
    d.Handler("Withdrawal", &PopupSetting::Withdrawal);
    d.Handler("CopyPlayfabId", &PopupSetting::CopyPlayfabId);
    d.Handler("GetUUIDReward", &PopupSetting::GetUUIDReward);
    d.Handler("CloseRewardPanel", &PopupSetting::CloseRewardPanel);
    d.Handler("ZenDesk", &PopupSetting::ZenDesk);
    d.Handler("Facebook", &PopupSetting::Facebook);
    d.Handler("OpenDiscord", &PopupSetting::OpenDiscord);
    d.Handler("OpenTwitter", &PopupSetting::OpenTwitter);
    d.Handler("Review", &PopupSetting::Review);
    d.Handler("Share", &PopupSetting::Share);
    d.Handler("Gdpr", &PopupSetting::Gdpr);
    d.Handler("ShowMoreGame", &PopupSetting::ShowMoreGame);
    d.Handler("Cheat", &PopupSetting::Cheat);
}
GH_COMPONENT(PopupSetting);

void PopupSetting::OnCreated() {
    // Taken before FitPanel first shrinks the panel: this is the full height, and FitPanel uses it
    // as the upper limit.
    _panelHeight = _panel->Size().y;
    _txtUUID->SetPlainText(SupportTools::UUID_SHORT());
    _txtVersion->SetText(XmlLocalization::Format(kVersionText, ApplicationVersion()));
    _goBtnGdpr->SetActive(UmpManager::IsConsentOn());
    // The night switch is offered in Korean only. It is enough to decide this once, because
    // PopupLanguage changes the scene after applying another language.
    _goNightPush->SetActive(XmlLocalization::Instance().m_GameLanguage == Language::ko);
    _goReviewShare->SetActive(!SupportTools::IsGPGPlatform());
    _goBtnCheat->SetActive(DeveloperAccess::Instance().isOffered);
}

void PopupSetting::OnShown() {
    RefreshToggles();
    RefreshLoginBtn();
    const Language language = XmlLocalization::Instance().m_GameLanguage;
    // Japanese gets Twitter in place of Discord, and Korean gets neither.
    _goDiscord->SetActive(language != Language::ko && language != Language::ja);
    _goTwitter->SetActive(language == Language::ja);
}

bool PopupSetting::Backkey() {
    // While the wait panel is up the key is swallowed, so the popup cannot be left with it. An
    // open reward panel is closed first, and the popup itself takes another press.
    if (_goWaitPanel->IsActive()) return true;
    if (!_goRewardPanel->IsActive()) return UIScreen::Backkey();
    CloseRewardPanel();
    return true;
}

void PopupSetting::Click() const {
    SoundManager::PlaySound(_soundButton);
}

// --- Switches

void PopupSetting::RefreshToggles() {
    // Reads all four switches anew, because pressing one notification switch can also change the
    // other. The setters must therefore write to the profile before calling this.
    const PlayerInfo& player = PlayerInfo::Instance();
    _imgBgm->sprite = player.IsBgm() ? _sprBgmOn : _sprBgmOff;
    _imgEft->sprite = player.IsEft() ? _sprEftOn : _sprEftOff;
    _imgPush->sprite = player.IsPushNotification() ? _sprPushOn : _sprPushOff;
    _imgNightPush->sprite = player.IsNightTimePushNotification() ? _sprNightPushOn : _sprNightPushOff;
}

void PopupSetting::SetBgm() {
    Click();
    PlayerInfo::Instance().SetIsBgm(!PlayerInfo::Instance().IsBgm());
    RefreshToggles();
}

void PopupSetting::SetEft() {
    Click();
    PlayerInfo::Instance().SetIsEft(!PlayerInfo::Instance().IsEft());
    RefreshToggles();
}

void PopupSetting::SetPush() {
    Click();
    PlayerInfo& player = PlayerInfo::Instance();
    const bool isOn = !player.IsPushNotification();
    player.SetIsPushNotification(isOn);
    // Night notifications may not stay on without the general ones. With both on, this press turns
    // both off and a single alert reports it; with night already off, only the general switch
    // changes.
    if (!isOn && player.IsNightTimePushNotification()) {
        player.SetIsNightTimePushNotification(false);
        PopupAlert::Show(Alert::AllPushIgnore);
    } else {
        PopupAlert::Show(isOn ? Alert::PushAgree : Alert::PushIgnore);
    }
    RefreshToggles();
}

void PopupSetting::SetNightPush() {
    Click();
    PlayerInfo& player = PlayerInfo::Instance();
    const bool isOn = !player.IsNightTimePushNotification();
    player.SetIsNightTimePushNotification(isOn);
    // The same rule from the other side: with both off, turning night on also turns the general
    // switch on. Turning night off leaves the general one alone.
    if (isOn && !player.IsPushNotification()) {
        player.SetIsPushNotification(true);
        PopupAlert::Show(Alert::AllPushAgree);
    } else {
        PopupAlert::Show(isOn ? Alert::NightTimePushAgree : Alert::NightTimePushIgnore);
    }
    RefreshToggles();
}

void PopupSetting::ShowChangeLanguage() {
    Click();
    UIManager::Instance().ShowPopup("PopupLanguage", true);
}

// --- The account

void PopupSetting::RefreshLoginBtn() {
    const PlayFabManager& backend = PlayFabManager::Instance();
    _goBtnSave->SetActive(backend.isSignin);
    // Offered only while the player still has the default name; PopupNickname clears that mark
    // once a new name is accepted.
    _goBtnNickname->SetActive(backend.isSignin && GameManager::Instance().IsDefaultNickName);
    _goBtnSignInGoogle->SetActive(!backend.isSignin);
    _goBtnSignOut->SetActive(backend.isSignin);
    // These three stay hidden whether or not the player is signed in.
    for (const Ref<Node>& withheld : {_goBtnSignInGamecenter, _goBtnWithDrawal, _goBtnLinkAccount}) {
        withheld->SetActive(false);
    }
    _txtUserId->GetNode().SetActive(backend.isSignin);
    _txtUserId->SetPlainText(XmlLocalization::Format(kUserIdText, backend.PlayFabId));
    // Comes after the buttons are switched, since the panel's height depends on which of them are
    // shown.
    FitPanel();
}

// Signed out, or on a platform without some links, fewer buttons are shown: the panel shrinks to them, so
// that no empty band is left on the page.
void PopupSetting::FitPanel() {
    // Laid out first, so that the size read below belongs to the rows now visible.
    _rows->Arrange();
    const Node* page = _rows->GetNode().Parent();
    // What the panel takes up beyond its page. This must be the same at any panel height, or
    // repeated calls would drift.
    const float frame = _panel->Size().y - page->Size().y;
    // With rows of 600, a panel of 1200 and a page of 1000, the frame is 200 and the height 600 +
    // 112 + 200 = 912.
    const float height = _rows->GetNode().Size().y + 2 * kPagePadding + frame;
    // Never grows beyond the height the panel was created with, even if the rows would need more.
    _panel->SetSize({_panel->Size().x, std::min(height, _panelHeight)});
}

void PopupSetting::Signin() {
    Click();
    // Being signed in already is answered with the same alert as having no connection.
    if (!TimeManager::Instance().IsConnected() || PlayFabManager::Instance().isSignin) {
        return PopupAlert::Show(Alert::LoginFail, -1, true);
    }
    UIManager::Instance().ShowPopup("PopupLoading");
    // Registered before SignIn starts, so that a sign-in that ends at once still finds it.
    // WhileAlive covers the popup being gone by then.
    GameManager::Instance().OnEndLoadingListener = WhileAlive(this, [this] { RefreshLoginBtn(); });
    SocialManager::Instance().SignIn(false, true);
}

void PopupSetting::Signout() {
    Click();
    SocialManager::SignOut();
    RefreshLoginBtn();
}

void PopupSetting::SetNickname() {
    Click();
    // PopupNickname takes this listener out and calls it when it finishes. If that popup is closed
    // without a change the listener stays behind, and the next press replaces it.
    GameManager::Instance().OnChangedNickName = WhileAlive(this, [this] { RefreshLoginBtn(); });
    UIManager::Instance().ShowPopup("PopupNickName");
}

void PopupSetting::SaveData() {
    Click();
    PlayerInfo::Instance().CloudSave({.items = true, .housing = true, .others = true, .showResult = true});
}

void PopupSetting::LinkGoogle() {
    PlayFabDeeplinkManager::Instance().LaunchBrowserAuth();
}

void PopupSetting::Withdrawal() {
    Click();
    // With a deletion already pending there is nothing more to ask for: the title scene is where
    // PopupAccountRestore offers to undo it.
    if (GameManager::Instance().IsAccountRedrawal)
        return UIManager::Instance().ChangeScene(ConstantData::SCENE_TITLE);
    UIManager::Instance().ShowPopup("PopupWithdrawal", true);
}

void PopupSetting::CopyPlayfabId() {
    const PlayFabManager& backend = PlayFabManager::Instance();
    // Signed out, the clipboard keeps what it holds.
    if (backend.isSignin) World::Current().Service<Device>().SetClipboard(backend.PlayFabId);
}

// --- Gifts

void PopupSetting::GetUUIDReward() {
    Click();
    const auto onReply = [popup = Ref(this)](const std::string& body) {
        const std::optional<int> reply = ParseInt(body);
        // A body that is not a number credits nothing and opens no panel.
        if (!reply) return;
        // Credited before the popup is tested and independently of it: only showing the reply
        // needs the popup.
        CreditReward(*reply);
        if (popup) popup->ShowRewardReply(*reply);
    };
    Reward::Connect(&GetNode(), ConstantData::GAMEID(), SupportTools::UUID_SHORT(), onReply);
}

void PopupSetting::ShowRewardReply(int reply) {
    _goRewardPanel->SetActive(true);
    // Zero and negative replies mean that no reward was given, matching the test in CreditReward.
    if (reply <= 0) {
        _txtRewardDesc->SetText(XmlLocalization::GetValue(TEXT_TYPE::REWARD_FAIL_DESC));
        _txtRewardOkBtn->SetText(XmlLocalization::GetValue(TEXT_TYPE::OK));
    } else if (const int kind = reply % kRewardKinds; kind == kGoldKind || kind == kUncreditedKind) {
        // The amount is shown without its kind: 3000 and 3001 both read as 3, though only the
        // first was added to the gold here.
        _txtRewardDesc->SetText(XmlLocalization::Format(TEXT_TYPE::REWARD_DESC, reply / kRewardKinds));
        _txtRewardOkBtn->SetText(XmlLocalization::GetValue(TEXT_TYPE::RECEIVE));
    }
}

void PopupSetting::CloseRewardPanel() {
    _goRewardPanel->SetActive(false);
}

// --- Ways out of the game

void PopupSetting::OpenPage(std::string_view setting) const {
    Click();
    // The argument is the name of a setting, not an address; the address is looked up at each
    // press.
    World::Current().Service<Device>().OpenUrl(ServiceSettings::Instance().Url(setting));
}

void PopupSetting::Review() {
    Click();
    UIManager::Instance().ShowPopup("PopupReview", true);
}

void PopupSetting::Share() {
    Click();
    SupportTools::Share("Glimmerholt", ConstantData::APPLICATION_ID);
}

void PopupSetting::Gdpr() {
    UmpManager::ShowConsent();
}

void PopupSetting::ShowMoreGame() {
    ShowMoreGames();
}

void PopupSetting::Cheat() {
    // Closed first, so the cheat popup takes the place of this one, unlike the language and review
    // popups, which open while it is still there.
    Close();
    UIManager::Instance().ShowPopup(UIScreens::POPUP_CHEAT, true);
}

}  // namespace gh
