/*
 * Sells one heart for a price that is settled when the shop opens. A player with enough parts pays
 * and the shop closes; one with too few is asked whether to go to the parts shop instead.
 */
#include "modals/BuyHeartModal.h"

#include "app/App.h"
#include "modals/PlusButtons.h"
#include "network/GameServices.h"
#include "ui/BitmapFont.h"
#include "ui/Pictures.h"
#include "ui/YesOrNo.h"
#include "util/AlertTexts.h"

namespace dz {
namespace {

// The title stands over the box, as wide as the parts shop's.
constexpr double kTitleWidth = 380;

// Three hearts cost 500 for the next, four cost 1000, and five or more 2000.
int priceOfHeartAfter(int hearts) {
    if (hearts < 4) return 500;
    return hearts == 4 ? 1000 : 2000;
}

} // namespace

LabelPlaces BuyHeartModal::labelPlaces() {
    return {{.key = "BUY HEARTS", .font = Font::Px24, .width = kTitleWidth}};
}

// The price is worked out from buyer_, since the parameter has been moved from by then; price_
// must stay declared after it.
BuyHeartModal::BuyHeartModal(App& owner, Group& parent, Callback onClose, Callback onGotoScrap, HeartBuyer buyer)
    : Modal(owner, parent, std::move(onClose)), onGotoScrap_(std::move(onGotoScrap)), buyer_(std::move(buyer)),
      price_(priceOfHeartAfter(buyer_.maxHp)) {
    const Vec2 centre = app().edges().center();
    const Atlas& art = app().atlas(AtlasId::MenuTitle);
    addPicture(panel(), art.frame("HeartBox"), centre);
    addText(app(), panel(),
            {.text = app().translate("BUY HEARTS"), .x = centre.x, .y = centre.y - 94, .font = Font::Px24});

    menu().add(panel(),
               {.frame = "BigStoreButton", .at = centre, .hitArea = rectAround(centre, {100, 100}), .action = [this] {
                    buy();
                }});
    addPicture(panel(), art.frame("MenuLargeHeart"), centre + Vec2{0, -14});
    Group& tag = panel().add<Group>();
    tag.anchorChildren = true;
    tag.setPosition(centre + Vec2{0, 16});
    // The icon ends 3 units left of the tag's origin and the number begins at it, so a longer
    // price grows to the right.
    addPicture(tag, app().atlas(AtlasId::UISprites).frame("HUDJunk"), {-3, 0}, {1, 0.5});
    addText(app(), tag, {.text = std::to_string(price_), .anchorX = 0});

    addBackButton(centre + Vec2{-99, 38});
    menu().add(fixedLayer(), partsPlusButton(app(), [this] { close(onGotoScrap_); }));
}

void BuyHeartModal::buy() {
    // Exactly the price is enough.
    if (buyer_.scrap() < price_) return offerParts();
    buyer_.buyHeart(price_);
    app().gameServices().unlockAchievement(Achievement::BuyAHeart);
    close();
}

void BuyHeartModal::offerParts() {
    askYesOrNo(*this, alertText::kBuyHearts, alertText::kTooFewParts, [this](bool isYes) {
        // A no leaves the heart shop open.
        if (isYes) close(onGotoScrap_);
    });
}

} // namespace dz
