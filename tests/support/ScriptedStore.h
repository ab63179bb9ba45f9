/*
 * A store in which requests to load, buy or restore do nothing; the test answers in its place by
 * calling the listener that start() kept.
 */
#pragma once

#include "platform/core/Signal.h"
#include "platform/services/Store.h"

namespace dz {

// Says only what the test tells it to.
struct ScriptedStore final : Store {
    void start(Listener newListener) override { listener = std::move(newListener); }
    bool isActive() const override { return true; }
    bool canMakePurchases() const override { return isAllowed; }
    bool canLoadProducts() const override { return false; }
    void loadProducts(const std::vector<std::string>&, ProductsCallback) override {}
    void purchase(const std::string&, ProductKind) override {}
    void restore() override {}
    void finishTransaction(const Transaction&) override { onFinish(); }

    Listener listener;
    // Does nothing by default, so that a test may ignore finished transactions.
    Callback onFinish = [] {};
    bool isAllowed = true;
};

} // namespace dz
