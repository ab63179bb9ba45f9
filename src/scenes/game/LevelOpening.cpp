/*
 * Chains the card, the start script and the start of play through callbacks: `begin` starts the
 * card, `onCardDone` the script, and `onStartScriptComplete` hands over to `startGame`. A stage
 * that a level lacks is passed straight through, so with neither card nor script `startGame` is
 * called from inside `begin`.
 */
#include "scenes/game/LevelOpening.h"

#include "app/App.h"
#include "game/Controls.h"
#include "game/Hud.h"
#include "game/Level.h"
#include "game/LevelDetails.h"
#include "game/LevelIntro.h"
#include "util/Sfx.h"

namespace dz {

LevelOpening::LevelOpening(Level& level, Group& cardParent, OpeningOptions options)
    : Mortal(level.runtime()), level_(level), options_(std::move(options)) {
    if (options_.isSceneChange) return;
    if (const auto& name = level.levelSettings.startScript; name && !level.app.skipsStartScripts) {
        startScript_ = level.loadScript(
            *name, {.onComplete = [this] { onStartScriptComplete(); }, .restartLevel = options_.restartLevel});
    }
    // These two can still have loaded a start script above; only the card is left out.
    if (level.levelNumber == kIntroLevel || level.levelNumber == kFinaleLevel) return;

    const auto onComplete = [this] {
        onCardDone();
        // A level that keeps the pause menu out of its tutorial gets it back with the card.
        if (options_.restartFromScript && level_.levelSettings.noSystemEvent) options_.listenToSystem();
    };
    levelIntro_.emplace(level, cardParent, onComplete, options_.restartFromScript);
}

LevelOpening::~LevelOpening() = default;

void LevelOpening::onDestroy() {
    levelIntro_.reset();
}

void LevelOpening::begin() {
    level_.hud->show();
    if (!startsWithAnimation()) playLevelMusic();
    if (levelIntro_) {
        levelIntro_->start();
    } else {
        onCardDone();
    }
    if (startScript_) startScript_->beforeExecute();
    level_.hud->enableAllListeners();
    // The call in the card's callback needs `noSystemEvent` to be set and this one needs it unset,
    // so one opening never makes both.
    if (!level_.levelSettings.noSystemEvent) options_.listenToSystem();
}

void LevelOpening::pause() {
    // The card is gone once it is done, and some openings never had one.
    if (levelIntro_) levelIntro_->pause();
}

void LevelOpening::unpause() {
    if (levelIntro_) levelIntro_->unpause();
}

void LevelOpening::onCardDone() {
    levelIntro_.reset();
    level_.controls->enableDpadListeners();
    if (startScript_) {
        startScript_->execute();
    } else {
        onStartScriptComplete();
    }
}

void LevelOpening::onStartScriptComplete() {
    const bool isFirstLevel = level_.worldNumber == 1 && level_.levelNumber == 1;
    level_.controls->fadeIn(isFirstLevel);
    // `begin` tests the same condition the opposite way, so the music is started in one of the two
    // places and not in both.
    if (startsWithAnimation()) playLevelMusic();
    level_.hud->fadeInPlayerMeter();
    options_.startGame();
}

// The drop-in has a jingle of its own, and the music waits for it.
bool LevelOpening::startsWithAnimation() const {
    return level_.levelSettings.startScript == "LevelStartAnimation" && !level_.app.skipsStartScripts;
}

void LevelOpening::playLevelMusic() {
    // Where the level has no track, whatever is playing is left alone.
    if (const auto music = LevelDetails(level_.app).getBackgroundMusicAsset(level_.worldNumber, level_.levelNumber))
        level_.app.sfx().playMusic(*music);
}

} // namespace dz
