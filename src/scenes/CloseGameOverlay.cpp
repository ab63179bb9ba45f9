/*
 * Builds the question in `create`, slides its panel in once the overlay is shown, and on a No
 * slides it down before hiding the overlay, which in turn calls back into `MainMenuScene`.
 */
#include "scenes/CloseGameOverlay.h"

#include "app/App.h"
#include "platform/scenes/SceneManager.h"
#include "scenes/MainMenuScene.h"
#include "ui/QuestionPanel.h"

namespace dz {
namespace {

constexpr std::string_view kQuestion = "DO YOU WANT TO\nCLOSE THE GAME?";

} // namespace

CloseGameOverlay::CloseGameOverlay(App& app)
    : Scene(app.runtime()), app_(app), panel_(view().add<SlidingPanel>(app)),
      menu_(app, scope(), [this] { return panel_.isAtRest(); }) {}

LabelPlaces CloseGameOverlay::labelPlaces() {
    return QuestionPanel::labelPlaces(kQuestion);
}

void CloseGameOverlay::create() {
    // Yes leaves the panel in place, since the exit is only requested. No hides the overlay from
    // the slide's callback, as hiding it at once would cut the movement short.
    const QuestionOptions question{
        .question = kQuestion,
        .onYes = [this] { runtime().requestExit(); },
        .onNo = [this] { panel_.slideDown([this] { app_.scenes().hideOverlay(); }); },
        .noSound = Sound::Cancel,
    };
    menu_.setBackButton(panel_.add<QuestionPanel>(app_, menu_, question).noButton());
    app_.logScreenName("CloseGameOverlay");
}

void CloseGameOverlay::show(ScenePhase phase) {
    if (phase == ScenePhase::Did) panel_.slideIn();
}

void CloseGameOverlay::hide(ScenePhase phase) {
    if (phase == ScenePhase::Did) MainMenuScene::onOptionsClose(app_);
}

} // namespace dz
