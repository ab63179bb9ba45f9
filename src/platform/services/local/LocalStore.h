#pragma once

#include "platform/services/Store.h"
#include "platform/services/local/Ledger.h"

namespace dz {

// A store that asks the player, takes no money and says so.
class LocalStore final : public Store {
public:
    explicit LocalStore(Runtime& runtime);

    void start(Listener listener) override;
    bool isActive() const override { return listener_ != nullptr; }
    bool canMakePurchases() const override { return true; }
    bool canLoadProducts() const override { return true; }

    void loadProducts(const std::vector<std::string>& identifiers, ProductsCallback onAnswer) override;
    void purchase(const std::string& productIdentifier, ProductKind kind) override;
    void restore() override;
    // Nothing was charged, so there is nothing to settle.
    void finishTransaction(const Transaction&) override {}

private:
    void completePurchase(const std::string& productIdentifier, ProductKind kind);
    void deliver(TransactionState state, const std::string& productIdentifier = {});

    Runtime& runtime_;
    Ledger ledger_;
    Listener listener_;
    Scope scope_;
};

} // namespace dz
