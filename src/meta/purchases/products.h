#pragma once

#include "platform/outside/store.h"

namespace gh {

// Binds every product id to what it grants, in GameManager::purchaseCallback, and hands the ids to the
// store. Only the first call of a run does anything.
void RegisterProducts();

// Credits what the store says was bought, wherever the player is, and tells the player of a failure.
class InappListener final : public StoreListener {
public:
    void OnPurchaseSuccess(const Product& product) override;
    void OnPurchaseFailed(const Product& product, int errorCode) override;
};

}  // namespace gh
