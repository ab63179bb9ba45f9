/*
 * Puts one shop at a time over the world map and takes it away again. Opening dims the map and
 * hides its panels and counter buttons; closing drops the modal and fades them back. Each shop
 * gets callbacks into the others, so the player can pass between them.
 */
#include "levelSelect/MapShops.h"

#include "app/App.h"
#include "levelSelect/LevelMapPlayer.h"
#include "levelSelect/MapCounters.h"
#include "modals/BuyHeartModal.h"
#include "modals/BuyHeartTutorialModal.h"
#include "modals/BuyScrapModal.h"

namespace dz {
namespace {

constexpr double kDimFadeTime = 200;
constexpr double kPanelFadeTime = 150;

} // namespace

MapShops::MapShops(App& app, LevelMapPlayer& marker, ShopGround ground, Callback onClosed)
    : Mortal(app.runtime()), app_(app), marker_(marker), ground_(ground), onClosed_(std::move(onClosed)) {
    ground_.dim.setAlpha(0);
}

template <class Shop, class... Args>
void MapShops::open(Args&&... args) {
    isOpen_ = true;
    // The dim may still be fading out from an earlier close, and that tween would carry it from
    // 0.5 back to 0.
    dimFade_.cancel();
    ground_.dim.setAlpha(0.5);
    ground_.panels.setAlpha(0);
    ground_.counters.hideButtons();
    modal_
        .emplace<Shop>(
            app_, ground_.parent, [this] { close(); }, std::forward<Args>(args)...)
        .start();
}

void MapShops::buyHearts() {
    // The scrap is read through a callback at the time of asking, while maxHp is fixed when the
    // shop opens.
    const auto buyHeart = [this](int price) {
        marker_.buyHeart(price);
        ground_.counters.showNewHeart();
    };
    open<BuyHeartModal>([this] { buyScrap(); },
                        HeartBuyer{marker_.maxHp(), [this] { return marker_.scrap(); }, buyHeart});
}

void MapShops::buyScrap() {
    open<BuyScrapModal>([this] { buyHearts(); }, marker_.maxHp());
}

void MapShops::buyHeartTutorial() {
    open<BuyHeartTutorialModal>([this] { buyHearts(); }, [this] { buyScrap(); }, marker_.maxHp());
}

void MapShops::close() {
    modal_.reset();
    dimFade_ = tween(ground_.dim, {.time = kDimFadeTime, .alpha = 0});
    ground_.counters.fadeInButtons();
    // isOpen_ stays true until the panels are back, so the map counts as covered for 150 ms after
    // the modal has gone.
    tween(ground_.panels, {.time = kPanelFadeTime, .alpha = 1, .onComplete = [this] {
                               isOpen_ = false;
                               onClosed_();
                           }});
}

} // namespace dz
