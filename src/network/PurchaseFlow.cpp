/*
 * Leads the player through one purchase or restore. The start checks the connection, then the
 * store, then whether purchases are allowed; a refusal shows an alert and gives the screen its
 * listeners back. Otherwise the indicator goes on and a time-out starts, and the screen is
 * released by the store's answer, by the time-out, or by one after the other. The screen's
 * callbacks run only while its scope is alive, but alerts and the indicator do not depend on it.
 */
#include "network/PurchaseFlow.h"

#include "app/App.h"
#include "app/Config.h"
#include "network/Internet.h"
#include "platform/services/Services.h"
#include "platform/time/Timers.h"
#include "util/AlertTexts.h"

namespace dz {

PurchaseFlow::PurchaseFlow(App& app, Action action, const Scope& screenScope, PurchaseScreen screen)
    : app_(app), action_(action), screenWatch_(screenScope.watch()), screen_(std::move(screen)) {}

bool PurchaseFlow::begin(bool isStoreReady, bool canMakePurchases) {
    if (!hasInternetConnection(app_)) {
        app_.log().print("inAppPurchases: No internet");
        return refuse(isPurchase() ? alertText::kPurchase : alertText::kRestore, alertText::kNoInternet);
    }
    if (!isStoreReady) {
        app_.log().print("{}: IAP is not supported", isPurchase() ? "Upgrades" : "inAppPurchases");
        return refuse(isPurchase() ? alertText::kUpgrade : alertText::kRestore, alertText::kNotSupported);
    }
    if (!isPurchase()) app_.log().print("inAppPurchases: starting restore");
    // The two refusals above come before this point, so only from here on has the flow itself
    // taken the listeners away.
    if (screenWatch_.isAlive() && screen_.removeAllListeners) screen_.removeAllListeners();
    if (!canMakePurchases) {
        alert(alertText::kPurchase, alertText::kPurchasesDisabled);
        if (!isPurchase()) app_.log().print("inAppPurchases: restore failed");
        releaseScreen();
        updateScreen();
        return false;
    }
    app_.runtime().services().setActivityIndicator(true);
    // The timer belongs to the flow's own scope, so it cannot fire into a flow that has been
    // destroyed.
    app_.runtime().timers().after(timeOut_, app_.config().upgradeTimeoutInMs, [this] { onTimeOut(); });
    return true;
}

void PurchaseFlow::answer(const PurchaseAnswer& answer, std::string_view state) {
    app_.log().print("inAppPurchases: {} finished with state: {}", isPurchase() ? "purchase" : "restore", state);
    // Otherwise the time-out could still follow and tell the player that the store had not
    // answered.
    timeOut_.clear();
    const auto tellScreen = [&] {
        if (screenWatch_.isAlive() && screen_.onPurchase) screen_.onPurchase(answer);
    };
    // The order differs: a purchase informs the screen before giving its listeners back, a restore
    // afterwards. If the time-out came first, the listeners are back already and are simply
    // enabled once more.
    if (isPurchase()) {
        tellScreen();
        releaseScreen();
        updateScreen();
        // On success the shop says its own thanks.
        if (!answer.isSuccess) alert(alertText::kPurchase, alertText::kPurchaseFailed);
        app_.log().print("inAppPurchases: done purchase");
    } else {
        releaseScreen();
        tellScreen();
        alert(alertText::kRestore, answer.isSuccess ? alertText::kRestored : alertText::kRestoreFailed);
        updateScreen();
    }
}

bool PurchaseFlow::refuse(const char* title, const char* message) {
    alert(title, message);
    releaseScreen();
    return false;
}

// A restore with nothing to restore gets no answer at all, so its time-out is no error.
void PurchaseFlow::onTimeOut() {
    app_.log().print("inAppPurchases: {} timed out", isPurchase() ? "purchase" : "restore");
    releaseScreen();
    if (isPurchase()) alert(alertText::kPurchase, alertText::kNoStoreAnswer);
}

void PurchaseFlow::releaseScreen() {
    // The indicator is not part of the screen, so it goes off even if the screen has gone.
    app_.runtime().services().setActivityIndicator(false);
    if (screenWatch_.isAlive() && screen_.enableAllListeners) screen_.enableAllListeners();
}

void PurchaseFlow::updateScreen() {
    if (screenWatch_.isAlive() && screen_.update && (!isPurchase() || screen_.updateAfterPurchase)) screen_.update();
}

void PurchaseFlow::alert(const char* title, const char* message) {
    app_.runtime().services().showAlert({title, message});
}

} // namespace dz
