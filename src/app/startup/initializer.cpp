/*
 * Prepares the game behind the logo and decides which scene follows. Each start resets the load
 * flags and runs SetUpRoutine; the first of a run goes through InitializeApplication before that,
 * for the profile, the language and the account services. The routine registers products and
 * notifications, then either shows the terms, whose acceptance leads to LogoScene, or asks for ad
 * consent and goes on to the title, perhaps by way of a promotion.
 */
#include "app/startup/initializer.h"

#include "core/constants/constant_data.h"
#include "core/constants/deployment.h"
#include "core/game/game_manager.h"
#include "core/profile/player_info.h"
#include "core/texts/xml_localization.h"
#include "core/ui/screens/ui_manager.h"
#include "engine/base/numbers.h"
#include "engine/template/declaration.h"
#include "meta/purchases/products.h"
#include "services/account/social_listener.h"
#include "services/device/mobile_notification_manager.h"
#include "services/device/support_tools.h"
#include "services/privacy/agree_manager.h"
#include "services/privacy/ump_manager.h"
#include "services/promotion/more_manager.h"
#include "services/ranking/qel_playfab_manager.h"
#include "services/time_manager.h"

namespace gh {
namespace {

constexpr int kSecondsPerDay = 24 * 60 * 60;

// Takes the server's time, and counts each UTC day on which the game is played.
void OnServerTime(const std::string& body) {
    // An answer that is no number becomes 0 and is dropped like any time that is not positive, so
    // it changes neither the clock nor the day count.
    const int time = ParseInt(body).value_or(0);
    if (time <= 0) return;
    GameManager& game = GameManager::Instance();
    PlayerInfo& player = PlayerInfo::Instance();
    game.SetUnixTime(time);
    // Whole division gives the number of the day, so midnight counts and not 24 hours gone by:
    // 86399 is on day 0 and 86400 on day 1.
    if (time / kSecondsPerDay == player.LastPlayDay() / kSecondsPerDay) return;

    player.SetLastPlayDay(time);
    player.SetPlayDayCount(Saturate(std::int64_t{player.PlayDayCount()} + 1));
    // The days need not follow one another. The flag in the profile keeps the event from going out
    // again on day 4 and later.
    if (player.PlayDayCount() >= 3 && !player.IsDay3Play()) {
        player.SetIsDay3Play(true);
        game.AdjustLogEvent(AttributionToken(Milestone::Day3));
    }
    if (player.PlayDayCount() >= 7 && !player.IsDay7Play()) {
        player.SetIsDay7Play(true);
        game.AdjustLogEvent(AttributionToken(Milestone::Day7));
    }
}

// The player's own choice wins over the device's.
void ChooseLanguage() {
    PlayerInfo& player = PlayerInfo::Instance();
    GameManager::Instance().SetMyLanguage(SupportTools::GetLanguageCode());
    const int code = player.LanguageCode();
    if (code >= 0 && code < XmlLocalization::kLanguageCount) {
        XmlLocalization::SetLanguage(static_cast<XmlLocalization::Language>(code));
    } else {
        // No usable code is stored, so the language now in force is stored, and later calls find
        // it as the player's choice.
        player.SetLanguageCode(static_cast<int>(XmlLocalization::Instance().m_GameLanguage));
    }
}

}  // namespace

GH_COMPONENT(Initializer);

void Initializer::OnStarted() {
    GameManager& game = GameManager::Instance();
    World::Current().keepsScreenOn = true;
    game.IsMainLoadFinish = false;
    game.IsInappPopupAble = true;
    // Must come before the routine, which uses the profile and the texts that are set up here.
    if (!game.IsInitializeApplication) InitializeApplication();
    StartRoutine(SetUpRoutine());
}

void Initializer::InitializeApplication() {
    World& world = World::Current();
    PlayerInfo& player = PlayerInfo::Instance();
    TimeManager::Instance().Renew(OnServerTime);
    // The profile is loaded before ChooseLanguage, which reads the stored code and may write one.
    player.Load(player.UserId());
    ChooseLanguage();

    QelPlayfabManager::Instance().Init(std::make_unique<PlayFabListener>());
    MoreManager::Instance().Init(ConstantData::APPLICATION_ID);
    SocialManager::Instance().Initialize(std::make_unique<SocialListener>());
    SocialManager::Instance().SignInSilently();
    if (AppEvents& events = world.Service<AppEvents>(); !events.IsInitialized()) events.Initialize();

    world.targetFrameRate = 60;
    GameManager::Instance().IsInitializeApplication = true;
}

Routine Initializer::InitInappProduct() {
    co_await NextFrame();
    RegisterProducts();
}

Routine Initializer::SetUpRoutine() {
    co_await InitInappProduct();
    co_await MobileNotificationManager::Instance().Initialize();
    // The routine ends here when the terms are due. Consent and the title are reached on a later
    // pass, once agreeing has changed the scene.
    if (AgreeManager::Instance().IsAgreeSceneView()) co_return ShowTerms();
    UmpManager::ConsentRequest();
    co_await LeaveRoutine();
}

void Initializer::ShowTerms() {
    const auto setPushChoices = [](bool byDay, bool byNight) {
        PlayerInfo::Instance().SetIsPushNotification(byDay);
        PlayerInfo::Instance().SetIsNightTimePushNotification(byNight);
    };
    const auto agree = [setPushChoices] {
        setPushChoices(AgreeManager::IsNotification(), AgreeManager::IsNightTimeNotification());
        UIManager::Instance().ChangeScene("LogoScene");
    };
    const auto refuse = [] { World::Current().Quit(); };
    // Both kinds of push stay off until the player agrees, so quitting from the terms leaves them
    // off.
    setPushChoices(false, false);
    AgreeManager::Instance().LoadAgreeScene(agree, refuse, /*notification=*/true,
                                            XmlLocalization::GetValue(TEXT_TYPE::GAME_TITLE));
}

Routine Initializer::LeaveRoutine() {
    // The waits follow one another: the logo stays for at least this long, and a slow consent
    // answer can only lengthen it.
    co_await Seconds(ConstantData::LOGO_CHANGE_TIME);
    co_await Until(UmpManager::IsConsentFinish);
    const auto loadTitle = [] { World::Current().LoadScene("TitleScene"); };
    MoreManager& promotion = MoreManager::Instance();
    // The promotion scene is handed loadTitle as its way onward. With nothing to promote, or when
    // that scene does not load, the title is loaded directly.
    if (!promotion.CheckMoreGame() || !promotion.LoadMoreGameScene(loadTitle)) loadTitle();
}

}  // namespace gh
