#pragma once

#include "model/Product.h"
#include "platform/core/Signal.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace dz {

class App;
class PurchaseFlow;
struct Transaction;

struct PurchaseAnswer {
    bool isSuccess = false; // purchased or restored
    std::optional<Product> product;
};

// The screen that starts a purchase or a restore. Once its scope has ended none of these is called any more.
struct PurchaseScreen {
    Callback removeAllListeners;
    // Called on every path that ends the flow, also when the listeners are attached already.
    Callback enableAllListeners;
    // The store's first answer, which may come long after the time-out. It is only news: the product has been
    // credited and saved by then.
    std::function<void(const PurchaseAnswer&)> onPurchase;
    // For a screen that redraws itself once the store has answered or refused: always after a restore, and after a
    // purchase only if it asks.
    Callback update;
    bool updateAfterPurchase = false;
};

// The store: prices, the purchase and restore flows with their alerts, and the crediting of whatever was bought.
class InAppPurchases {
public:
    explicit InAppPurchases(App& app);
    ~InAppPurchases();

    // Tells of parts that have just been added to the save record's `totalScrap`. Whoever keeps a purse of its own (the
    // hero, the world map's marker) adds them too; counters on screen only animate.
    Signal<int> partsCredited;

    void initialize();
    bool isInitialized() const;
    bool canMakePurchases() const;
    // Forgets the client and the flow that waits for it. What the store delivers meanwhile stays unfinished.
    void destroy();
    // Answers whether a request was sent.
    bool loadProducts();
    // As the store words it, in UTF-8; absent until the products have loaded.
    std::optional<std::string> getPrice(Product product) const;

    // From these calls on, the flow is in charge of the screen's listeners.
    void onPurchaseClick(Product product, const Scope& screenScope, PurchaseScreen screen);
    void onRestoreClick(const Scope& screenScope, PurchaseScreen screen);

private:
    bool requestProducts();
    bool begin(std::unique_ptr<PurchaseFlow> flow);
    void onTransaction(const Transaction& transaction);
    // False if what was bought could not be saved.
    bool credit(Product product, const Transaction& transaction);

    App& app_;
    Scope scope_;
    bool isStarted_ = false;
    std::map<std::string, std::string> prices_; // by product identifier
    // Waits for the store's next answer, also after its time-out.
    std::unique_ptr<PurchaseFlow> pending_;
};

} // namespace dz
