/*
 * Runs two timed level hints from a frame listener. startBlink and startArrow create their picture
 * and start the timers; step advances these and detaches the listener once stop_ has run out. Both
 * hints use stop_, which works because their levels differ.
 */
#include "game/hud/Hints.h"

#include "app/App.h"
#include "ui/BitmapFont.h"
#include "ui/Pictures.h"

#include <cstdlib>

namespace dz {
namespace {

constexpr double kTickTime = 100;
constexpr double kPromptTime = 2250;
constexpr int kTicksShown = 5;
constexpr int kTicksHidden = 4;

constexpr double kArrowRest = 700;
constexpr double kArrowTime = 5000;
constexpr int kArrowFadeFrames = 20;

} // namespace

Hints::Hints(Runtime& runtime, App& app, int worldNumber, int levelNumber)
    : Group(runtime), app_(app), worldNumber_(worldNumber), levelNumber_(levelNumber),
      frames_(scope(), runtime.enterFrame, [this] { step(); }) {}

void Hints::step() {
    if (isPaused) return;
    start_.update();
    stop_.update();
    blink_.update();
    if (arrowPulse_) arrowPulse_->update();
    if (!stop_.isRunning()) frames_.detach();
}

void Hints::startBlink() {
    if (prompt_ != nullptr || !(isLevel(1, 3) || isLevel(3, 3) || isLevel(3, 7))) return;
    const Vec2 at = app_.edges().center();
    prompt_ = &addText(app_, *this, {.text = app_.translate("RUN!"), .x = at.x, .y = at.y, .font = Font::Px16});
    prompt_->isVisible = false;
    restartRunText();
}

// Needs the prompt made by startBlink, and so does nothing in levels without one.
void Hints::restartRunText() {
    if (prompt_ == nullptr) return;
    ticks_ = 0;
    start_.start(kTickTime, [this] {
        // This tick already counts towards the five shown, so the first showing is one tick
        // shorter than a full one.
        tickPrompt();
        prompt_->isVisible = true;
        blink_.startRepeating(kTickTime, [this] { tickPrompt(); });
    });
    stop_.start(kPromptTime, [this] {
        blink_.cancel();
        prompt_->isVisible = false;
    });
    frames_.attach();
}

void Hints::tickPrompt() {
    // The limit depends on the current state: five ticks shown, then four hidden, or about 500 and
    // 400 ms.
    if (++ticks_ < (prompt_->isVisible ? kTicksShown : kTicksHidden)) return;
    prompt_->isVisible = !prompt_->isVisible;
    ticks_ = 0;
}

void Hints::startArrow() {
    const bool pointsRight = isLevel(1, 1);
    if (arrowPulse_ || !(pointsRight || isLevel(3, 5))) return;
    const ScreenEdges& edges = app_.edges();
    // The arrow's tip is a sixth of the width from the edge it points to: 80 on a width of 480.
    const double tip = pointsRight ? edges.rightX - edges.width / 6 : edges.leftX + edges.width / 6;
    Node& arrow = addPicture(*this, app_.atlas(AtlasId::MenuTitle).frame(pointsRight ? "RightArrow" : "LeftArrow"),
                             {tip, edges.centerY - 2}, {pointsRight ? 1.0 : 0.0, 0.5});
    arrowPulse_.emplace(arrow, kArrowFadeFrames, kArrowRest).start(kArrowRest);
    // This comes in the middle of the third fade-out.
    stop_.start(kArrowTime, [&arrow] { arrow.isVisible = false; });
    frames_.attach();
}

} // namespace dz
