/*
 * Follows a thumb in the left half of the screen and turns its offset from a movable centre into
 * directions for the control target. onTouch sorts the events: start places the ring, move drags
 * it and calls steer, and release stops the target and plays the stick's return and the fade. The
 * held directions live in the shared PadState, where hold writes them and picks the ring's picture
 * to match. Visibility and the group's alpha are separate, and start cancels an animation that is
 * still running before it sets either.
 */
#include "game/controls/Dpad.h"

#include "app/App.h"
#include "game/controls/PadButton.h"
#include "platform/input/Input.h"
#include "ui/Pictures.h"

#include <algorithm>
#include <cmath>

namespace dz {
namespace {

constexpr double kTouchAreaTop = 110;
// The zone is a square, as both its sides are this share of the width: on a 480 by 320 screen its
// corner is at x 144, y 176.
constexpr double kZoneFraction = 0.3;
constexpr double kRadius = 54;
constexpr double kDeadZone = 13;
// On the rope, up and down need this much more, so that pumping a swing does not also climb.
constexpr double kSwingBuffer = 20;
constexpr Vec2 kRingOffset{0, -2};
constexpr double kReleaseTime = 150;
constexpr int kBlinks = 2;

const char* ringFrame(Directions held) {
    if (held.up && held.left) return "DPadLeftUp";
    if (held.up && held.right) return "DPadRightUp";
    if (held.down && held.left) return "DPadLeftDown";
    if (held.down && held.right) return "DPadRightDown";
    if (held.up) return "DPadUp";
    if (held.left) return "DPadLeft";
    if (held.down) return "DPadDown";
    return held.right ? "DpadRight" : "DPad";
}

Image& addAtRest(const App& app, Group& group, const char* frame) {
    Image& picture = addPicture(group, app.atlas(AtlasId::UISprites).frame(frame), {45, app.edges().height - 43});
    picture.setAlpha(kPadOpacity);
    return picture;
}

} // namespace

Dpad::Dpad(Runtime& runtime, App& app, PadState& state)
    : Group(runtime), app_(app),
      state_(state), touchArea_{0, kTouchAreaTop, app.edges().width / 2, app.edges().height - kTouchAreaTop},
      zoneCorner_{kZoneFraction * app.edges().width, app.edges().height - kZoneFraction * app.edges().height},
      pictures_(add<Group>()), ring_(addAtRest(app, pictures_, "DPad")),
      stick_(addAtRest(app, pictures_, "DPadJoystickButton")) {
    pictures_.setAlpha(0);
    add<HitRect>(touchArea_.centre(), touchArea_.size()).touched().connect(scope(), [this](TouchEvent& event) {
        onTouch(event);
    });
}

void Dpad::attach() {
    isAttached_ = true;
    if (std::exchange(owesRelease_, false)) release();
    vanish();
}

void Dpad::showPictures(bool isShown) {
    ring_.isVisible = stick_.isVisible = isShown;
}

// No event is marked handled: the dialogue's tap area lies partly beneath.
void Dpad::onTouch(TouchEvent& event) {
    const bool isLift = event.phase == TouchPhase::Ended || event.phase == TouchPhase::Cancelled;
    if (!isAttached_) {
        // Or the hero would run on by himself after the pause.
        owesRelease_ = owesRelease_ || (isLift && state_.dpadActive);
        return;
    }
    if (!state_.dpadEnabled) return;
    if (isLift) return release();

    const bool begins = event.phase == TouchPhase::Began;
    // A finger that landed outside the zone gets a new try with each move inside the touch area,
    // so it can slide into the zone and start there.
    if (begins || (!state_.dpadActive && touchArea_.contains(event.position))) start(event);
    if (!begins && state_.dpadActive) move(event.position);
}

void Dpad::start(const TouchEvent& event) {
    runtime().input().setFocus(*event.target, event.id);
    stickReturn_.cancel();
    cancelFade();
    hasStickReturned_ = false;
    pictures_.setAlpha(1);
    centre_ = event.position;
    state_.dpadActive = centre_.x <= zoneCorner_.x && centre_.y >= zoneCorner_.y;
    showPictures(state_.dpadActive);
    if (!state_.dpadActive) return;
    ring_.setPosition(centre_ + kRingOffset);
    stick_.setPosition(centre_);
    state_.target->onDpadStart();
}

void Dpad::move(Vec2 finger) {
    showPictures(true);
    pictures_.setAlpha(1);
    const Vec2 offset = finger - centre_;
    const double distance = std::hypot(offset.x, offset.y);
    // The share of the offset that fits in the ring: at 108 from the centre it is 0.5, so the
    // stick stays 54 out and the centre moves the other 54 towards the finger.
    const double withinRing = distance > kRadius ? kRadius / distance : 1;

    // The centre follows the finger even where the ring, held back by the zone, cannot.
    centre_ = ring_.position() + offset * (1 - withinRing);
    if (distance > kRadius) ring_.setPosition({std::min(centre_.x, zoneCorner_.x), std::max(centre_.y, zoneCorner_.y)});
    stick_.setPosition(ring_.position() + offset * withinRing);

    // Clears the last move's flags, so that left and right reach the target with none set; steer
    // then sets the horizontal ones before it reports up or down.
    hold({});
    if (distance >= kDeadZone) {
        hold(steer(offset, finger));
    } else {
        state_.target->onDownReleased();
        state_.target->stop();
    }
    if (!state_.downPressed) state_.target->onDownReleased();
}

Directions Dpad::steer(Vec2 offset, Vec2 finger) {
    ControlTarget& target = *state_.target;
    const Grip grip = target.grip();
    Directions held = directionsOf(offset, grip);
    if (grip == Grip::Rope) {
        // Measured straight up from the centre: a finger 15 above it is past the dead zone but
        // short of the buffer, so up is not held.
        held.up = held.up && centre_.y - finger.y > kSwingBuffer;
        held.down = held.down && finger.y - centre_.y > kSwingBuffer;
    }
    const bool isHorizontal = held.left || held.right;

    if (held.left) target.left();
    if (held.right) target.right();
    // A mesh halts each axis by itself: going from up and left to straight up stops the sideways
    // motion and keeps the climb.
    if (grip == Grip::Mesh && !isHorizontal) target.haltX();
    state_.leftPressed = held.left;
    state_.rightPressed = held.right;
    if (held.up) target.up(isHorizontal);
    if (held.down) target.down(isHorizontal);
    if (grip == Grip::Mesh && !held.up && !held.down) target.haltY();
    return held;
}

void Dpad::hold(Directions held) {
    state_.leftPressed = held.left;
    state_.rightPressed = held.right;
    state_.upPressed = held.up;
    state_.downPressed = held.down;
    ring_.setPicture(app_.atlas(AtlasId::UISprites).frame(ringFrame(state_.alwaysDpadNone ? Directions{} : held)));
}

void Dpad::release() {
    state_.target->stop();
    state_.target->onDownReleased();
    hold({});
    state_.dpadActive = false;
    // A second release before the next start still stops the target, but does not replay the
    // animation.
    if (std::exchange(hasStickReturned_, true)) return;

    const auto fadeAway = [this] {
        cancelFade();
        fade_ = tween(pictures_, {.time = kReleaseTime, .alpha = 0, .onComplete = [this] { vanish(); }});
    };
    const Vec2 home = ring_.position() - kRingOffset;
    stickReturn_ = tween(stick_, {.time = kReleaseTime, .x = home.x, .y = home.y, .onComplete = fadeAway});
}

// This changes only the alpha, so pictures hidden by vanish also need showPictures(true) to be
// seen.
void Dpad::blink() {
    pictures_.setAlpha(0);
    blinkAgain(kBlinks);
}

// One round takes about a second: 100 ms to full alpha, 600 held and 300 down to 0.3. After the
// last round vanish hides the pictures.
void Dpad::blinkAgain(int blinksLeft) {
    cancelFade();
    if (blinksLeft == 0) return vanish();
    const auto dim = [this, blinksLeft] {
        fade_ = tween(pictures_,
                      {.time = 300, .alpha = 0.3, .onComplete = [this, blinksLeft] { blinkAgain(blinksLeft - 1); }});
    };
    fade_ = tween(pictures_, {.time = 100, .alpha = 1, .onComplete = [this, dim] { blinkTimer_ = after(600, dim); }});
}

void Dpad::cancelFade() {
    fade_.cancel();
    blinkTimer_.cancel();
}

void Dpad::vanish() {
    showPictures(false);
    pictures_.setAlpha(1);
}

} // namespace dz
