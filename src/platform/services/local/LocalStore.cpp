#include "platform/services/local/LocalStore.h"

#include "platform/Runtime.h"
#include "platform/services/Services.h"

#include <ctime>

namespace dz {
namespace {

constexpr const char* kTransactionCount = "transactions";
constexpr std::string_view kOwnedPrefix = "owned ";
constexpr int kAcceptButton = 2;

} // namespace

LocalStore::LocalStore(Runtime& runtime) : runtime_(runtime), ledger_(runtime, "store") {}

void LocalStore::start(Listener listener) {
    listener_ = std::move(listener);
    deliver(TransactionState::Initialized);
}

void LocalStore::loadProducts(const std::vector<std::string>& identifiers, ProductsCallback onAnswer) {
    std::vector<StoreProduct> products;
    products.reserve(identifiers.size());
    for (const std::string& identifier : identifiers)
        products.push_back({identifier, "FREE"});
    runtime_.timers().after(scope_, 0, [products, onAnswer] { onAnswer(products); });
}

void LocalStore::purchase(const std::string& productIdentifier, ProductKind kind) {
    const auto onClose = [this, productIdentifier, kind](std::optional<int> button) {
        if (button == kAcceptButton) {
            completePurchase(productIdentifier, kind);
        } else {
            deliver(TransactionState::Cancelled, productIdentifier);
        }
    };
    runtime_.services().showAlert(
        {.title = "LOCAL STORE",
         .message = "THIS STORE RUNS ON YOUR OWN MACHINE. NO MONEY IS TAKEN AND NOTHING IS SENT.",
         .buttons = {"CANCEL", "GET"},
         .onClose = scope_.guard(onClose)});
}

void LocalStore::restore() {
    std::vector<std::string> owned;
    for (const auto& [name, count] : ledger_.entries()) {
        if (name.starts_with(kOwnedPrefix)) owned.push_back(name.substr(kOwnedPrefix.size()));
    }
    for (const std::string& productIdentifier : owned)
        deliver(TransactionState::Restored, productIdentifier);
    // Silence would leave the player waiting for the caller's time-out.
    if (owned.empty()) deliver(TransactionState::Failed);
}

void LocalStore::completePurchase(const std::string& productIdentifier, ProductKind kind) {
    const std::string_view prefix = kind == ProductKind::Permanent ? kOwnedPrefix : "bought ";
    ledger_.add(std::string(prefix) + productIdentifier, 1);
    deliver(TransactionState::Purchased, productIdentifier);
    ledger_.save();
}

void LocalStore::deliver(TransactionState state, const std::string& productIdentifier) {
    Transaction transaction{
        .state = state, .productIdentifier = productIdentifier, .isError = state == TransactionState::Failed};
    if (state == TransactionState::Purchased || state == TransactionState::Restored) {
        ledger_.add(kTransactionCount, 1);
        transaction.date = std::to_string(std::time(nullptr));
        // The date keeps identifiers apart even if the ledger is lost and its count starts again.
        transaction.identifier = fmt::format("local-{}-{}", transaction.date, ledger_.valueOf(kTransactionCount));
        transaction.receipt = "no money was taken";
    }
    runtime_.timers().after(scope_, 0, [listener = listener_, transaction] {
        if (listener) listener(transaction);
    });
}

} // namespace dz
