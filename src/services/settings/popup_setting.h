/*
 * Declares the settings screen, with public handlers for its switches, account actions, rewards
 * and outside links above the private parts they share. The page links all pass through OpenPage,
 * while the two Refresh methods and ShowRewardReply cover the toggles, the login buttons and a
 * reward's reply. The node, image and text references are held as Ref fields, next to the sprites
 * for the switches.
 */
#pragma once

#include <string>

#include "core/ui/screens/ui_screen.h"
#include "engine/resources/sprites/sprite.h"

namespace gh {

// Names are enough here, because the header only mentions these types inside Ref. A source that
// uses their members has to include the full headers.
class Image;
class LayoutGroup;
class Text;

// Sound and push switches, the account, gifts, and the links that lead out of the game.
class PopupSetting final : public UIScreen {
public:
    static void Declare(Declaration<PopupSetting>& d);
    bool Backkey() override;

    void SetBgm();
    void SetEft();
    void SetPush();
    void SetNightPush();
    void ShowChangeLanguage();

    void Signin();
    void Signout();
    void SetNickname();
    void SaveData();
    void LinkGoogle();
    void Withdrawal();
    void CopyPlayfabId();

    void GetUUIDReward();
    void CloseRewardPanel();

    // The page links pass a settings key rather than an address, so a new page needs a key of its
    // own.
    void ZenDesk() { OpenPage("pages.help"); }
    void Facebook() { OpenPage("pages.facebook"); }
    void OpenDiscord() { OpenPage("pages.discord"); }
    void OpenTwitter() { OpenPage("pages.twitter"); }
    void Review();
    void Share();
    void Gdpr();
    void ShowMoreGame();
    void Cheat();

private:
    void OnCreated() override;
    void OnShown() override;
    void Click() const;
    void OpenPage(std::string_view setting) const;
    void RefreshToggles();
    void RefreshLoginBtn();
    void FitPanel();
    void ShowRewardReply(int reply);

    Ref<Image> _imgBgm, _imgEft, _imgPush, _imgNightPush;
    // Sprites come in on and off pairs, one pair for each of the four switch images above.
    Sprite _sprBgmOn, _sprBgmOff, _sprEftOn, _sprEftOff, _sprPushOn, _sprPushOff, _sprNightPushOn,
        _sprNightPushOff;
    Ref<Node> _goNightPush;
    Ref<Node> _goBtnNickname, _goBtnSave, _goBtnLinkAccount, _goBtnWithDrawal;
    Ref<Node> _goBtnSignInGamecenter, _goBtnSignInGoogle, _goBtnSignOut;
    Ref<Node> _goReviewShare, _goBtnGdpr, _goDiscord, _goTwitter, _goBtnCheat;
    Ref<Text> _txtUUID, _txtUserId, _txtVersion;
    Ref<Node> _goWaitPanel;
    Ref<Node> _goRewardPanel;
    Ref<Text> _txtRewardDesc, _txtRewardOkBtn;
    Ref<Node> _panel;
    Ref<LayoutGroup> _rows;
    float _panelHeight = 0;  // the template's, which has room for every row
};

}  // namespace gh
