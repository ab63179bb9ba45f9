/*
 * Connects the game to the store. Once started, the client delivers transactions to one listener,
 * which credits the product, saves, lets the waiting flow tell the player, and finishes the
 * transaction last. Purchases and restores share a single pending slot, filled only when a flow
 * has begun. A transaction that arrives with no flow waiting is credited all the same.
 */
#include "network/InAppPurchases.h"

#include "app/App.h"
#include "app/Device.h"
#include "network/PurchaseFlow.h"
#include "platform/services/Services.h"
#include "platform/services/Store.h"
#include "util/DataManager.h"
#include "util/Upgrades.h"

#include <algorithm>

namespace dz {
namespace {

// A store delivers again only what has not been finished, so a short memory is enough.
constexpr std::size_t kTransactionsRemembered = 32;

Store& storeOf(const App& app) {
    return app.runtime().services().store();
}

// False if the transaction is in the list already.
bool remember(std::vector<std::string>& credited, const std::string& identifier) {
    // Without an identifier a repeat cannot be recognised, so such a transaction counts as new.
    if (identifier.empty()) return true;
    if (std::find(credited.begin(), credited.end(), identifier) != credited.end()) return false;
    // New entries go to the back, so the front one is the oldest.
    if (credited.size() >= kTransactionsRemembered) credited.erase(credited.begin());
    credited.push_back(identifier);
    return true;
}

} // namespace

InAppPurchases::InAppPurchases(App& app) : app_(app) {}

// Defined here because the header only declares PurchaseFlow, and destroying the pending pointer
// needs the complete type.
InAppPurchases::~InAppPurchases() = default;

void InAppPurchases::initialize() {
    if (app_.device().isSimulator) return;
    app_.log().print("IAP: Initializing");
    // Set before the start: the Initialized transaction leads to a product request, which is
    // refused while this is false.
    isStarted_ = true;
    storeOf(app_).start(scope_.guard([this](const Transaction& transaction) { onTransaction(transaction); }));
}

bool InAppPurchases::isInitialized() const {
    return isStarted_ && storeOf(app_).isActive();
}

bool InAppPurchases::canMakePurchases() const {
    return isInitialized() && storeOf(app_).canMakePurchases();
}

void InAppPurchases::destroy() {
    scope_.clear();
    isStarted_ = false;
    pending_.reset();
}

bool InAppPurchases::loadProducts() {
    // If no request can be sent, the client is started instead, and its Initialized transaction
    // asks for the products later. False therefore does not mean that prices will never come.
    if (requestProducts()) return true;
    initialize();
    return false;
}

bool InAppPurchases::requestProducts() {
    app_.log().print("inAppPurchases - loadProducts");
    if (!isInitialized() || !storeOf(app_).canLoadProducts()) return false;
    storeOf(app_).loadProducts(app_.upgrades().getProducts(), scope_.guard([this](const auto& products) {
        // A failed load keeps the earlier prices, while a successful one replaces them all.
        if (!products) return;
        prices_.clear();
        for (const auto& product : *products)
            prices_[product.productIdentifier] = product.localizedPrice;
    }));
    return true;
}

std::optional<std::string> InAppPurchases::getPrice(Product product) const {
    const auto identifier = app_.upgrades().getProductIdentifier(product);
    if (!identifier || !prices_.contains(*identifier)) return std::nullopt;
    return prices_.at(*identifier);
}

void InAppPurchases::onPurchaseClick(Product product, const Scope& screenScope, PurchaseScreen screen) {
    const auto identifier = app_.upgrades().getProductIdentifier(product);
    if (!begin(std::make_unique<PurchaseFlow>(app_, PurchaseFlow::Action::Purchase, screenScope, std::move(screen))))
        return;
    app_.log().print("IAP: Purchasing {}", identifier.value_or(""));
    // A product that holds parts can be bought again and again, so it goes to the store as a
    // consumable.
    storeOf(app_).purchase(identifier.value_or(""),
                           partsIn(product) > 0 ? ProductKind::Consumable : ProductKind::Permanent);
}

void InAppPurchases::onRestoreClick(const Scope& screenScope, PurchaseScreen screen) {
    if (begin(std::make_unique<PurchaseFlow>(app_, PurchaseFlow::Action::Restore, screenScope, std::move(screen))))
        storeOf(app_).restore();
}

bool InAppPurchases::begin(std::unique_ptr<PurchaseFlow> flow) {
    if (!flow->begin(isInitialized(), canMakePurchases())) return false;
    // Reached only after a successful begin, so a refused attempt leaves an earlier flow waiting,
    // while an accepted one takes its place.
    pending_ = std::move(flow);
    return true;
}

void InAppPurchases::onTransaction(const Transaction& transaction) {
    app_.log().print("StoreTransaction listener\t{}", nameOf(transaction.state));
    if (transaction.state == TransactionState::Initialized) {
        // Not `loadProducts`: a store that cannot list products would be started again without end.
        if (!transaction.isError) requestProducts();
        storeOf(app_).finishTransaction(transaction);
        return;
    }

    const PurchaseAnswer answer{
        .isSuccess =
            transaction.state == TransactionState::Purchased || transaction.state == TransactionState::Restored,
        .product = app_.upgrades().getUpgradeByProductIdentifier(transaction.productIdentifier),
    };
    // Only a successful transaction for a known product is credited, and only a failed save then
    // leaves it unsettled. Failures and unknown products are finished straight away.
    const bool isSettled = !answer.isSuccess || !answer.product || credit(*answer.product, transaction);
    // The slot is emptied before the flow answers, so a purchase started from one of the screen's
    // callbacks keeps its own place in it.
    if (const auto flow = std::move(pending_)) flow->answer(answer, nameOf(transaction.state));
    // Left unfinished, it comes again at the next start.
    if (isSettled) storeOf(app_).finishTransaction(transaction);
}

// Switching adverts off twice does no harm, so a restore may do it too. Parts are added only for a
// purchase whose identifier is not yet remembered.
bool InAppPurchases::credit(Product product, const Transaction& transaction) {
    GameData& data = app_.gameData();
    int parts = 0;
    if (product == Product::NoAds) {
        data.upgrades[std::string(Upgrades::kNoAds)] = true;
    } else if (transaction.state == TransactionState::Purchased &&
               remember(data.saveData.creditedTransactions, transaction.identifier)) {
        parts = partsIn(product);
        data.saveData.totalScrap += parts;
    }
    // Runs for a repeat as well: if an earlier save failed, a repeat in the same run adds no parts
    // but tries to save again.
    const bool isSaved = app_.dataManager().save();
    // Sent even if the save failed, because the record in memory already holds the parts.
    if (parts > 0) partsCredited.emit(parts);
    return isSaved;
}

} // namespace dz
