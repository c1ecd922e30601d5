/*
 * Drives the settings popup and what opens from it: the account buttons, the language, the push
 * switches, gifts and the nickname. The fixture boots the game with a locale and opens the popup,
 * then tests press handlers by name and check what is shown, clickable or stored. Gifts come
 * either from the test host, which remembers what it has granted, or from a scripted server when a
 * test needs odd or slow replies. Presses that start a request have to settle before their result
 * can be read.
 */
#include "engine/draw/views/screen.h"
#include "engine/ui/input_field.h"
#include "services/device/support_tools.h"
#include "services/ranking/qel_playfab_manager.h"
#include "services/settings/popup_nickname.h"
#include "services/settings/popup_setting.h"
#include "tests/platform/scripted_server.h"
#include "tests/services/online_game.h"
#include "tools/gestures/gestures.h"

namespace gh {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::EndsWith;

class Settings : public OnlineGame {
protected:
    void OpenSettings(const std::string& locale = "en_US") {
        options.platform.locale = locale;
        Boot();
        Open("PopupSetting");
    }
    // Joins the clickable names with spaces in the order they were asked for, so an expected
    // string has to follow that order.
    std::string Offered(std::initializer_list<const char*> handlers) const {
        std::string offered;
        for (const char* handler : handlers) {
            if (game->CanClick(handler)) offered += (offered.empty() ? "" : " ") + std::string(handler);
        }
        return offered;
    }
};

// Signed out, the panel loses two buttons and their row, but keeps the margin around what is left.
TEST_F(Settings, ThePanelShrinksToTheButtonsThatItShows) {
    OpenSettings();
    const auto margins = [] {
        const Node& panel = *World::Current().FindNode("PopupSetting")->Find("Panel");
        const Rect page = ScreenRect(*panel.Find("Paper"));
        const Rect rows = ScreenRect(*panel.Find("Paper/Rows"));
        // The paper's height, the gap above the rows and the gap below them, with y growing
        // upwards.
        return std::tuple{page.size.y, page.Max().y - rows.Max().y, rows.min.y - page.min.y};
    };
    const auto [tall, above, below] = margins();
    PressAndSettle("Signout");
    const auto [height, top, bottom] = margins();
    EXPECT_LT(height, tall - 80);
    EXPECT_NEAR(top, above, 1);
    EXPECT_NEAR(bottom, below, 1);
    PressAndSettle("Signin");
    EXPECT_NEAR(std::get<0>(margins()), tall, 1);
}

TEST_F(Settings, OffersWhatFitsTheSignInAndTheLanguage) {
    const auto accountButtons = [&] {
        // Withdrawal and LinkGoogle are expected in none of the states below. Asking for them
        // checks that they stay away.
        return Offered({"Signin", "Signout", "SaveData", "SetNickname", "Withdrawal", "LinkGoogle"});
    };
    OpenSettings();
    EXPECT_EQ(accountButtons(), "Signout SaveData SetNickname");
    Press("CopyPlayfabId");
    EXPECT_TRUE(Shows("User ID:" + RecordingDesktop::Instance().clipboard));
    PressAndSettle("Signout");
    EXPECT_EQ(accountButtons(), "Signin");
    PressAndSettle("Signin");
    EXPECT_EQ(accountButtons(), "Signout SaveData SetNickname");

    for (const auto& [choice, offered] :
         {std::pair{"SetJa", "OpenTwitter"}, {"SetKo", "SetNightPush"}, {"SetDe", "OpenDiscord"}}) {
        PressAndSettle("ShowChangeLanguage");
        Press(choice);
        Press("ApplyLanguage");
        game->UntilScene("LogoScene");
        // Boots with the default en_US locale again, so the buttons show that the stored language
        // wins over the device's.
        OpenSettings();
        EXPECT_EQ(Offered({"OpenTwitter", "OpenDiscord", "SetNightPush"}), offered);
    }
    PressAndSettle("ShowChangeLanguage");
    Press("SetHi");
    // Leaves without ApplyLanguage, so the German of the last round stays.
    PressKey(Key::Escape);
    EXPECT_EQ(Player().LanguageCode(), ToInt(XmlLocalization::Language::de));
}

TEST_F(Settings, NightPushNeverStaysOnWithoutPush) {
    Boot();
    // The night push button is offered in Korean, as the test above shows. The language and both
    // flags are set before the popup opens, so that it starts from both off.
    XmlLocalization::SetLanguage(XmlLocalization::Language::ko);
    Player().SetIsPushNotification(false);
    Player().SetIsNightTimePushNotification(false);
    Open("PopupSetting");
    // Each row starts from the flags that the row before left, given as push, then night push.
    // Turning night push on brings push along, and turning push off takes night push with it. Such
    // a double change has its own notice, so the same button can give different texts.
    const std::tuple<const char*, bool, bool, TEXT_TYPE> kPresses[] = {
        {"SetNightPush", true, true, TEXT_TYPE::PUSH_ALL_AGREE},
        {"SetPush", false, false, TEXT_TYPE::PUSH_ALL_IGNORE},
        {"SetPush", true, false, TEXT_TYPE::PUSH_AGREE},
        {"SetNightPush", true, true, TEXT_TYPE::NIGHT_TIME_PUSH_AGREE},
        {"SetNightPush", true, false, TEXT_TYPE::NIGHT_TIME_PUSH_IGNORE},
        {"SetPush", false, false, TEXT_TYPE::PUSH_IGNORE}};
    for (const auto& [button, push, night, notice] : kPresses) {
        PressAndSettle(button);
        EXPECT_EQ(std::pair(Player().IsPushNotification(), Player().IsNightTimePushNotification()),
                  std::pair(push, night));
        // The notice carries a date, so this holds while the game's clock stands on that day.
        EXPECT_TRUE(Shows(XmlLocalization::Format(notice, 2027, 1, 15))) << ToInt(notice);
        PressAndSettle("OnClickCloseBtn");
    }
}

TEST_F(Settings, AGrantedGiftPaysOnceEvenIfThePopupHasGone) {
    OpenSettings();
    const int gold = Player().Gold();
    server::GrantReward(hostData.Path(), "1", SupportTools::UUID_SHORT(), 50);
    PressAndSettle("GetUUIDReward");
    EXPECT_TRUE(Shows("You received 50 gold!"));
    PressKey(Key::Escape);
    // The grant was used up by the first request, so the same device now gets the refusal.
    PressAndSettle("GetUUIDReward");
    EXPECT_TRUE(Shows(TEXT_TYPE::REWARD_FAIL_DESC));
    PressAndSettle("CloseRewardPanel");

    server::GrantReward(hostData.Path(), "1", SupportTools::UUID_SHORT(), 7);
    // Called directly, not pressed and settled, so that the popup is destroyed before the reply is
    // handled. The 7 gold must still arrive: 50 + 7 = 57, in the balance and in the number on
    // display.
    game->GetWorld().FindComponent<PopupSetting>()->GetUUIDReward();
    game->GetWorld().FindComponent<PopupSetting>()->GetNode().Destroy();
    Settle();
    EXPECT_EQ(std::pair(Player().Gold(), Player().DisplayGold()), std::pair(gold + 57, gold + 57));
}

TEST_F(Settings, OtherGiftRepliesCreditNothing) {
    OpenSettings();
    const int gold = Player().Gold();
    ScriptedServer server;
    // Sends the gift request to the scripted server, which lets the test choose status and body.
    ServiceSettings::Instance().Set("reward.address", server.Url("/gift"));
    // A null text means that no reward panel may open. That goes for a body that is no number, a
    // number far too large and a failed status, even with a proper amount in its body.
    const std::tuple<int, const char*, const char*> kReplies[] = {
        {200, "2001", "You received 2 gold!"},
        {200, "1500", "You received 2 gold!"},
        {200, "-1000", "There is no gift waiting for you."},
        {200, "<html>", nullptr},
        {200, "5000000000000", nullptr},
        {500, "5000", nullptr}};
    allowsErrors = true;
    for (const auto& [status, body, shown] : kReplies) {
        server.Set("/gift", {status, body});
        PressAndSettle("GetUUIDReward");
        ASSERT_EQ(game->CanClick("CloseRewardPanel"), shown != nullptr) << body;
        // There is no panel to close in this case.
        if (!shown) continue;
        EXPECT_TRUE(Shows(shown)) << body;
        PressAndSettle("CloseRewardPanel");
    }
    // Compared after the whole loop, so it covers the replies that open a panel as well.
    EXPECT_EQ(Player().Gold(), gold);
}

TEST_F(Settings, AGiftIsAskedForOnceAtATime) {
    OpenSettings();
    const int gold = Player().Gold();
    ScriptedServer server;
    ServiceSettings::Instance().Set("reward.address", server.Url("/gift"));
    // The delay keeps the first request under way while the second press comes. The amount is in
    // thousandths, so 3000 pays 3 gold.
    server.Set("/gift", {200, "3000", std::chrono::milliseconds(300)});
    const auto ask = [&](int presses) {
        for (int press = 0; press < presses; ++press)
            game->GetWorld().FindComponent<PopupSetting>()->GetUUIDReward();
        game->StepUntil([&] { return game->CanClick("CloseRewardPanel"); }, "the reply");
        Settle();
        PressAndSettle("CloseRewardPanel");
    };
    ask(2);
    EXPECT_EQ(server.Served().size(), 1u);
    // The second round shows that a finished request lets the next one through. Two replies of 3
    // make the 6 gold below.
    ask(1);
    EXPECT_EQ(server.Served().size(), 2u);
    EXPECT_EQ(Player().Gold(), gold + 6);
}

TEST_F(Settings, ANicknameMustBeSoundAndFree) {
    // Takes the name on the host first, under another player, so that asking for it later
    // collides.
    Visitor("other").Rename("Taken");
    OpenSettings();
    for (const std::string& name :
         {"ab"s, "여우"s, "a b"s, "ab\u3000c"s, "ab\u2028c"s, "xFUCKx"s, Game().PlayfabID}) {
        EXPECT_FALSE(PopupNickname::IsAcceptable(name)) << name;
    }

    PressAndSettle("SetNickname");
    // Nothing has been typed yet, so OK cannot be clicked.
    EXPECT_FALSE(game->CanClick("OnClickOkBtn"));
    const auto ask = [&](const char* name) {
        // Clears what an earlier try left, or the new name would be added to it.
        game->GetWorld().FindComponent<InputField>()->SetText("");
        Press("Name");
        Type(name);
        PressAndSettle("OnClickOkBtn");
    };
    ask("Taken");
    EXPECT_TRUE(Shows(TEXT_TYPE::NICKNAME_EXIST));
    PressAndSettle("OnClickCloseBtn");
    Faults::Instance().Set(Outside::Backend, Fault::Fail);
    ask("여우야");
    EXPECT_TRUE(Shows(TEXT_TYPE::ALERT_NETWORK_ERROR_TITLE));
    PressAndSettle("OnClickCloseBtn");
    // The fault lasts until it is lifted, and the next name has to reach the host.
    Faults::Instance().SetOffline(false);
    // Twelve characters, which are still accepted; the three of the name before also got as far as
    // the host.
    ask("열두글자까지되는여우이름");
    EXPECT_THAT(Popups(), ElementsAre("PopupSetting"));
    // A name can be set once: after success the button is gone and the first login is over.
    EXPECT_FALSE(game->CanClick("SetNickname") || QelPlayfabManager::Instance().IsFirstLogin);

    Boot();
    EXPECT_EQ(Game().PlayfabID, "열두글자까지되는여우이름");
    EXPECT_FALSE(Game().IsDefaultNickName);
}

TEST_F(Settings, LeadsToItsPages) {
    OpenSettings();
    for (const char* button : {"ZenDesk", "Facebook", "ShowMoreGame", "Share", "Accept"})
        PressAndSettle(button);
    // Three of the five presses open a page. Share, confirmed with Accept, puts its link on the
    // clipboard instead.
    EXPECT_THAT(RecordingDesktop::Instance().opened,
                ElementsAre(EndsWith("/help"), EndsWith("/community"), EndsWith("/store")));
    EXPECT_THAT(RecordingDesktop::Instance().clipboard, EndsWith("/store?id=com.quenlor.qel"));
}

}  // namespace
}  // namespace gh
