/*
 * Asks the player for consent to ads and keeps the answer as a preference, 1 for yes and 0 for no.
 * LoadAndShowFormIfRequired asks only while no answer is stored, or takes a yes at once if so
 * constructed, while ShowForm asks anew each time. Both end in Settle, which stores the answer
 * before it calls onEnd, so that CanRequestAds already follows it there.
 */
#include "engine/scene/world.h"
#include "platform/desktop/forms.h"
#include "platform/desktop/sheets/sheet.h"
#include "platform/device/preferences.h"
#include "platform/outside/consent.h"

namespace gh {
namespace {

constexpr char kAnswerPreference[] = "ad_consent";

class ConsentForm final : public Consent {
public:
    explicit ConsentForm(bool isGrantedAtOnce) : _isGrantedAtOnce(isGrantedAtOnce) {}

    void Update(OnEnd onEnd) override {
        AnswerLater(Outside::Consent, [this, onEnd](Fault fault) {
            if (fault == Fault::Fail) return onEnd(ConsentError{2, "the consent service cannot be reached"});
            _isUpdated = true;
            onEnd(std::nullopt);
        });
    }

    void LoadForm(OnEnd onEnd) override {
        AnswerLater(Outside::Consent, [onEnd](Fault fault) {
            // Any fault means that there is no form, while Update gives an error for Fail alone.
            onEnd(fault == Fault::None ? std::nullopt : std::optional(ConsentError{3, "there is no form"}));
        });
    }

    void ShowForm(OnEnd onEnd) override {
        Sheet::Show("ConsentSheet", [onEnd](bool isAccepted) { Settle(isAccepted, onEnd); });
    }

    void LoadAndShowFormIfRequired(OnEnd onEnd) override {
        LoadForm([this, onEnd](const std::optional<ConsentError>& error) {
            // With an answer stored, `error` is empty here, so onEnd hears of success and no sheet
            // appears.
            if (error || Stored().Has(kAnswerPreference)) return onEnd(error);
            _isGrantedAtOnce ? Settle(true, onEnd) : ShowForm(onEnd);
        });
    }

    bool CanRequestAds() const override { return Stored().GetInt(kAnswerPreference) == 1; }
    bool IsPrivacyOptionsRequired() const override { return _isUpdated; }

private:
    static Preferences& Stored() { return World::Current().Service<Preferences>(); }

    static void Settle(bool isAccepted, const OnEnd& onEnd) {
        Stored().SetInt(kAnswerPreference, isAccepted);
        onEnd(std::nullopt);
    }

    bool _isGrantedAtOnce;
    bool _isUpdated = false;
};

}  // namespace

std::unique_ptr<Consent> MakeConsentForm(bool isGrantedAtOnce) {
    return std::make_unique<ConsentForm>(isGrantedAtOnce);
}

}  // namespace gh
