/*
 * Acts out the tutorial's steps on a drawn phone: pressing the joystick, sliding it, jumping and
 * punching. Each show method sets the current act, and update, which has to be called every frame,
 * carries it on once the thumbs are ready for it. Frame events of the thumb animations drive the
 * rest, lighting the joystick pad or swapping a button's look as a thumb goes down. The acts share
 * the two timers and the thumbs' positions, so they work in the order joystick, slide, jump,
 * punch, nothing.
 */
#include "scripts/tutorial/PhonePicture.h"

#include "app/App.h"
#include "platform/display/Texture.h"
#include "ui/Pictures.h"

#include <algorithm>
#include <cmath>

namespace dz {
namespace {

// These places are measured from the picture's own position.
constexpr Vec2 kDpadPlace{-77, 39};
constexpr Vec2 kLeftThumbPlace{-100, 43};
constexpr Vec2 kJumpPlace{75, 39};
constexpr Vec2 kPunchPlace{40, 39};
constexpr Vec2 kRightThumbPlace{100, 43};
constexpr Vec2 kHandsPlace{0, 56};
// The thumb is 25 to the right of the button it presses: 100 over the jump button at 75, and 65
// over the punch button at 40.
constexpr double kRightThumbOverPunch = 65;

constexpr double kHandFade = 300;
constexpr double kDpadFade = 100;
constexpr double kLeftThumbDelay = 450;
// Distance per call of update, not per second.
constexpr double kSlideSpeed = 0.75;
constexpr double kSlideReach = 10;
constexpr double kSlideRest = 750;
constexpr double kSlideShownDelay = 200;
// Frames count from 1. These numbers depend on the framesUp values passed in the constructor: one
// frame up puts the left thumb down in frame 2, and five put the right thumb down in frame 6.
constexpr int kLeftThumbDown = 2;
constexpr int kRightThumbFirstFrame = 3;
constexpr int kRightThumbDown = 6;

const Atlas& artOf(const App& app) {
    return app.atlas(AtlasId::Tutorial);
}

AnimatedImage& addAnimated(Group& group, Vec2 at, Sequences sequences) {
    auto& image = group.add<AnimatedImage>(std::move(sequences));
    image.setPosition(at);
    return image;
}

Group& addPhoneWithDpad(Group& group, const Atlas& art) {
    addPicture(group, art.frame("TutorialPhone"), {});
    auto& dpad = group.add<Group>();
    dpad.setPosition(kDpadPlace);
    addPicture(dpad, art.frame("TutorialDpad"), {});
    return dpad;
}

Sequences buttonLooks(const Atlas& art, const std::string& name) {
    return {{"button", {art.frame(name)}}, {"buttonPressed", {art.frame(name + "Pressed")}}};
}

// The box of what the frame shows, drawn about `centre`.
Rect shownBox(const ImageFrame& frame, Vec2 centre) {
    // The frame is centred by its full size, and the offset then leads to the part that has
    // pixels. A frame of 100 by 80 with an offset of (10, 20), centred on (0, 0), has its shown
    // corner at (-40, -20).
    const Vec2 corner = centre - Vec2{frame.size.width / 2, frame.size.height / 2} + frame.offset;
    return {corner.x, corner.y, frame.source.width, frame.source.height};
}

std::string rightThumbOf(RightArm arm) {
    return arm == RightArm::Short ? "TutorialRightThumbShort" : "TutorialRightThumb";
}

// "press" holds the thumb up for that many frames and down for one.
Sequences thumbLooks(const Atlas& art, const std::string& name, std::size_t framesUp, double time) {
    const ImageFrame& up = art.frame(name);
    const ImageFrame& down = art.frame(name + "Pressed");
    std::vector<ImageFrame> press(framesUp, up);
    press.push_back(down);
    return {{"notPressed", {up}}, {"pressed", {down}}, {"press", std::move(press), time}};
}

} // namespace

// Fields are initialised in the order in which the header declares them, and each initialiser adds
// a picture to a group. Reordering the fields would therefore change the order of the children,
// and dpad_ must come before knob_, which is placed inside it.
PhonePicture::PhonePicture(Runtime& runtime, const App& app, RightArm arm)
    : Group(runtime), dpad_(addPhoneWithDpad(*this, artOf(app))),
      knob_(addPicture(dpad_, artOf(app).frame("TutorialDpadJoystick"), {})),
      leftThumb_(addAnimated(*this, kLeftThumbPlace, thumbLooks(artOf(app), "TutorialLeftThumb", 1, 1250))),
      jump_(addAnimated(*this, kJumpPlace, buttonLooks(artOf(app), "TutorialJumpButton"))),
      punch_(addAnimated(*this, kPunchPlace, buttonLooks(artOf(app), "TutorialPunch"))),
      rightThumb_(addAnimated(*this, kRightThumbPlace, thumbLooks(artOf(app), rightThumbOf(arm), 5, 1500))),
      hands_(addPicture(*this, artOf(app).frame("TutorialHands"), kHandsPlace)) {
    // At first just the phone, its buttons and the resting hands can be seen.
    dpad_.setAlpha(0);
    leftThumb_.setAlpha(0);
    rightThumb_.setAlpha(0);
    leftThumb_.animated.connect(scope(), [this](const AnimationEvent& event) { onLeftThumb(event); });
    rightThumb_.animated.connect(scope(), [this](const AnimationEvent& event) { onRightThumb(event); });
}

bool PhonePicture::longArmShowsWhere(const App& app, FunctionRef<bool(Vec2)> isBare) {
    for (const char* state : {"", "Pressed"}) {
        const ImageFrame& frame = artOf(app).frame(rightThumbOf(RightArm::Long) + state);
        const raster::BlockImage& pixels = frame.texture->pixels();
        const raster::PixelRect under = frame.texture->pixelsUnder(frame.source);
        // Texture pixels per unit of the picture: 200 pixels for a source width of 100 give 2.
        // Adding 0.5 below takes the middle of a pixel, so the pixel in column 3 lies at 3.5 / 2 =
        // 1.75.
        const double scale = under.width() / frame.source.width;
        for (int y = under.top; y < under.bottom; ++y) {
            for (int x = under.left; x < under.right; ++x) {
                // Fully transparent pixels show nothing, so they cannot count as a hit.
                if (raster::alphaOf(pixels.at(x, y)) == 0) continue;
                const Vec2 inFrame{(x - under.left + 0.5) / scale, (y - under.top + 0.5) / scale};
                // Tries the 36 whole positions from 65 to 100, the same ones that reachForPunch
                // steps through. A change to the thumb's path there has to be made here as well.
                for (double thumbX = kRightThumbOverPunch; thumbX <= kRightThumbPlace.x; ++thumbX) {
                    if (isBare(shownBox(frame, {thumbX, kRightThumbPlace.y}).topLeft() + inFrame)) return true;
                }
            }
        }
    }
    return false;
}

void PhonePicture::update() {
    // The timers advance first, so a rest that ends in this frame lets the thumb slide in the same
    // frame.
    rest_.update();
    slideShown_.update();
    if (act_ == Act::Slide && leftThumb_.sequence() == "pressed") slide();
    if (act_ == Act::Jump && leftThumb_.alpha() == 0) bringRightThumb();
    if (act_ == Act::Punch) reachForPunch();
}

void PhonePicture::fade(Node& node, double alpha, double time, Callback onComplete) {
    tween(node, {.time = time, .alpha = alpha, .onComplete = std::move(onComplete)});
}

// The left thumb

void PhonePicture::showJoystickPress() {
    act_ = Act::Joystick;
    // The hands take 300 ms to fade and the thumb waits another 450, so it begins to appear after
    // about 750 ms.
    fade(hands_, 0, kHandFade, [this] {
        // It is already pressing as it comes into view.
        rest_.start(kLeftThumbDelay, [this] {
            fade(leftThumb_, 1, kHandFade);
            leftThumb_.play("press");
        });
    });
}

void PhonePicture::onLeftThumb(const AnimationEvent& event) {
    const bool isDown = event.frame == kLeftThumbDown;
    // While the joystick is being pressed, the pad appears with the thumb's down frame and fades
    // again with the up frame.
    if (act_ == Act::Joystick) fade(dpad_, isDown ? 1 : 0, kDpadFade);
    if (act_ == Act::Slide && isDown) holdJoystick();
}

void PhonePicture::showSlide(Callback onShown) {
    act_ = Act::Slide;
    onSlideShown_ = std::move(onShown);
    // A thumb that is already down is held at once. One that is up is caught by onLeftThumb at its
    // next down frame.
    if (leftThumb_.frame() == kLeftThumbDown) holdJoystick();
}

void PhonePicture::holdJoystick() {
    // This sequence has a single frame, so the thumb stays down. Its name is also what update
    // looks for before it lets the slide begin.
    leftThumb_.setSequence("pressed");
    fade(dpad_, 1, kDpadFade);
}

void PhonePicture::slide() {
    if (rest_.isRunning()) return;
    leftThumb_.x += kSlideSpeed * slideDirection_;
    knob_.x += kSlideSpeed * slideDirection_;
    // From the middle, 13 steps of 0.75 reach 9.75 and the 14th reaches 10.5, where the thumb
    // turns. The first step back lands on 9.75, within reach again, so it does not turn twice. The
    // knob moves by the same amounts.
    if (std::abs(leftThumb_.x - kLeftThumbPlace.x) <= kSlideReach) return;

    slideDirection_ = -slideDirection_;
    // The first turn ends just half a swing, from the middle to one side, so it does not count as
    // shown. From the second turn on, the callback comes 200 ms into the rest of 750. It is passed
    // as a copy and kept for later swings.
    if (++slideTurns_ > 1) slideShown_.start(kSlideShownDelay, onSlideShown_);
    rest_.start(kSlideRest);
}

// The right thumb

void PhonePicture::showJump() {
    act_ = Act::Jump;
    // Without this, a pending onShown could still arrive after the jump has been asked for.
    slideShown_.cancel();
    fade(leftThumb_, 0, kHandFade);
    fade(dpad_, 0, kDpadFade);
}

void PhonePicture::bringRightThumb() {
    // update comes here in every frame of the jump once the left thumb has faded out, so the flag
    // keeps the fade and the tapping from starting over each time.
    if (std::exchange(isRightThumbStarted_, true)) return;
    fade(rightThumb_, 1, kHandFade);
    tapRightThumb();
}

void PhonePicture::tapRightThumb() {
    rightThumb_.play("press");
    // Skips the first two of the five raised frames, so that the first tap comes sooner.
    rightThumb_.setFrame(kRightThumbFirstFrame);
}

void PhonePicture::onRightThumb(const AnimationEvent& event) {
    // The thumb may go on tapping while it fades out, and must not press the punch button again
    // after showNothing has released it.
    if (act_ == Act::Done) return;
    (act_ == Act::Jump ? jump_ : punch_).setSequence(event.frame == kRightThumbDown ? "buttonPressed" : "button");
}

void PhonePicture::showPunch() {
    act_ = Act::Punch;
    // Thumb events go to the punch button from now on, so a jump button caught while pressed would
    // stay that way. The raised look also tells reachForPunch that the tapping has not begun.
    jump_.setSequence("button");
    rightThumb_.setSequence("notPressed");
}

void PhonePicture::reachForPunch() {
    if (rightThumb_.x > kRightThumbOverPunch) {
        // One unit per update, so the way from 100 to 65 takes 35 updates. The tapping starts in
        // the update after that, and play then changes the sequence, which keeps it from being
        // restarted.
        --rightThumb_.x;
    } else if (rightThumb_.sequence() == "notPressed") {
        tapRightThumb();
    }
}

void PhonePicture::showNothing() {
    // The act is set first, so that later thumb events leave the released button alone.
    act_ = Act::Done;
    punch_.setSequence("button");
    fade(rightThumb_, 0, kHandFade);
}

} // namespace dz
