/*
 * Draws the row of hearts and the parts counter from the marker's counts, and gives each a plus
 * button overlaid with a glint. The counter follows the marker by itself through update, whereas a
 * bought heart appears only when showNewHeart is called. Both plus buttons sit in one group, so
 * that they can be hidden and faded in together.
 */
#include "levelSelect/MapCounters.h"

#include "app/App.h"
#include "levelSelect/LevelMapPlayer.h"
#include "modals/PlusButtons.h"
#include "platform/display/AnimatedImage.h"
#include "ui/BitmapFont.h"
#include "ui/PartsCounter.h"
#include "ui/Pictures.h"

namespace dz {
namespace {

constexpr int kFirstPlainFrame = 5;
constexpr std::size_t kGlintFrames = 14;
constexpr double kButtonFadeTime = 150;
constexpr double kHeartFadeTime = 500;
// From where a level's HUD has them: the counter to the right, and its digits down.
constexpr Vec2 kPartsCounterShift{8, 1};
// From where the modals have it.
constexpr double kHeartAreaShift = 9;

Sequences glintOf(const Atlas& art, const std::string& name) {
    std::vector<ImageFrame> frames = art.frames({name, name + '2', name + '3', name + '2'});
    // Four glinting frames, then the plain picture up to 14, so frames 5 to 14 show no glint. A
    // change to the glint must keep kFirstPlainFrame in step.
    frames.resize(kGlintFrames, art.frame(name));
    return {{"button", frames, 2000}};
}

} // namespace

MapCounters::MapCounters(Runtime& runtime, App& app, const LevelMapPlayer& marker, Menu& menu, const ShopButtons& shops)
    : Group(runtime), app_(app), marker_(marker), parts_(add<PartsCounter>(app, marker.scrap())),
      buttons_(add<Group>()) {
    parts_.x = kPartsCounterShift.x;
    parts_.digits().y += kPartsCounterShift.y;
    for (int number = 1; number <= std::min(marker.maxHp(), kMostHeartsForSale); ++number)
        addHeart(number);
    ButtonOptions heartPlus = heartPlusButton(app, marker.maxHp(), shops.buyHearts);
    heartPlus.hitArea->x += kHeartAreaShift;
    heartPlus_ = &addPlusButton(menu, std::move(heartPlus), shops);
    // Hidden rather than left out, because showNewHeart moves and tests this button without asking
    // whether it exists.
    heartPlus_->isVisible = marker.maxHp() < kMostHeartsForSale;
    addPlusButton(menu, partsPlusButton(app, shops.buyScrap), shops);
}

// The glint lies over the button's own picture, and makes way for its pressed look.
MenuButton& MapCounters::addPlusButton(Menu& menu, ButtonOptions options, const ShopButtons& shops) {
    auto& glint = add<AnimatedImage>(glintOf(app_.atlas(options.atlas), options.frame));
    glint.setPosition(options.at);
    glint.setAnchor(options.anchor.x, options.anchor.y);
    glint.play();
    glints_.push_back(&glint);

    options.isEnabled = shops.isEnabled;
    options.onPress = [&glint] { glint.isVisible = false; };
    MenuButton& button = menu.add(buttons_, std::move(options));
    // As a child of the button, the glint moves with it when the heart row grows and fades with
    // the group.
    button.insert(glint);
    return button;
}

Node& MapCounters::addHeart(int number) {
    const Vec2 at{app_.edges().leftX + 5 + kHeartSpacing * number, app_.edges().topY + 21};
    return addPicture(*this, app_.atlas(AtlasId::UISprites).frame("HUDSmallHeart"), at, kTopLeft);
}

void MapCounters::fadeInButtons() {
    for (AnimatedImage* glint : glints_) {
        // A press hid the glint, so it has to be shown again. Starting at the first plain frame
        // keeps it from flashing while the buttons fade in.
        glint->isVisible = true;
        glint->setFrame(kFirstPlainFrame);
    }
    tween(buttons_, {.time = kButtonFadeTime, .alpha = 1});
}

void MapCounters::showNewHeart() {
    // The purchase must already be in the record, since the new total is also the new heart's
    // place: going from 3 to 4 draws the fourth. Only one heart is added per call.
    Node& heart = addHeart(marker_.maxHp());
    heart.setAlpha(0);
    tween(heart, {.time = kHeartFadeTime, .alpha = 1});
    heartPlus_->x += kHeartSpacing;
    heartPlus_->isVisible = marker_.maxHp() < kMostHeartsForSale;
}

void MapCounters::update() {
    parts_.countTowards(marker_.scrap());
}

} // namespace dz
