/*
 * Drives purchases and restores from the click to the saved game. A Shop plays the screen that
 * asks and the player who answers the alerts; its store is either the one the runtime provides or
 * a ScriptedStore, whose events a test sends itself. The flow tells the screen to stop listening,
 * waits for an event or a time-out, and hands control back. Tests compare the alerts shown, the
 * answers the screen got and the save on disk.
 */
#include "network/InAppPurchases.h"

#include "model/SaveFile.h"
#include "platform/services/Services.h"
#include "support/ScriptedStore.h"
#include "support/TestApp.h"
#include "util/DataManager.h"
#include "util/Upgrades.h"

#include <gmock/gmock.h>

namespace dz {
namespace {

using enum TransactionState;
using testing::ElementsAre;
using testing::IsEmpty;

struct Shop : TestRuntime {
    explicit Shop(std::string_view deviceName, bool isScripted = false) : TestRuntime(deviceName) {
        if (isScripted) {
            // The services own the store, and the shop keeps a plain pointer to steer it. It must
            // be in place before startServices runs.
            auto made = std::make_unique<ScriptedStore>();
            store = made.get();
            services.use(std::move(made));
        }
        app.startServices();
        step(3);
    }

    // The first two callbacks mark when the screen is shut off and when it may listen again; the
    // third records whether the flow succeeded.
    PurchaseScreen screen() {
        return {[this] { isListening = false; }, [this] { isListening = true; },
                [this](const PurchaseAnswer& answer) { answers.push_back(answer.isSuccess); }};
    }
    void buy(Product product) { app.purchases().onPurchaseClick(product, screenScope, screen()); }
    void restore() { app.purchases().onRestoreClick(screenScope, screen()); }
    // In the store's alert button 2 buys and button 1 cancels. The steps let the answer arrive.
    void choose(int button) {
        services.closeAlert(button);
        step(3);
    }
    // Hands an event straight to the listener, with no alert and no steps, as a store may do at
    // any moment.
    void deliver(TransactionState state, Product product, const char* identifier) {
        store->listener({state, *app.upgrades().getProductIdentifier(product), false, identifier});
    }
    // Closes the alerts, and checks that the flow has handed everything back.
    std::vector<std::string> alerts() {
        std::vector<std::string> shown;
        // Closing one alert may bring up the next, so the loop goes on until none is left, and the
        // order of the texts is the order of showing.
        for (; services.alert(); choose(1))
            shown.push_back(services.alert()->title + ": " + services.alert()->message);
        EXPECT_TRUE(isListening);
        EXPECT_FALSE(services.isActivityIndicatorShown());
        return shown;
    }
    // Reads the file and not the game's memory, so that it shows what was really saved.
    GameData saved() const { return decodeUnsignedSave(files.read(Folder::Documents, "saveData.json")); }

