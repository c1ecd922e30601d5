/*
 * Runs the consent steps as chained callbacks, sharing one flag in the world's state that goes up
 * when a run ends, with or without an error. ConsentRequest raises it for the first time, and
 * ShowConsent needs it raised before it can start.
 */
#include "services/privacy/ump_manager.h"

#include "platform/outside/consent.h"
#include "services/admob_manager.h"

namespace gh {
namespace {

using Outcome = std::optional<ConsentError>;

struct ConsentStep {
    bool isFinished = false;
};

Consent& Service() {
    return World::Current().Service<Consent>();
}

void Finish(const Outcome& error, std::string_view stage) {
    if (error) LogError("{} error : {} - {}", stage, error->code, error->message);
    World::Current().State<ConsentStep>().isFinished = true;
}

}  // namespace

void UmpManager::ConsentRequest() {
    Service().Update([](const Outcome& updateError) {
        if (updateError) return Finish(updateError, "consent");
        Service().LoadAndShowFormIfRequired([](const Outcome& error) {
            // Ads start before the flag goes up, so code that waits for IsConsentFinish finds
            // InitAdmob already called.
            if (!error && Service().CanRequestAds()) AdmobManager::Instance().InitAdmob(true);
            Finish(error, "form");
        });
    });
}

void UmpManager::ShowConsent() {
    // Tests and lowers the flag in one step, so a second call returns here until Finish raises it
    // again.
    if (!std::exchange(World::Current().State<ConsentStep>().isFinished, false)) return;
    Service().LoadForm([](const Outcome& loadError) {
        if (loadError) return Finish(loadError, "form");
        Service().ShowForm([](const Outcome& error) { Finish(error, "form show"); });
    });
}

bool UmpManager::IsConsentFinish() {
    return World::Current().State<ConsentStep>().isFinished;
}

bool UmpManager::IsConsentOn() {
    return Service().IsPrivacyOptionsRequired();
}

}  // namespace gh
