#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dz {

enum class TransactionState { Initialized, Purchased, Restored, Cancelled, Failed, Refunded };

// "purchased", "cancelled" ...
std::string_view nameOf(TransactionState state);

// One event of the store. The first after `start` has the state Initialized and no product.
struct Transaction {
    TransactionState state = TransactionState::Failed;
    std::string productIdentifier;
    bool isError = false;
    std::string identifier;
    std::string receipt;
    std::string signature;
    std::string date;
};

struct StoreProduct {
    std::string productIdentifier;
    std::string localizedPrice;
};

// Only a permanent product comes back in a restore.
enum class ProductKind { Consumable, Permanent };

// The client of an application store. Every answer comes in a later frame; wrap callbacks in `Scope::guard`.
class Store {
public:
    using Listener = std::function<void(const Transaction&)>;
    using ProductsCallback = std::function<void(const std::optional<std::vector<StoreProduct>>&)>;

    virtual ~Store() = default;

    virtual void start(Listener listener) = 0;
    virtual bool isActive() const = 0;
    virtual bool canMakePurchases() const = 0;
    virtual bool canLoadProducts() const = 0;

    virtual void loadProducts(const std::vector<std::string>& identifiers, ProductsCallback onAnswer) = 0;
    virtual void purchase(const std::string& productIdentifier, ProductKind kind) = 0;
    virtual void restore() = 0;
    virtual void finishTransaction(const Transaction& transaction) = 0;
};

} // namespace dz
