/*
 * Rolls dice for one frame of input and posts it to the driver; stepping the game is left to the
 * caller. Keys and fingers outlive the frame in `held_` and `fingers_`, so a later call lifts what
 * an earlier one put down. The scene and its overlay decide how eager a monkey is for menus, and
 * new touches are aimed with the hit areas of the display.
 */
#include "monkey/Monkey.h"

#include "app/App.h"
#include "app/SceneNames.h"
#include "platform/display/Display.h"
#include "platform/display/Group.h"
#include "platform/scenes/SceneManager.h"
#include "platform/services/Services.h"

namespace dz::monkey {
namespace {

// A key listed twice is drawn twice as often: D comes up in 2 of 9 flips, A in 1 of 9.
constexpr Key kPlayKeys[] = {Key::A,          Key::D,          Key::D,         Key::W,    Key::S,
                             Key::Apostrophe, Key::Apostrophe, Key::Semicolon, Key::Enter};
constexpr int kThumb = 1;
constexpr double kHudHeight = 80;

// Depth first. A hidden group takes its whole subtree out, and a group is never an area itself,
// only its leaves are.
void collectHitAreas(Node& node, std::vector<Rect>& areas) {
    if (Group* group = node.asGroup()) {
        for (std::size_t i = 0; group->isVisible && i < group->childCount(); ++i)
            collectHitAreas(group->child(i), areas);
    } else if (node.isHitTestable) {
        areas.push_back(node.contentBounds());
    }
}

// Those of the front layer that has any.
std::vector<Rect> hitAreasOf(Display& display) {
    std::vector<Rect> areas;
    for (Group* layer : {&display.nativeLayer(), &display.overlayLayer(), &display.stage()}) {
        collectHitAreas(*layer, areas);
        if (!areas.empty()) return areas;
    }
    collectHitAreas(display.sceneLayer(), areas);
    return areas;
}

} // namespace

// The product of two fractions leans towards calm: restlessness runs from 0.003 to 0.033 but
// averages about 0.01.
Monkey::Monkey(drive::Driver& driver, Random& random)
    : driver_(driver), random_(random), restlessness_(0.003 + 0.03 * random.fraction() * random.fraction()),
      busyness_(0.02 + 0.08 * random.fraction()), isKeen_(random.between(0, 3) != 0) {}

void Monkey::act() {
    // Rest begins about once in 1000 frames and lasts about 200. It only keeps new fingers off:
    // those already down play out their time, and keys go on.
    if (chance(isResting_ ? 0.005 : 0.001)) isResting_ = !isResting_;
    if (chance(0.05)) answerAlert();
    if (chance(0.3)) flip(kPlayKeys[random_.between(0, std::size(kPlayKeys) - 1)]);
    const bool holdsBack = holdsBackFromMenus();
    const bool isPaused = driver_.app().scenes().overlayName() == scene::kInGameMenu;
    // A keen monkey seldom opens the pause menu, but once there presses back at 0.1 a frame, so it
    // soon returns to the level.
    const double urge = !holdsBack ? restlessness_ : isPaused ? 0.1 : restlessness_ / 4;
    if (chance(held_.contains(Key::Back) ? 0.5 : urge)) flip(Key::Back);
    if (chance(holdsBack ? restlessness_ / 8 : restlessness_ / 3)) {
        driver_.runtime().system.emit(SystemEvent::ApplicationSuspend);
        driver_.runtime().system.emit(SystemEvent::ApplicationResume);
    }
    for (std::size_t i = 0; i < fingers_.size(); ++i)
        move(static_cast<int>(i) + 1, fingers_[i]);
}

bool Monkey::holdsBackFromMenus() const {
    const SceneManager& scenes = driver_.app().scenes();
    return isKeen_ && scenes.currentName() == scene::kGame && scenes.overlayName() != scene::kLevelComplete;
}

void Monkey::answerAlert() {
    Services& services = driver_.runtime().services();
    if (services.alert() == nullptr) return;
    // Zero closes the alert without an answer. With two buttons, 0, 1 and 2 are equally likely.
    const int button = random_.between(0, static_cast<int>(services.alert()->buttons.size()));
    services.closeAlert(button == 0 ? std::nullopt : std::optional(button));
}

// The set tells which way the key goes, so a press is always followed by a release before the next
// press.
void Monkey::flip(Key key) {
    const bool goesDown = held_.insert(key).second;
    if (!goesDown) held_.erase(key);
    driver_.key(key, goesDown ? KeyPhase::Down : KeyPhase::Up);
}

void Monkey::move(int id, Finger& finger) {
    if (!finger.position) {
        const SceneManager& scenes = driver_.app().scenes();
        const bool steers = id == kThumb && scenes.currentName() == scene::kGame && scenes.overlay() == nullptr;
        if (isResting_ || !chance(steers ? 0.1 : busyness_)) return;
        finger = steers ? newThumb() : newTouch();
        const bool isOnMenu = scenes.overlay() != nullptr || finger.position->y < kHudHeight;
        // Dropped before Began is posted, so the driver never hears of this finger.
        if (isOnMenu && holdsBackFromMenus() && chance(0.97)) return finger.position.reset();
        driver_.touch(id, TouchPhase::Began, *finger.position);
    }
    // A finger with 0 frames left ends in the call that put it down; with 2, two calls later.
    if (finger.framesLeft-- == 0) {
        driver_.touch(id, chance(0.97) ? TouchPhase::Ended : TouchPhase::Cancelled, *finger.position);
        finger.position.reset();
    } else if (finger.stride > 0 && chance(0.3)) {
        *finger.position = *finger.position + Vec2{random_.fraction() - 0.5, random_.fraction() - 0.5} * finger.stride;
        driver_.touch(id, TouchPhase::Moved, *finger.position);
    }
}

// Mostly a tap, and mostly on something that listens, or small buttons would seldom be pressed.
Monkey::Finger Monkey::newTouch() {
    const std::vector<Rect> areas = hitAreasOf(driver_.runtime().display());
    // An empty list must not reach the draw of an index below, whose upper bound would be -1.
    const bool aims = !areas.empty() && chance(0.6);
    const Vec2 place =
        placeIn(aims ? areas[random_.between(0, static_cast<int>(areas.size()) - 1)] : driver_.app().edges().rect());
    if (chance(0.8)) return {place, random_.between(0, 2)};
    return {place, random_.between(3, 40), 60};
}

// The lower left corner: on a screen of 1000 by 600, x from 0 to 300 and y from 420 to 600.
Monkey::Finger Monkey::newThumb() {
    const Size screen = driver_.app().edges().size();
    return {placeIn({0, 0.7 * screen.height, 0.3 * screen.width, 0.3 * screen.height}), random_.between(5, 90), 70};
}

Vec2 Monkey::placeIn(const Rect& area) {
    return {area.x + area.width * random_.fraction(), area.y + area.height * random_.fraction()};
}

} // namespace dz::monkey
