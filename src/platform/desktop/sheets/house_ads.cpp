/*
 * Plays the part of an ad network with cards about the game, drawn from its own templates and
 * sheets. HouseAds answers the loads, a HouseView keeps a small card on screen, and a HouseCard
 * shows one full-screen card a single time. WhyNoCard decides for them all whether a card may
 * appear. Answers that touch a view or a card are wrapped in WhileAlive, since their owner may be
 * destroyed before they come.
 */
#include "engine/scene/world.h"
#include "engine/template/template.h"
#include "platform/desktop/forms.h"
#include "platform/desktop/sheets/sheet.h"
#include "platform/outside/ad_network.h"
#include "platform/outside/consent.h"

namespace gh {
namespace {

constexpr char kAdapter[] = "HouseAds";
constexpr int kCardCount = 3;

// A card about the game itself earns nothing, and says so.
AdValue NoRevenue() {
    return {.currencyCode = "USD"};
}

// Empty when a card may be shown.
std::string WhyNoCard(Fault fault) {
    // A fault outranks missing consent. Callers that pass Fault::None ask about consent alone, and
    // it is looked up each time, so a changed answer counts from the next call.
    if (fault == Fault::Fail) return "the ad network cannot be reached";
    if (fault == Fault::Refuse) return "no fill";
    return World::Current().Service<Consent>().CanRequestAds() ? "" : "no consent";
}

class HouseView final : public AdView {
public:
    HouseView(AdSize size, AdPosition position) : _size(size), _position(position) {}
    // The node is kept across scenes, so no scene change would remove it for the view.
    ~HouseView() override { TakeDown(); }

    std::string AdapterName() const override { return _isLoaded ? kAdapter : ""; }

    void Load() override {
        AnswerLater(Outside::Ads, WhileAlive(this, [this](Fault fault) {
                        if (const std::string reason = WhyNoCard(fault); !reason.empty())
                            return OnLoadFailed(reason);
                        _isLoaded = true;
                        // Applies what was last asked for while loading: the card appears by
                        // itself unless SetVisible(false) came first. `_isLoaded` must be set
                        // before this, or SetVisible would turn back.
                        SetVisible(_isVisible);
                        OnLoaded();
                    }));
    }

    void SetVisible(bool isVisible) override {
        _isVisible = isVisible;
        if (!isVisible) return TakeDown();
        // A node that is already up stays as it is, so showing twice neither stacks two cards nor
        // reports OnPaid twice.
        if (_node || !_isLoaded || !WhyNoCard(Fault::None).empty()) return;

        _node = &Template::Find(_size == AdSize::Banner ? "Platform/BannerAd" : "Platform/MediumAd")
                     .Instantiate();
        _node->KeepAcrossScenes();
        // Anchors and pivot are the same point, so the card is placed by the edge it belongs to.
        // Top gives (0.5, 1), the middle of the upper edge; Center gives (0.5, 0.5) and the
        // remaining position (0.5, 0).
        const Vec2 anchor{0.5f, _position == AdPosition::Top      ? 1
                                : _position == AdPosition::Center ? 0.5f
                                                                  : 0};
        _node->Child(0).SetAnchors(anchor, anchor);
        _node->Child(0).SetPivot(anchor);
        // Reported once for each time the card is put up, so again after it was hidden and shown.
        AnswerLater(Outside::Ads, WhileAlive(this, [this](Fault) { OnPaid(NoRevenue()); }));
    }

private:
    void TakeDown() {
        if (_node) _node->Destroy();
        _node = nullptr;
    }

    AdSize _size;
    AdPosition _position;
    Ref<Node> _node;
    bool _isLoaded = false;
    bool _isVisible = true;
};

class HouseCard final : public FullScreenAd {
public:
    explicit HouseCard(AdFormat format) : _format(format) {}
    ~HouseCard() override {
        // Destroyed without an answer, so Close does not run for a card that is going away.
        if (_sheet) _sheet->GetNode().Destroy();
    }

    std::string AdapterName() const override { return kAdapter; }
    bool CanShow() const override { return !_isUsed && WhyNoCard(Fault::None).empty(); }

    void Show() override {
        // Marked as used before the outcome is known: a card whose showing fails cannot be tried
        // again, and a second Show does nothing at all.
        if (std::exchange(_isUsed, true)) return;
        AnswerLater(Outside::Ads, WhileAlive(this, [this](Fault fault) {
                        if (const std::string reason = WhyNoCard(fault); !reason.empty())
                            return OnShowFailed(reason);
                        // The frame number picks the card: 100 % 3 is 1, which gives "AdCard1".
                        const std::string card =
                            "AdCard" + std::to_string(World::Current().Frame() % kCardCount);
                        // `this` is never null, though Ref's test of it makes the analyzer think so.
                        // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage)
                        _sheet = &Sheet::Show(card, WhileAlive(this, [this](bool) { Close(); }));
                        OnOpened();
                        OnImpression();
                        OnPaid(NoRevenue());
                    }));
    }

private:
    void Close() {
        // Both answers of the sheet lead here, so a rewarded card gives its reward however it is
        // closed.
        if (_format == AdFormat::Rewarded) OnRewardEarned();
        // Last, as a listener may destroy this.
        OnClosed();
    }

    AdFormat _format;
    Ref<Sheet> _sheet;
    bool _isUsed = false;
};

class HouseAds final : public AdNetwork {
public:
    void Initialize(std::function<void(const std::vector<AdAdapterStatus>&)> onReady) override {
        AnswerLater(Outside::Ads, [onReady](Fault fault) {
            // Only Fail makes the adapter unready. Refuse shows later, as "no fill" when a card is
            // loaded.
            onReady(
                {{.name = kAdapter, .description = "cards about the game", .isReady = fault != Fault::Fail}});
        });
    }

    std::unique_ptr<AdView> CreateView(const std::string&, AdSize size, AdPosition position) override {
        return std::make_unique<HouseView>(size, position);
    }

    void Load(const std::string&, AdFormat format, OnLoad onLoad) override {
        AnswerLater(Outside::Ads, [format, onLoad](Fault fault) {
            const std::string reason = WhyNoCard(fault);
            // The listener gets either a card and an empty reason, or no card and the reason why.
            onLoad(reason.empty() ? std::make_unique<HouseCard>(format) : nullptr, reason);
        });
    }
};

}  // namespace

std::unique_ptr<AdNetwork> MakeHouseAds() {
    return std::make_unique<HouseAds>();
}

}  // namespace gh
