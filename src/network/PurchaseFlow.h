#pragma once

#include "network/InAppPurchases.h"

#include <string_view>

namespace dz {

// What the player sees of one purchase or restore: the screen's input going off and on, the activity indicator, and
// the alert at the end.
class PurchaseFlow {
public:
    enum class Action { Purchase, Restore };

    PurchaseFlow(App& app, Action action, const Scope& screenScope, PurchaseScreen screen);

    // True if the store is to be asked, and the wait for it has begun. Otherwise the player has been told why not.
    bool begin(bool isStoreReady, bool canMakePurchases);
    void answer(const PurchaseAnswer& answer, std::string_view state);

private:
    bool isPurchase() const { return action_ == Action::Purchase; }
    bool refuse(const char* title, const char* message);
    void onTimeOut();
    void releaseScreen();
    void updateScreen();
    void alert(const char* title, const char* message);

    App& app_;
    Action action_;
    Watch screenWatch_;
    PurchaseScreen screen_;
    Scope timeOut_;
};

} // namespace dz
