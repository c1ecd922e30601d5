#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gh {

struct Product {
    std::string id;
    double localizedPrice = 0;
    std::string isoCurrencyCode;
    std::string transactionId;
};

enum class PurchaseError {
    StoreUnavailable = 0,
    PurchasePending = 1,
    UnknownProduct = 2,
    Cancelled = 4,
    Declined = 5
};

class StoreListener {
public:
    virtual ~StoreListener() = default;
    virtual void OnInitialized() {}
    virtual void OnInitializeFailed(int /*reason*/) {}
    virtual void OnPurchaseSuccess(const Product& product) = 0;
    // The code is a PurchaseError.
    virtual void OnPurchaseFailed(const Product& product, int errorCode) = 0;
};

// The in-app store. Every product is consumable, and the listener is never called from inside a call.
class Store {
public:
    virtual ~Store() = default;
    virtual void Initialize(std::vector<std::string> productIds, std::unique_ptr<StoreListener> listener) = 0;
    virtual void Buy(const std::string& productId) = 0;
    // For a buy button, such as "$2.20"; "-" for a product that the store does not know.
    virtual std::string PriceText(std::string_view productId) const = 0;
    virtual void OpenRefundPage() = 0;
};

}  // namespace gh
