/*
 * Helpers for the desktop services: delayed answers that carry a simulated fault, and tokens that
 * persist in the preferences.
 */
#include "platform/desktop/forms.h"

#include "engine/scene/world.h"
#include "platform/device/preferences.h"
#include "platform/device/random_token.h"

namespace gh {

void AnswerLater(Outside service, std::function<void(Fault)> answer) {
    const Fault fault = Faults::Instance().Of(service);
    // The fault is fixed at the call, not when the answer runs. A silent service never answers, so
    // callers must not count on it.
    if (fault != Fault::Silent) World::Current().Post([fault, answer = std::move(answer)] { answer(fault); });
}

std::string InstallationToken(const std::string& preference) {
    auto& preferences = World::Current().Service<Preferences>();
    if (!preferences.Has(preference)) preferences.SetString(preference, RandomToken());
    return preferences.GetString(preference);
}

}  // namespace gh
