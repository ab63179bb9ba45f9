/*
 * Shows a level's title over a dimmed screen before play, after an optional intro script. start
 * runs the script, whose end calls showCard, or goes there directly; two timers in a row then
 * clear the dimmer, hide the group and call onComplete_.
 */
#include "game/LevelIntro.h"

#include "app/App.h"
#include "game/Level.h"
#include "game/LevelDetails.h"
#include "platform/display/Shapes.h"
#include "ui/BitmapFont.h"

namespace dz {
namespace {

constexpr double kDimmedTime = 1200;
constexpr double kClearTime = 500;
constexpr double kDimming = 0.5;
constexpr double kTitleMargin = 20;

TextOptions titleOf(const Level& level) {
    const ScreenEdges& edges = level.app.edges();
    return {.text = LevelDetails(level.app).getTitle(level.worldNumber, level.levelNumber),
            .x = edges.centerX,
            .y = edges.centerY,
            .font = Font::Px24};
}

Node& addDimmer(Group& group, const ScreenEdges& edges) {
    auto& dimmer = group.add<RectShape>(Vec2{edges.centerX, edges.centerY}, Size{edges.width, edges.height}, kBlack);
    dimmer.setAlpha(kDimming);
    return dimmer;
}

} // namespace

LabelPlaces LevelIntro::labelPlaces(const App& app) {
    // The margin is taken off both sides: a screen 480 wide leaves 440 for the title.
    return LevelDetails(app).titlePlaces(Font::Px24, app.edges().width - 2 * kTitleMargin);
}

LevelIntro::LevelIntro(Level& level, Group& parent, Callback onComplete, bool restartFromScript)
    : Mortal(level.runtime()), level_(level), onComplete_(std::move(onComplete)), restartFromScript_(restartFromScript),
      group_(parent.add<Group>()), dimmer_(addDimmer(*group_, level.app.edges())),
      title_(addText(level.app, *group_, titleOf(level))) {
    // Hidden while a script may come first; showCard brings it back in either case.
    title_.isVisible = !level.levelSettings.levelIntroScript;
}

void LevelIntro::start() {
    const auto& scriptName = level_.levelSettings.levelIntroScript;
    if (scriptName && restartFromScript_)
        script_ = level_.makeScript(*scriptName, {.onComplete = [this] { showCard(); }});
    // Still empty if makeScript did not know the name, so the card shows and the intro cannot get
    // stuck.
    if (script_) {
        script_->execute();
    } else {
        showCard();
    }
}

void LevelIntro::showCard() {
    title_.isVisible = true;
    timer_ = after(kDimmedTime, [this] {
        dimmer_.setAlpha(0);
        // Reusing timer_ lets pause and unpause act on whichever wait is running.
        timer_ = after(kClearTime, [this] {
            group_->isVisible = false;
            onComplete_();
        });
    });
}

void LevelIntro::pause() {
    timer_.pause();
    if (script_) script_->onPause();
}

void LevelIntro::unpause() {
    timer_.resume();
    if (script_) script_->onUnpause();
}

void LevelIntro::onDestroy() {
    // The script's callback captures this object, so the script has to go with it.
    script_.reset();
    group_.destroy();
}

} // namespace dz
