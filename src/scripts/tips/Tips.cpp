/*
 * Shows pro tips over a halted level: one about buying items, one about the water meter and one
 * that grants the grapple. Each script opens a panel through LevelTip, which takes the pause hold
 * for tips, and then adds its own pictures and buttons to that panel. Closing the panel releases
 * the hold and completes the script. EnableGrapple departs from this on a narrow screen, where it
 * completes after an arrow has blinked over the running level. Destroying a script drops the panel
 * and the hold whichever stage it has reached.
 */
#include "scripts/tips/Tips.h"

#include "app/App.h"
#include "game/Controls.h"
#include "game/Hud.h"
#include "game/Level.h"
#include "game/hud/WaterTank.h"
#include "game/sprite/Player.h"
#include "model/GameData.h"
#include "ui/Pictures.h"
#include "util/Upgrades.h"

namespace dz {
namespace {

// A screen of exactly this width already counts as wide.
constexpr double kWideScreen = 640;
constexpr int kArrowBlinks = 3;
constexpr double kDelayAfterBlinks = 100;

constexpr std::string_view kItemLines[] = {"{gold}PRO TIP{white}: YOU CAN BUY",
                                           "{blue}EQUIPPABLE ITEMS{white} WITH {blue}PARTS", "COLLECTED IN LEVELS BY",
                                           "TAPPING THE MENU ICON.", "BUY_ITEM_TUTORIAL_LINE5"};
constexpr std::string_view kWaterLines[] = {"{gold}PRO TIP{white}: TAPPING YOUR {blue}WATER",
                                            "{blue}METER{white} WILL TOGGLE YOUR", "EQUIPPED ITEM."};
constexpr std::string_view kGrappleLines[] = {"{gold}PRO TIP{white}: SWING FROM", "{blue}ANCHOR BOXES{white} USING",
                                              "KELVO'S {blue}GRAPPLE{white}.", "GRAPPLE_TUTORIAL_LINE4",
                                              "GRAPPLE_TUTORIAL_LINE5"};
// The grapple's lines stand left of the middle, to leave room for the picture of a swing on the right.
constexpr double kGrappleLinesX = -40;
// Measured from the centre of the screen, as is kGrappleLinesX.
constexpr double kSwingPictureX = 140;
constexpr double kSwingPictureWidth = 72;
constexpr double kSwingPictureMargin = 6;

} // namespace

// Gathers the label places of all three tips. The lines of a new tip have to be added here too, or
// its labels will be absent from the result.
LabelPlaces tipLabelPlaces() {
    LabelPlaces places = ProTipPanel::labelPlaces(kItemLines);
    for (LabelPlace& place : ProTipPanel::labelPlaces(kWaterLines))
        places.push_back(std::move(place));
    // As far from the middle of the lines on either side: to the box's border, or to the picture.
    const double halfWidth = std::min(ProTipPanel::kLineWidth / 2 + kGrappleLinesX,
                                      kSwingPictureX - kSwingPictureWidth / 2 - kSwingPictureMargin - kGrappleLinesX);
    // The lines are centred at -40, so the nearer obstacle sets the half width for both sides. The
    // picture's left edge with its margin is at 140 - 36 - 6 = 98, which is 138 from the middle of
    // the lines; the border is kLineWidth / 2 - 40 away. Twice the smaller one is the full width.
    for (LabelPlace& place : ProTipPanel::labelPlaces(kGrappleLines, 2 * halfWidth))
        places.push_back(std::move(place));
    return places;
}

LevelTip::LevelTip(Level& owner, ScriptArgs arguments, std::string_view name)
    : LevelScript(owner, std::move(arguments)), name_(name) {}

// The returned panel belongs to tip_, so the reference is good until tip_ is reset.
ProTipPanel& LevelTip::open(const TipOptions& options) {
    level.host.holdPause(PauseHolder::Tip);
    // So that no direction carries over into the resumed level.
    hero().stop();
    // The callback calls onClosed virtually, so a subclass can change what closing does.
    tip_.emplace(
            app(), runtime().stage(), [this] { onClosed(); }, options)
        .start();
    return *tip_;
}

void LevelTip::onClosed() {
    // The level is released before the script completes. The panel itself stays in tip_ until
    // onDestroy.
    level.host.releasePause(PauseHolder::Tip);
    complete();
}

// A tip that goes holds nothing.
void LevelTip::onDestroy() {
    runtime().log.print("{}: destroy", name_);
    tip_.reset();
    // A script can be destroyed with its tip still open, and the level would then stay paused
    // without this. After a normal close the hold is released a second time here.
    level.host.releasePause(PauseHolder::Tip);
}

ItemTutorial::ItemTutorial(Level& owner, ScriptArgs arguments) : LevelTip(owner, std::move(arguments), "itemTutorial") {
    app().log().print("itemTutorial: new");
}

void ItemTutorial::execute() {
    ProTipPanel& tip = open({.lines = {std::begin(kItemLines), std::end(kItemLines)},
                             .arrowAt = {app().edges().rightX - 31, app().edges().topY + 71}});
    ButtonOptions copy = Hud::pauseButton(app());
    // The copy looks like the real pause button, but its action first sends the tip away. The menu
    // opens from the callback of leave, followed by complete; that callback does not release the
    // pause itself.
    copy.action = [this] {
        tip_->leave([this] {
            level.host.showMenu(true);
            complete();
        });
    };
    tip.menu().add(tip.fixedLayer(), std::move(copy));
}

WaterTutorial::WaterTutorial(Level& owner, ScriptArgs arguments)
    : LevelTip(owner, std::move(arguments), "waterTutorial") {
    app().log().print("waterTutorial: new");
}

void WaterTutorial::execute() {
    ProTipPanel& tip = open({.lines = {std::begin(kWaterLines), std::end(kWaterLines)},
                             .hasLongTranslations = false,
                             .arrowAt = {app().edges().leftX + 38, app().edges().topY + 115}});
    // The button toggles the real hero's item, so a choice tried out here carries over into the
    // game. The meter starts with his present stamina.
    tip.fixedLayer()
        .add<WaterTank>(app(), tip.menu(), ButtonOptions{.keepsInput = true, .action = [this] { hero().toggleItem(); }})
        .show(hero().stamina, hero().maxStamina);
}

EnableGrapple::EnableGrapple(Level& owner, ScriptArgs arguments)
    : LevelTip(owner, std::move(arguments), "EnableGrapple") {}

void EnableGrapple::execute() {
    // The grapple is bought and equipped before the panel opens, so having it does not depend on
    // how the tip ends.
    app().upgrades().buyItem(Ability::Grapple);
    hero().equipItem(Ability::Grapple);

    const Vec2 itemButton = app().gameData().controls.itemButton;
    ProTipPanel& tip = open({.lines = {std::begin(kGrappleLines), std::end(kGrappleLines)},
                             .textOffsetX = kGrappleLinesX,
                             .arrowFrame = "LargeDownArrow",
                             .arrowAt = itemButton + Vec2{0, -50}});
    level.controls->fadeInItemButton();

    const Atlas& art = app().atlas(AtlasId::UISprites);
    addPicture(tip.panel(), art.frame("ToolTipsSwing"), app().edges().center() + Vec2{kSwingPictureX, 0});
    // On a wide screen the panel shows its own picture of the button with the arrow 50 above it.
    // On a narrow one the arrow stays hidden until onClosed needs it.
    if (isScreenWide()) addPicture(tip.panel(), art.frame("GrappleItemButton"), itemButton);
    tip.arrow().isVisible = isScreenWide();
    tip.leaving.connect(scope(), [&tip] { tip.arrow().isVisible = false; });
}

bool EnableGrapple::isScreenWide() const {
    return app().edges().width >= kWideScreen;
}

void EnableGrapple::onClosed() {
    if (isScreenWide()) {
        app().log().print("EnableGrapple: onComplete");
        return LevelTip::onClosed();
    }
    app().log().print("EnableGrapple: closing tip. showing arrow");
    // The arrow has to move from the panel to the stage before tip_ is reset, or it would go with
    // the panel. LevelTip::onClosed is not called on this path, so the pause is released here and
    // completion is left to blinkArrow.
    arrow_ = tip_->arrow();
    runtime().stage().insert(*arrow_);
    arrow_->isVisible = true;
    tip_.reset();
    level.host.releasePause(PauseHolder::Tip);
    blink_.emplace(ProTipPanel::blinkOf(*arrow_)).start();
    runtime().enterFrame.connect(scope(), [this] { blinkArrow(); });
}

void EnableGrapple::blinkArrow() {
    // Once the third fade-out is counted, this line lets just the end timer run. The count is
    // tested again after the update, so the timer starts once, in the very frame in which the
    // count goes from 2 to 3; complete follows 100 ms later.
    if (blink_->fadeOuts() == kArrowBlinks) return end_.update();
    blink_->update();
    if (blink_->fadeOuts() == kArrowBlinks) end_.start(kDelayAfterBlinks, [this] { complete(); });
}

void EnableGrapple::onDestroy() {
    // An arrow on the stage no longer goes with the panel, so it is removed here, even if the
    // script ends in the middle of a blink.
    arrow_.destroy();
    LevelTip::onDestroy();
}

} // namespace dz
