/*
 * Runs the START button through the marker's walks. onWalk fades it out and sets a timer to bring
 * it back, while onArrival brings it back at once and restarts the flashing. Both timers advance
 * in update, so it has to be called every frame.
 */
#include "levelSelect/StartButton.h"

#include "app/App.h"
#include "ui/BitmapFont.h"

namespace dz {
namespace {

constexpr double kFadeTime = 150;
constexpr double kFadeBackDelay = 1250;
constexpr double kFirstFlashDelay = 3000;
constexpr double kFlashTime = 200;
constexpr double kTimeBetweenFlashes = 1500;
// Within the button's borders.
constexpr double kLabelWidth = 118;

} // namespace

LabelPlaces StartButton::labelPlaces() {
    return {{.key = "START", .font = Font::Px14, .width = kLabelWidth}};
}

StartButton::StartButton(Runtime& runtime, App& app, Menu& menu, Callback onPress, Callback action) : Group(runtime) {
    setPosition({app.edges().centerX, app.edges().bottomY});
    // Presses count only at full alpha with no fade running, so a half-faded button does not
    // react.
    button_ = &menu.add(*this, {.frame = "StartButton",
                                .at = {0, -20},
                                .anchor = {0.5, 1},
                                .hitArea = Rect{-85, -70, 170, 70},
                                .isEnabled = [this] { return alpha() == 1 && !fade_.isRunning(); },
                                .onPress = std::move(onPress),
                                .action = std::move(action)});
    label_ = &addText(app, *button_, {.text = app.translate("START"), .y = -33, .anchorY = 1});
    startFlashing();
}

void StartButton::onWalk(bool isGoalOpen) {
    // With a locked goal the button vanishes at once, and fadeBack leaves it hidden until a later
    // walk has an open one.
    button_->isVisible = isGoalOpen;
    isFlashing_ = false;
    flash_.cancel();
    fade_.cancel();
    // With an open goal the return begins after 150 + 1250 = 1400 ms, unless he arrives first.
    fade_ = tween(*this, {.time = kFadeTime, .alpha = 0, .onComplete = [this] {
                              fadeBack_.start(kFadeBackDelay, [this] { fadeBack(); });
                          }});
}

void StartButton::onArrival() {
    startFlashing();
    // The fade goes first, so that it cannot finish and start the timer that is cancelled next.
    fade_.cancel();
    fadeBack_.cancel();
    fadeBack();
}

void StartButton::fadeBack() {
    if (!button_->isVisible) return;
    // The walk may have stopped the flashing on orange.
    label_->setFillColor(kWhite);
    fade_ = tween(*this, {.time = kFadeTime, .alpha = 1});
}

void StartButton::startFlashing() {
    isFlashing_ = true;
    isOrange_ = false;
    label_->setFillColor(kWhite);
    flash_.start(kFirstFlashDelay, [this] { flashNext(); });
}

// Turns the colour over.
void StartButton::flashNext() {
    isOrange_ = !isOrange_;
    label_->setFillColor(isOrange_ ? textColor::kOrange : kWhite);
}

// A period begins on the frame after the one before has ended, so that a cycle lasts 53 frames.
void StartButton::update() {
    fadeBack_.update();
    flash_.update();
    // The first wait of 3000 ms is set by startFlashing. From then on orange lasts 200 ms and
    // white 1500.
    if (isFlashing_ && !flash_.holdsTimer())
        flash_.start(isOrange_ ? kFlashTime : kTimeBetweenFlashes, [this] { flashNext(); });
}

} // namespace dz
