/*
 * Offers five packs of parts and passes a press on to the store. The answer can come much later,
 * so the callbacks that touch the shop are bound to its scope, while the request and the thanks do
 * not depend on it. A successful purchase is thanked for in an alert, and dismissing that closes
 * the shop if it is still there.
 */
#include "modals/BuyScrapModal.h"

#include "app/App.h"
#include "modals/PlusButtons.h"
#include "network/InAppAds.h"
#include "network/InAppPurchases.h"
#include "platform/services/Services.h"
#include "ui/BitmapFont.h"
#include "ui/Pictures.h"
#include "util/AlertTexts.h"
#include "util/Sfx.h"

namespace dz {
namespace {

struct Pack {
    Product product;
    const char* icon;
};

// Shown from left to right in this order. The icon names carry other numbers than the products;
// the figure on the button comes from partsIn.
constexpr Pack kPacks[] = {
    {Product::Parts500, "StoreJunk1000"},   {Product::Parts1000, "StoreJunk2500"},
    {Product::Parts2500, "StoreJunk5000"},  {Product::Parts5500, "StoreJunk10000"},
    {Product::Parts9500, "StoreJunk20000"},
};
constexpr double kPackSpacing = 75;
// The title spans the frame, and the word under a pack's parts its button, until the store tells the price.
constexpr double kTitleWidth = 380;
constexpr double kPackLabelWidth = 60;

// The callback is moved into the alert, which needs it after this function has returned. It runs
// whichever way the alert is closed.
void thankForPurchase(App& app, Callback onDismissed) {
    app.sfx().play(Sound::InApp);
    app.runtime().services().showAlert(
        {.title = alertText::kPurchase,
         .message = alertText::kThanks,
         .onClose = [onDismissed = std::move(onDismissed)](std::optional<int>) { onDismissed(); }});
}

} // namespace

LabelPlaces BuyScrapModal::labelPlaces() {
    return {{.key = "BUY PARTS", .font = Font::Px24, .width = kTitleWidth},
            {.key = "BUY", .font = Font::Px12, .width = kPackLabelWidth}};
}

BuyScrapModal::BuyScrapModal(App& owner, Group& parent, Callback onClose, Callback onGotoHearts, int maxHp)
    : Modal(owner, parent, std::move(onClose)) {
    app().ads().initialize();
    const Vec2 centre = app().edges().center();
    addPicture(panel(), app().atlas(AtlasId::MenuTitle).frame("StoreFrame"), centre);
    addText(app(), panel(),
            {.text = app().translate("BUY PARTS"), .x = centre.x, .y = centre.y - 85, .font = Font::Px24});

    // Five packs at 75 apart run from 150 left of the centre to 150 right of it, which puts the
    // third in the middle. A new pack would need another start.
    Vec2 at{centre.x - 2 * kPackSpacing, centre.y};
    for (const Pack& pack : kPacks) {
        addPack(pack.product, pack.icon, at);
        at.x += kPackSpacing;
    }
    addBackButton(centre + Vec2{-165, 85});
    // The way to the heart shop is left out when there is no callback for it, or no further heart
    // to sell.
    if (onGotoHearts && maxHp < kMostHeartsForSale)
        menu().add(fixedLayer(), heartPlusButton(app(), maxHp, [this, onGotoHearts] { close(onGotoHearts); }));
}

void BuyScrapModal::addPack(Product product, const char* icon, Vec2 at) {
    menu().add(panel(),
               {.frame = "StoreButton", .at = at, .hitArea = rectAround(at, {70, 90}), .action = [this, product] {
                    buy(product);
                }});
    addPicture(panel(), app().atlas(AtlasId::MenuTitle).frame(icon), at + Vec2{0, -20});
    addText(app(), panel(), {.text = std::to_string(partsIn(product)), .x = at.x, .y = at.y + 8, .font = Font::Px16});
    BitmapFont& label =
        addText(app(), panel(), {.text = app().translate("BUY"), .x = at.x, .y = at.y + 26, .font = Font::Px12});
    // The price is asked for once, while the shop is being built. Without one the label goes on
    // saying BUY.
    if (const auto price = app().purchases().getPrice(product)) label.setPrice(*price);
}

// An answer may come after the time-out, when the shop has been left. The player is thanked all the same, so the
// request is made in the name of the stage, which outlasts every screen.
void BuyScrapModal::buy(Product product) {
    // Holds the App and not `this`, because the modal may be gone when the answer arrives; what
    // closes the shop is guarded by its scope.
    const auto onPurchase = [&owner = app(),
                             closeShop = scope().guard([this] { closeAtOnce(); })](const PurchaseAnswer& answer) {
        // Goes by the product in the answer, not the one that was pressed. A failure, an answer
        // without a product, or a product that holds no parts brings no thanks.
        if (answer.isSuccess && answer.product && partsIn(*answer.product) > 0) thankForPurchase(owner, closeShop);
    };
    // The store's two listener callbacks only mark the wait in isWaitingForStore_. They are
    // guarded too, as they write to the modal.
    app().purchases().onPurchaseClick(product, runtime().stage().scope(),
                                      {.removeAllListeners = scope().guard([this] { isWaitingForStore_ = true; }),
                                       .enableAllListeners = scope().guard([this] { isWaitingForStore_ = false; }),
                                       .onPurchase = onPurchase});
}

} // namespace dz
