/*
 * Shows the tip about extra hearts, with an arrow at the heart counter's plus button and working
 * copies of both plus buttons. Pressing one leaves the tip for that shop.
 */
#include "modals/BuyHeartTutorialModal.h"

#include "app/App.h"
#include "modals/PlusButtons.h"

namespace dz {
namespace {

constexpr std::string_view kLines[] = {"{gold}PRO TIP{white}: YOU CAN BUY {blue}EXTRA",
                                       "{blue}HEARTS{white} WITH {blue}PARTS {white}COLLECTED",
                                       "IN LEVELS BY TAPPING THE", "RED PLUS ICON.", "BUY_HEART_TUTORIAL_LINE5"};

// MapShops has already dimmed the map, so the tip does not. The button is built here with an empty
// callback, just to learn where the arrow goes.
TipOptions heartTip(const App& app, int maxHp) {
    return {.lines = {std::begin(kLines), std::end(kLines)},
            .dimsScreen = false,
            .arrowAt = heartPlusButton(app, maxHp, {}).at + Vec2{10, 44}};
}

} // namespace

LabelPlaces BuyHeartTutorialModal::labelPlaces() {
    return ProTipPanel::labelPlaces(kLines);
}

BuyHeartTutorialModal::BuyHeartTutorialModal(App& owner, Group& parent, Callback onClose, const Callback& onGotoHearts,
                                             const Callback& onGotoScrap, int maxHp)
    : ProTipPanel(owner, parent, std::move(onClose), heartTip(owner, maxHp)) {
    owner.log().print("BuyHeartTutorialModal: new");
    // The callbacks arrive by reference but are captured by value, because the buttons outlive the
    // constructor's arguments.
    menu().add(fixedLayer(), partsPlusButton(owner, [this, onGotoScrap] { leave(onGotoScrap); }));
    ButtonOptions heartPlus = heartPlusButton(owner, maxHp, [this, onGotoHearts] { leave(onGotoHearts); });
    // The tip's area for it begins a unit further right than the parts shop's.
    heartPlus.hitArea->x += 1;
    menu().add(fixedLayer(), std::move(heartPlus));
}

} // namespace dz
