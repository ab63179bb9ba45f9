#include "scenes/LevelEntrance.h"

#include "app/App.h"
#include "app/SceneNames.h"
#include "platform/scenes/SceneManager.h"
#include "scenes/Game.h"
#include "util/Sfx.h"

namespace dz {
namespace {

// Lets the loading screen be drawn before the build holds up the frames.
constexpr double kBuildDelay = 10;

} // namespace

LevelEntrance::LevelEntrance(App& app, Build build) : Mortal(app.runtime()), app_(app), build_(build) {
    black_.emplace(app, TransitionKind::FadeToBlack, [this] { showLoading(); }).start();
}

void LevelEntrance::showLoading() {
    Loading& loading = loading_.emplace(app_, [this] { app_.scenes().gotoScene(scene::kGame); });
    if (build_ == Build::Afterwards)
        return loading.start({.onShow = [] {}, .afterSfxLoad = [&loading] { loading.onBeforeComplete(); }});
    app_.sfx().fadeMusic(Channel::BackgroundMusic, Music::MenuBackground);
    loading.start({.onShow = [this] { after(kBuildDelay, [this] { buildLevel(); }); }});
}

void LevelEntrance::buildLevel() {
    app_.scenes().loadScene(scene::kGame, GameParams{scope().guard([this] { loading_->onBeforeComplete(); })});
    // The level has put up a black of its own.
    loading_->toFront();
}

void LevelEntrance::onDestroy() {
    black_.reset();
    loading_.reset();
}

} // namespace dz