    App app{runtime};
    Services& services = runtime.services();
    ScriptedStore* store = nullptr;
    Scope screenScope;
    bool isListening = true;
    std::vector<bool> answers;
};

TEST(Purchases, APackIsBoughtOrCancelledOnBothPlatforms) {
    for (const char* device : {"android", "iphone"}) {
        Shop shop(device);
        EXPECT_TRUE(shop.app.purchases().getPrice(Product::Parts500));
        EXPECT_EQ(shop.app.purchases().getPrice(Product::NoAds).has_value(), device == std::string("android"));

        shop.buy(Product::Parts2500);
        EXPECT_FALSE(shop.isListening);
        shop.choose(2);
        EXPECT_EQ(shop.saved().saveData.totalScrap, 2500);
        // Longer than the time-out of 20000: a purchase that was answered must not be followed by
        // a late complaint.
        shop.wait(21000);
        EXPECT_THAT(shop.alerts(), IsEmpty());

        shop.buy(Product::Parts500);
        shop.choose(1);
        EXPECT_THAT(shop.alerts(), ElementsAre("PURCHASE: FAILED TO PURCHASE UPGRADE."));
        shop.restore();
        shop.step(3);
        EXPECT_THAT(shop.alerts(), ElementsAre("RESTORE: FAILED TO RESTORE PURCHASES."));
        // The purchase succeeded; the cancelled one and the restore that found nothing did not.
        EXPECT_THAT(shop.answers, ElementsAre(true, false, false));
        EXPECT_EQ(shop.app.gameData().saveData.totalScrap, 2500);
    }
}

TEST(Purchases, AnAnswerAfterTheTimeOutAndTheScreenIsStillCredited) {
    for (const char* device : {"android", "iphone"}) {
        Shop shop(device);
        shop.buy(Product::Parts1000);
        shop.wait(20000);
        EXPECT_TRUE(shop.isListening);
        // The screen is gone before the store answers. The parts must be credited all the same,
        // while the screen's callback must not be called.
        shop.screenScope.close();
        shop.choose(2);
        EXPECT_THAT(shop.alerts(), ElementsAre("PURCHASE: NO RESPONSE FROM APP STORE."));
        EXPECT_THAT(shop.answers, IsEmpty());
        EXPECT_EQ(shop.saved().saveData.totalScrap, 1000);
    }
}

TEST(Purchases, NoAdsComesBackAfterAReset) {
    Shop shop("android");
    shop.buy(Product::NoAds);
    shop.choose(2);
    // Wipes the save, so that the upgrade can only come back from the store.
    shop.app.dataManager().clear(true);
    shop.restore();
    shop.step(3);
    EXPECT_THAT(shop.alerts(), ElementsAre("RESTORE: YOUR PURCHASES HAVE BEEN RESTORED."));
    EXPECT_TRUE(shop.saved().upgrades.at("noADs"));
}

TEST(Purchases, AScreenIsUpdatedAfterARestoreAndAfterAPurchaseIfItAsks) {
    Shop shop("android", true);
    InAppPurchases& purchases = shop.app.purchases();
    std::string updates;
    purchases.onRestoreClick(shop.screenScope, {.update = [&] { updates += 'r'; }});
    shop.deliver(Restored, Product::NoAds, "a");
    // The restore updates the screen unasked. Of the two purchases only the second asks, and it
    // gets its update although it failed, which makes \"rp\".
    for (const bool asks : {false, true}) {
        purchases.onPurchaseClick(Product::Parts500, shop.screenScope,
                                  {.update = [&] { updates += 'p'; }, .updateAfterPurchase = asks});
        shop.deliver(Failed, Product::Parts500, "b");
    }
    EXPECT_EQ(updates, "rp");
}

TEST(Purchases, ARefusalSaysWhy) {
    Shop simulator("desktop");
    simulator.buy(Product::Parts500);
    simulator.host.isServerUp = false;
    simulator.restore();
    EXPECT_THAT(simulator.alerts(),
                ElementsAre("UPGRADE: NOT SUPPORTED.", "RESTORE: NO INTERNET CONNECTION DETECTED."));

    Shop locked("iphone", true);
    locked.store->isAllowed = false;
    locked.restore();
    // Passes the time-out, which must add no second alert to the refusal.
    locked.wait(21000);
    EXPECT_THAT(locked.alerts(), ElementsAre("PURCHASE: PURCHASES ARE DISABLED ON THIS DEVICE."));
}

TEST(Purchases, EveryEventIsCreditedOnceAndSavedBeforeItIsFinished) {
    Shop shop("android", true);
    std::vector<int> savedAtFinish, announced;
    // Notes the total on disk at the moment of each finish; an event finished before its save
    // would show the older total.
    shop.store->onFinish = [&] { savedAtFinish.push_back(shop.saved().saveData.totalScrap); };
    shop.app.purchases().partsCredited.connect(shop.screenScope, [&](int parts) { announced.push_back(parts); });

    shop.restore();
    shop.store->listener({Initialized});
    EXPECT_FALSE(shop.isListening);
    shop.deliver(Purchased, Product::Parts500, "a");
    shop.deliver(Purchased, Product::Parts1000, "b");
    shop.deliver(Restored, Product::Parts9500, "c");
    // Loading again drops what is only in memory, so the repeated \"a\" below can be recognised
    // only from the save.
    shop.app.dataManager().load();
    shop.deliver(Purchased, Product::Parts500, "a");
    // One entry for each event: Initialized, \"a\", \"b\", the restored \"c\" and the repeated
    // \"a\". Restored parts are neither credited nor announced, and the repeat is finished without
    // adding 500 again.
    EXPECT_THAT(savedAtFinish, ElementsAre(0, 500, 1500, 1500, 1500));
    EXPECT_THAT(announced, ElementsAre(500, 1000));
    EXPECT_THAT(shop.alerts(), ElementsAre("RESTORE: YOUR PURCHASES HAVE BEEN RESTORED."));
}

TEST(Purchases, WhatCannotBeSavedIsNotFinishedAndASilentRestoreEndsSilently) {
    Shop shop("android", true);
    shop.store->onFinish = [] { FAIL(); };
    const auto path = shop.files.locate(Folder::Documents, "saveData.json");
    std::filesystem::remove(path);
    // A directory in the place of the save file makes saving fail. The parts still count in
    // memory, but the purchase stays unfinished.
    std::filesystem::create_directory(path);
    shop.deliver(Purchased, Product::Parts500, "a");
    EXPECT_EQ(shop.app.gameData().saveData.totalScrap, 500);

    shop.restore();
    shop.wait(20000);
    // The save that failed is told; the restore that found nothing is not.
    EXPECT_THAT(shop.alerts(), ElementsAre(testing::StartsWith("THE GAME CANNOT BE SAVED: ")));
}

} // namespace
} // namespace dz
