/*
 * Plays a sound over the logo for 3.5 seconds and then goes on to the title, while the name rises
 * to its place beneath the logo. The rise is kept as a distance covered, from which `layOut` works
 * out the positions afresh, so a resize midway needs nothing more.
 */
#include "scenes/TarnwickSplashScene.h"

#include "app/App.h"
#include "app/SceneNames.h"
#include "platform/display/Display.h"
#include "platform/display/Image.h"
#include "platform/display/Shapes.h"
#include "platform/display/Textures.h"
#include "platform/scenes/SceneManager.h"
#include "util/Sfx.h"

namespace dz {
namespace {

constexpr double kShowingTime = 3500;
constexpr double kBlinkTime = 750;
constexpr double kRiseAcceleration = 1.5;
constexpr double kNameRestY = 62;

} // namespace

TarnwickSplashScene::TarnwickSplashScene(App& app)
    : Scene(app.runtime()), app_(app), logo_(view().add<Group>()), damage_(app) {}

void TarnwickSplashScene::create() {
    Textures& textures = runtime().display().textures();
    logo_.add<Image>(textures.load("images/tarnwick-games-logo.png")).y = -17.5;
    name_ = &logo_.add<Image>(textures.load("images/tarnwick-games-text.png"));
    // It covers the lamp of the logo's buoy.
    Node& shutter = logo_.add<RectShape>(Vec2{-142, 29}, Size{7, 7}, kBlack);
    layOut();

    app_.sfx().play(Sound::Voradedadudod);
    after(kShowingTime, [this] { app_.scenes().gotoScene(scene::kMainMenu); });
    every(kBlinkTime, [&shutter] { shutter.isVisible = !shutter.isVisible; });
}

void TarnwickSplashScene::show(ScenePhase phase) {
    if (phase != ScenePhase::Did) return;
    runtime().enterFrame.connect(scope(), [this] {
        damage_.check();
        rise();
    });
    app_.sfx().initialize2();
}

void TarnwickSplashScene::rise() {
    // The step grows by 1.5 a frame, so n frames cover 0.75 * n * (n + 1). On a screen 320 high,
    // 20 frames cover 315, and the 21st ends the rise at 346.5.
    riseStep_ += kRiseAcceleration;
    risen_ += riseStep_;
    layOut();
}

void TarnwickSplashScene::layOut() {
    logo_.setPosition(app_.edges().center());
    name_->y = kNameRestY + std::max(0.0, app_.edges().height - risen_);
}

} // namespace dz
