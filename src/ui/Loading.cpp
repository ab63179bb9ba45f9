/*
 * Shows a walking hero and a caption while its owner's steps load. `start` sets two things going
 * at once: the hero's fade in, after which the steps run, and the timer, which leads to the advert
 * or straight to `onComplete`. That fades the hero out, calls the owner and destroys the screen.
 */
#include "ui/Loading.h"

#include "app/App.h"
#include "platform/display/AnimatedImage.h"
#include "spritesheets/Atlas.h"
#include "ui/BitmapFont.h"
#include "util/Sfx.h"

namespace dz {
namespace {

constexpr double kShortestShowing = 1500;
constexpr double kHeroFadeMilliseconds = 500;
// The words end this far from the right of the screen, left of the hero, and stay as far from its left.
constexpr double kTextRight = 80;
constexpr double kTextMargin = 20;

} // namespace

LabelPlaces Loading::labelPlaces(const App& app) {
    // A screen 480 wide leaves 480 - 80 - 20 = 380 for the words.
    return {{.key = "LOADING..", .width = app.edges().width - kTextRight - kTextMargin}};
}

Loading::Loading(App& app, Callback onComplete, std::optional<AdPlacement> advert)
    : Mortal(app.runtime()), app_(app), onComplete_(std::move(onComplete)) {
    app.log().print("Loading: new");
    const ScreenEdges& edges = app.edges();
    group_ = runtime().stage().add<Group>();

    const Atlas& hero = app.atlas(AtlasId::DuzizozaSheet);
    player_ = &group_->add<AnimatedImage>(Sequences{
        {"standRight", hero.frames("KelvoWalkingRight", {1})},
        {"walkRight", hero.frames("KelvoWalkingRight", 1, 8), 800},
        {"runRight", hero.frames("KelvoRunRight", 1, 8), 600},
    });
    player_->setAnchor(1, 1);
    player_->setPosition({edges.width - 30, edges.height - 20});
    player_->setAlpha(0);
    player_->play("walkRight");

    // Set here, but it does not count until start() connects it to the frames. `this->` is needed
    // below because the constructor's parameter hides the method of the same name.
    timer_.start(kShortestShowing, [this, advert] {
        if (!advert || !app_.ads().isSupported()) return this->onComplete();
        app_.ads().show(*advert, {}, scope().guard([this] { this->onComplete(); }));
    });
    addText(app, *group_,
            {.text = app.translate("LOADING.."),
             .x = edges.width - kTextRight,
             .y = edges.height - 25,
             .font = Font::Px16,
             .anchorX = 1});
    app.ads().initialize();
}

void Loading::start(LoadingSteps steps) {
    if (isDestroyed()) return;
    runtime().enterFrame.connect(scope(), [this] { timer_.update(); });
    const auto prepare = [this, steps = std::move(steps)] {
        // Without onShow, the sounds are not loaded here and afterSfxLoad does not run either.
        if (!steps.onShow) return;
        steps.onShow();
        app_.sfx().initializeGameSounds();
        if (steps.afterSfxLoad && !isDestroyed()) steps.afterSfxLoad();
    };
    tween(*player_, {.time = kHeroFadeMilliseconds, .alpha = 1, .onComplete = prepare});
}

void Loading::toFront() {
    if (group_) group_->toFront();
}

void Loading::onBeforeComplete() {
    if (!isDestroyed()) player_->play("runRight");
}

void Loading::onComplete() {
    if (isDestroyed()) return;
    app_.log().print("Loading: onComplete");
    // When the screen is ended early, the timer must not go on to bring up the advert or start a
    // second fade.
    timer_.cancel();
    const auto finish = [this] {
        player_->pause();
        // Emptied before the call, so the owner is called at most once, and before the screen is
        // destroyed.
        if (const Callback callback = std::exchange(onComplete_, {})) callback();
        destroy();
    };
    tween(*player_, {.time = kHeroFadeMilliseconds, .alpha = 0, .onComplete = finish});
}

void Loading::onDestroy() {
    runtime().log.print("Loading: destroy");
    group_.destroy();
}

} // namespace dz
