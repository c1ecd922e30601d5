#pragma once

#include "core/texts/xml_localization.h"
#include "platform/desktop/system/desktop.h"
#include "platform/faults.h"
#include "platform/service_settings.h"
#include "server/host.h"
#include "services/account/playfab_manager.h"
#include "services/account/social_manager.h"
#include "services/downloads/asset_bundle_manager.h"
#include "services/downloads/play_asset_delivery_manager.h"
#include "tests/journeys/journey.h"
#include "tests/server/wire_client.h"
#include "tests/support/game_host.h"

namespace gh {

// The whole game, with a host that outlasts its runs and keeps the game's time.
class OnlineGame : public Journey {
protected:
    static constexpr int kDay = 24 * 60 * 60;

    OnlineGame() {
        options.platform.servicesUrl = host.Url();
        overlay.Write("Templates/Scenes/quiet.tpl",
                      "Quiet:\n  Camera: use=Kit/Camera\n  Canvas: use=Kit/Canvas\n");
    }
    ~OnlineGame() override { Quit(); }

    // Through the start-up, and then to a scene in which nothing happens by itself.
    void Boot() {
        Start();
        game->UntilScene("TitleScene");
        game->Step(2);
        game->StepUntil([] { return !PlayAssetDeliveryManager::Instance().IsDownloading(); }, "bundles");
        UIManager::Instance().ChangeScene("Quiet");
        game->UntilScene("Quiet");
    }

    // Long enough for any chain of requests, and for a popup to spring in.
    void Settle() { game->Step(30); }
    void Open(std::string_view popup) {
        UIManager::Instance().ShowPopup(popup);
        Settle();
    }
    void PressAndSettle(std::string_view button) {
        Press(button);
        Settle();
    }

    bool Shows(const std::string& text) const { return std::ranges::count(game->Texts(), text) > 0; }
    bool Shows(TEXT_TYPE text) const { return Shows(XmlLocalization::GetValue(text)); }
    static GameManager& Game() { return GameManager::Instance(); }
    static bool IsSignedIn() { return PlayFabManager::Instance().isSignin; }
    static void UseHost(const std::string& url) { ServiceSettings::Instance().Set("host", url); }

    // Another client of the same host.
    WireClient Visitor(const std::string& account) const {
        WireClient client(host.Url(), account);
        client.Login();
        return client;
    }
    nlohmann::json CloudCopy() const { return Visitor(options.platform.account).Login()["userData"]; }

    TemporaryFolder hostData;
    server::Host host{GameHostOptions(hostData.Path(), game, options)};
};

}  // namespace gh
