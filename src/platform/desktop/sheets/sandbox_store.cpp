/*
 * Plays a store in which a sheet takes the place of a payment. Initialize must come first, as it
 * brings the product ids and the listener that hears of every outcome. Buy checks the product and
 * opens the sheet, and the player's answer goes to Settle, which reports a purchase or, through
 * Fail, an error.
 */
#include <fmt/core.h>

#include <algorithm>

#include "engine/base/numbers.h"
#include "engine/scene/world.h"
#include "platform/desktop/forms.h"
#include "platform/desktop/sheets/sheet.h"
#include "platform/device/device.h"
#include "platform/device/random_token.h"
#include "platform/outside/store.h"
#include "platform/service_settings.h"

namespace gh {
namespace {

// A product id ends in its price, in thousandths.
double PriceOf(std::string_view productId) {
    // "gems_1990" gives 1990 and so 1.99. An id that does not end in a number costs 0.
    return ParseInt(Split(productId, '_').back()).value_or(0) / 1000.0;
}

class SandboxStore final : public Store {
public:
    void Initialize(std::vector<std::string> productIds, std::unique_ptr<StoreListener> listener) override {
        _productIds = std::move(productIds);
        _listener = std::move(listener);
        AnswerLater(Outside::Store, [this](Fault fault) {
            // Refuse does not stop the store from opening; it turns up in Settle, as a declined
            // purchase.
            if (fault != Fault::Fail) return _listener->OnInitialized();
            _listener->OnInitializeFailed(static_cast<int>(PurchaseError::StoreUnavailable));
        });
    }

    void Buy(const std::string& productId) override {
        if (!_listener) return;
        AnswerLater(
            Outside::Store, [this, product = Product{productId, PriceOf(productId), "USD"}](Fault fault) {
                if (fault == Fault::Fail) return Fail(product, PurchaseError::StoreUnavailable);
                if (!Sells(product.id)) return Fail(product, PurchaseError::UnknownProduct);
                // One purchase at a time. Nothing here clears `_sheet`, so this relies on the Ref
                // being empty once its sheet is destroyed.
                if (_sheet) return Fail(product, PurchaseError::PurchasePending);
                // Copies the product, which the sheet's answer needs long after this call has
                // returned.
                const auto settle = [=, this](bool isAccepted) { Settle(product, isAccepted, fault); };
                _sheet = &Sheet::Show("StoreSheet", settle, PriceText(product.id));
            });
    }

    std::string PriceText(std::string_view productId) const override {
        return Sells(productId) ? fmt::format("${:.2f}", PriceOf(productId)) : "-";
    }

    void OpenRefundPage() override {
        World::Current().Service<Device>().OpenUrl(ServiceSettings::Instance().Url("pages.refund"));
    }

private:
    // False for every id until Initialize has brought the list, so PriceText gives "-" until then.
    bool Sells(std::string_view productId) const { return std::ranges::count(_productIds, productId) > 0; }

    void Fail(const Product& product, PurchaseError error) {
        _listener->OnPurchaseFailed(product, static_cast<int>(error));
    }

    void Settle(Product product, bool isAccepted, Fault fault) {
        // The player's refusal comes first: a purchase can be declined only after it was accepted.
        if (!isAccepted) return Fail(product, PurchaseError::Cancelled);
        if (fault == Fault::Refuse) return Fail(product, PurchaseError::Declined);
        // `product` is a copy, so the id of this one transaction can be added to it.
        product.transactionId = "sandbox-" + RandomToken();
        _listener->OnPurchaseSuccess(product);
    }

    std::vector<std::string> _productIds;
    std::unique_ptr<StoreListener> _listener;
    Ref<Sheet> _sheet;
};

}  // namespace

std::unique_ptr<Store> MakeSandboxStore() {
    return std::make_unique<SandboxStore>();
}

}  // namespace gh
