#include "scenes/Game.h"

#include "app/App.h"
#include "app/Config.h"
#include "app/SceneNames.h"
#include "game/Controls.h"
#include "game/CountDownTimer.h"
#include "game/Hud.h"
#include "game/LevelDetails.h"
#include "game/level/MapPartChecks.h"
#include "model/GameData.h"
#include "model/LevelResult.h"
#include "network/GameServices.h"
#include "platform/core/Failure.h"
#include "platform/display/Display.h"
#include "platform/display/Textures.h"
#include "platform/input/Input.h"
#include "platform/scenes/SceneManager.h"
#include "platform/services/Services.h"
#include "scenes/game/LevelOpening.h"
#include "scenes/game/MapNotice.h"
#include "scenes/game/TutorialGate.h"
#include "scripts/ScriptTable.h"
#include "transitions/Transition.h"
#include "ui/Loading.h"
#include "util/DataManager.h"
#include "util/Localization.h"
#include "util/Sfx.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace dz {
namespace {

constexpr int kBossLevel = 9;
constexpr double kEndDelay = 1000; // between the last animation and the tally or the restart
constexpr double kReloadDelay = 10;
constexpr double kBossRestartDelay = 1500;
constexpr double kBossRestartFade = 50;
constexpr double kLongestTime = 999;
constexpr int kDebugParts = 500;
// Set aside for the levels to come, and given back where memory runs out while one is built, so that what was built can
// be torn down and the alert shown: enough for the alert of a large window, besides the teardown. Nothing is written to
// it, so it holds no pages of memory.
constexpr std::size_t kMemoryForTheTeardown = std::size_t{4} << 20; // bytes

std::string_view nameOf(SystemEvent event) {
    constexpr std::string_view kNames[] = {"applicationStart", "applicationSuspend", "applicationResume",
                                           "applicationExit"};
    return kNames[static_cast<int>(event)];
}

LevelResult resultOf(const Level& level, std::optional<double> timeRemaining) {
    LevelResult result{.worldNumber = level.worldNumber,
                       .levelNumber = level.levelNumber,
                       .gearStatus = level.haul.gearStatus,
                       .waterFound = level.haul.waterFound,
                       .scrapFound = level.haul.scrapFound,
                       .isBossLevel = level.isBossLevel};
    const auto limit = LevelDetails(level.app).getCountDownStartValue(level.worldNumber, level.levelNumber);
    if (limit && timeRemaining)
        result.completionTime = std::round(100 * std::clamp(*limit - *timeRemaining, 0.0, kLongestTime)) / 100;
    return result;
}

void reportGears(App& app, int newGears, int total) {
    for (const Achievement achievement : {Achievement::Gears10, Achievement::Gears25, Achievement::Gears50})
        app.gameServices().incrementAchievement(achievement, newGears);
    if (total >= LevelDetails::kAllGears) app.gameServices().unlockAchievement(Achievement::GearsAll);
}

// Stores a won run, and tells what the world map needs to know of it.
CompletionSummary storeWin(App& app, const LevelResult& result) {
    const LevelDetails levels(app);
    const CompletionSummary summary{.worldNumber = result.worldNumber,
                                    .levelNumber = result.levelNumber,
                                    .totalGearsBeforeLevel = levels.getTotalGearsFound(),
                                    .levelPreviouslyCompleted =
                                        levels.isCompleted(result.worldNumber, result.levelNumber)};
    levels.onComplete(result);
    const int total = levels.getTotalGearsFound();
    if (total > summary.totalGearsBeforeLevel) reportGears(app, total - summary.totalGearsBeforeLevel, total);
    ++app.gameData().saveData.levelsCompleted;
    return summary;
}

} // namespace

Game::Game(App& app)
    : Scene(app.runtime()), app_(app), ostrel_(app.runtime()), world_(view().add<Group>()),
      interface_(view().add<Group>()), mainLoop_(scope(), app.runtime().enterFrame, [this] { onFrame(); }),
      openingWatch_(scope(), app.runtime().enterFrame, [this] { abandonIfDamaged(); }) {
    ostrel_.checkMapsWith([asks = app.asks](ostrel::MapRecord& map) { checkMapParts(map, false, asks); });
}

Game::~Game() = default;

Game* Game::of(const App& app) {
    return dynamic_cast<Game*>(app.scenes().find(scene::kGame));
}

std::optional<double> Game::timeRemaining() const {
    return countDown_ ? countDown_->getTimeRemaining() : std::nullopt;
}

std::string_view Game::noticeShown() const {
    return notice_ ? std::string_view(notice_->shown()) : std::string_view();
}

void Game::create() {
    const auto* given = params<GameParams>();
    build({.onLoadComplete = given != nullptr ? given->onLoadComplete : Callback()});
}

void Game::show(ScenePhase phase) {
    if (phase == ScenePhase::Will) {
        settleMap();
        app_.scenes().removeScene(scene::kLevelSelect);
        return;
    }
    if (sceneTransition_) sceneTransition_->start();
    app_.scenes().removeHidden();
}

// The scene manager counts this scene as hidden only once the next has taken its place.
void Game::hide(ScenePhase phase) {
    if (phase == ScenePhase::Did) app_.scenes().removeScene(scene::kGame);
}

void Game::onDestroy() {
    tearDown(false);
    loading_.reset();
}

// Building and tearing down

void Game::build(const Entry& entry) {
    runtime().input().setMultitouch(true);
    if (!entry.sceneChange) app_.dataManager().tellFailureAgain();
    const Size madeFor = app_.gameData().controls.device;
    if (madeFor != app_.edges().size()) {
        app_.log().print("Game: Controls were setup for an alternate device. Resetting them.");
        app_.dataManager().setupDefaultControls();
    }
    run_ = {};
    notice_.reset();
    Textures& textures = runtime().display().textures();
    // Pictures drawn before are none of this level's business.
    textures.takeDamage();
    const auto outOfMemory = [&] {
        const std::string map = level_ ? level_->mapFileName() : "";
        return fmt::format("{}: there is not enough memory to load it; close other programs and play it again",
                           map.empty() ? fmt::format("level {}-{}", app_.currentWorldNumber, app_.currentLevelNumber)
                                       : map);
    };
    std::optional<std::string> fault;
    runtime().setAsideMemory(kMemoryForTheTeardown);
    try {
        buildLevel(entry);
        // The controls and the HUD have pictures of their own.
        buildInterface(entry.sceneChange.has_value());
    } catch (const Failure& failure) {
        fault = failure.what();
    } catch (const std::bad_alloc&) {
        runtime().giveUpSetAsideMemory();
        fault = outOfMemory();
    }
    // A reader may have told of memory run out as a fault of its own.
    if (fault) runtime().giveUpSetAsideMemory();
    const std::optional<std::string> damage = textures.takeDamage();
    if (fault || damage) {
        if (entry.onLoadComplete) entry.onLoadComplete();
        return abandon(fault ? *fault : *damage, !fault);
    }
    if (notice_) notice_->toFront();
    // The opening draws the map's first frame, which may take as much memory again as reading it.
    try {
        run_.loop.emplace(*level_, *countDown_);
        level_->pause();
        prepareOpening(entry);
    } catch (const std::bad_alloc&) {
        runtime().giveUpSetAsideMemory();
        if (entry.onLoadComplete) entry.onLoadComplete();
        return abandon(outOfMemory(), false);
    }
    if (entry.onLoadComplete) entry.onLoadComplete();
    app_.logScreenName(fmt::format("Level_w{}-l{}", level_->worldNumber, level_->levelNumber));
}

void Game::buildLevel(const Entry& entry) {
    const std::optional<SceneChange>& change = entry.sceneChange;
    auto seconds = LevelDetails(app_).getCountDownStartValue(app_.currentWorldNumber, app_.currentLevelNumber);
    if (change && change->timeRemaining) seconds = static_cast<int>(std::ceil(*change->timeRemaining));
    countDown_.emplace(runtime(), seconds, [this] {
        if (level_->outcome()) return;
        if (ItemSprite* ability = level_->player().itemSprite()) ability->onDeath();
        if (!level_->isBossLevel) level_->onLevelFailed(LevelOutcome::OutOfTime);
    });

    level_.emplace(app_, ostrel_, *this, change ? std::optional(change->carryOver) : std::nullopt);
    // A tile that the editor flipped or turned carries that in the top bits of its number, which are read with the
    // map; `cleanup` forgets the switch, so it is set again before every map is read.
    ostrel_.enableTileFlipAndRotation();
    // A new start of the level reads its sub-maps again, as files that may have changed since the last; a change of
    // scene within the play takes them as they were read.
    if (!change) ostrel_.forgetMapsReadAhead();
    level_->loadMap(change ? change->sceneProperties : Properties(), world_);
    if (change) level_->player().initializeAfterSceneChange(change->player);
}

void Game::buildInterface(bool isSceneChange) {
    Player& hero = level_->player();
    if (isSceneChange) {
        app_.log().print("Level: using existing controls");
        controls_->onSceneChange(hero);
        app_.log().print("Level: using existing hud");
        hud_->onSceneChange(hero);
    } else {
        controls_.emplace(app_, interface_, hero);
        hud_.emplace(app_, interface_, hero, timeRemaining(), [this](bool isSystemEvent) { showMenu(isSystemEvent); });
        controls_->onHideHudKey([this] { hud_->hideForMenu(); });
    }
    level_->controls = *controls_;
    level_->hud = *hud_;
}

void Game::prepareOpening(const Entry& entry) {
    opening_.emplace(*level_, view(),
                     OpeningOptions{.isSceneChange = entry.sceneChange.has_value(),
                                    .restartFromScript = entry.restartFromScript,
                                    .restartLevel = [this] { restartLevel(true); },
                                    .listenToSystem = [this] { addSystemEvent(); },
                                    .startGame = [this] { startGame(); }});
    ostrel_.update();
    level_->updateBackground();

    if (entry.sceneChange) {
        level_->bringToFront();
        return beginOpening();
    }
    const bool slidesOpen = entry.isRestart && level_->levelNumber != kFinaleLevel;
    if (slidesOpen) hud_->show();
    const auto kind = slidesOpen ? TransitionKind::UnfillBlackFromSides : TransitionKind::UnfadeBlack;
    sceneTransition_.emplace(app_, kind, [this] {
        sceneTransition_.reset();
        beginOpening();
    });
}

void Game::beginOpening() {
    run_.openingBegun = true;
    openingWatch_.attach();
    opening_->begin();
}

// The level cannot be built, or a picture of it is damaged. Say why, and go back to the world map from under the
// black.
void Game::abandon(std::string_view problem, bool isReported) {
    // A slip of a dialogue file has been told at start in the same words.
    if (!isReported && app_.localization().speechRefusal() != problem) app_.log().report("{}", problem);
    tearDown(false);
    runtime().services().showAlert({.title = "THE LEVEL CANNOT BE LOADED", .message = std::string(problem)});
    sceneTransition_.emplace(app_, TransitionKind::UnfadeBlack, [this] {
        app_.sfx().stop(Channel::BackgroundMusic);
        app_.scenes().gotoScene(scene::kLevelSelect);
    });
}

void Game::tearDown(bool keepInterface) {
    if (level_ && hud_ && level_->hud) pause(keepInterface);
    mainLoop_.detach();
    openingWatch_.detach();
    level_.reset();
    countDown_.reset();
    if (!keepInterface) {
        controls_.reset();
        hud_.reset();
    }
    runtime().input().setMultitouch(false);
    opening_.reset();

    app_.log().print("Game: cleaning OSTREL");
    ostrel_.cameraFrozen = false;
    ostrel_.setCameraFocus(nullptr);
    ostrel_.cancelCameraMove();
    ostrel_.update();
    ostrel_.cleanup(true);
    sceneTransition_.reset();
    notice_.reset();
    debugKeys_.clear();
    systemEvents_.clear();
}

// Playing and pausing

void Game::startGame() {
    openingWatch_.detach();
    run_.gameStarted = true;
    level_->sprites.forEach([](Sprite& sprite) { sprite.onGameStart(); });
    unpause();
}

void Game::onFrame() {
    if (abandonIfDamaged()) return;
    if (std::exchange(level_->disableSystemRuntime, false)) systemEvents_.clear();
    if (std::exchange(level_->disableGameLoop, false)) {
        run_.hasLeftLoopForGood = true;
        return mainLoop_.detach();
    }
    if (std::exchange(run_.isTutorialGateOpen, false)) startDueTutorial(*level_);
    run_.loop->step();
}

// Pictures are decoded on other threads or as they are first drawn, so a damaged one of the level may show itself only
// after it has been built, in the opening or in play.
bool Game::abandonIfDamaged() {
    const std::optional<std::string> damage = runtime().display().textures().takeDamage();
    if (!damage) return false;
    abandon(*damage, true);
    sceneTransition_->start();
    return true;
}

// Out of turn, since whoever found the fault may be in the middle of building or running the level.
void Game::refuse(std::string problem) {
    if (std::exchange(run_.isRefused, true)) return;
    app_.log().report("{}", problem);
    level_->after(0, [this, problem = std::move(problem)] {
        abandon(problem, true);
        sceneTransition_->start();
    });
}

void Game::notice(std::string problem) {
    app_.log().report("{}", problem);
    if (isDestroyed()) return;
    if (!notice_) notice_.emplace(app_, interface_);
    notice_->add(std::move(problem));
}

void Game::addSystemEvent() {
    systemEvents_.clear();
    debugKeys_.clear();
    runtime().system.connect(systemEvents_, [this](SystemEvent event) {
        app_.log().print("Game: {}", nameOf(event));
        const bool isInPlay = run_.gameStarted && !run_.gamePaused && !level_->systemEventsDisabledDuringScript;
        if (event == SystemEvent::ApplicationSuspend && isInPlay) showMenu(true);
    });
    if (!app_.config().debugMode) return;
    runtime().input().keyed.connect(debugKeys_, [this](KeyEvent& event) {
        if (event.phase != KeyPhase::Down) return;
        if (event.key == Key::Z) level_->randomizePlayer();
        if (event.key == Key::C) level_->player().onCollectScrap(kDebugParts);
    });
}

void Game::pause(bool keepControls) {
    level_->pause();
    hud_->pause();
    controls_->pause();
    app_.sfx().pause(Channel::BackgroundMusic);
    if (!run_.gameStarted) {
        // A level refused as it loads has no opening yet.
        if (opening_) opening_->pause();
        openingWatch_.detach();
        return;
    }
    countDown_->disable();
    mainLoop_.detach();
    if (!keepControls) {
        controls_->removeAllListeners();
        controls_->removeDpadListeners();
    }
    hud_->removeAllListeners();
    run_.gamePaused = true;
}

void Game::holdPause(PauseHolder holder) {
    run_.pauseHolders.set(static_cast<std::size_t>(holder));
    pause(false);
}

void Game::releasePause(PauseHolder holder) {
    const auto bit = static_cast<std::size_t>(holder);
    if (!run_.pauseHolders.test(bit)) return;
    run_.pauseHolders.reset(bit);
    if (run_.pauseHolders.none()) unpause();
}

void Game::unpause() {
    if (!level_ || run_.hasEnded) return;
    level_->unpause();
    hud_->unpause();
    controls_->unpause();
    app_.sfx().resume(Channel::BackgroundMusic);
    if (!run_.gameStarted) {
        if (run_.openingBegun) openingWatch_.attach();
        return opening_->unpause();
    }
    run_.gamePaused = false;
    if (!run_.hasLeftLoopForGood) mainLoop_.attach();
    if (!run_.isClockStoppedForGood) countDown_->enable();
    controls_->enableAllListeners();
    // A scene that has taken the d-pad keeps it through a pause.
    const bool wasDpadEnabled = controls_->dpadEnabled;
    controls_->enableDpadListeners();
    controls_->dpadEnabled = wasDpadEnabled;
    hud_->enableAllListeners();
}

void Game::showMenu(bool isSystemEvent) {
    if (!level_ || run_.hasEnded) return;
    if (controls_->dpadActive) controls_->releaseDpad();
    hud_->removeAllListeners();
    holdPause(PauseHolder::Menu);
    app_.scenes().showOverlay(scene::kInGameMenu, InGameMenuParams{isSystemEvent});
}

void Game::enableHud() {
    if (run_.pauseHolders.any()) return;
    hud_->removeAllListeners();
    hud_->enableAllListeners();
}

// A boss fight is off the clock, and a visit to the pause menu must not put it back on.
void Game::stopCountDownTimer() {
    run_.isClockStoppedForGood = true;
    countDown_->disable();
}

void Game::fadeOutEndText(Callback onDone) {
    sceneTransition_.emplace(app_, TransitionKind::FadeToBlack, std::move(onDone)).start();
}

bool Game::hasScript(std::string_view name) const {
    return findScript(name) != nullptr;
}

std::unique_ptr<LevelScript> Game::makeScript(std::string_view name, Level& level, ScriptArgs args) {
    const ScriptFactory make = findScript(name);
    return make != nullptr ? make(level, std::move(args)) : nullptr;
}

// The ways out

void Game::endRun(Sound jingle) {
    run_.hasEnded = true;
    app_.sfx().play(jingle, {.channel = Channel::Jingles});
    pause(false);
    app_.sfx().fadeMusic(Channel::BackgroundMusic,
                         LevelDetails(app_).getBackgroundMusicAsset(level_->worldNumber, level_->levelNumber));
}

void Game::onLevelComplete(const LevelCompleteOptions& options) {
    endRun(Sound::LevelComplete);
    const ScriptArgs args{.onComplete = [this] { showTally(); }, .finish = options, .isOutcomeAnimation = true};
    if (options.skipAnimation || level_->runScript("LevelCompleteAnimation", args) == nullptr) showTally();
}

// The parts go into the save at once. True if they changed.
bool Game::settleParts() {
    int& saved = app_.gameData().saveData.totalScrap;
    const int before = std::exchange(saved, level_->player().scrap);
    return saved != before;
}

void Game::showTally() {
    if (!run_.win) recordCompletion();
    TallyParams tally = *run_.win;
    // With the prize of the finish line, which lands after the win.
    tally.result.scrapFound = level_->haul.scrapFound;
    if (settleParts()) app_.dataManager().save();
    level_->after(kEndDelay, [this, tally] {
        hud_->hideForMenu();
        controls_->hideForMenu();
        app_.scenes().showOverlay(scene::kLevelComplete, tally);
    });
}

// The moment the level is won, ahead of its animation and its tally, so that a game ended meanwhile keeps the level.
void Game::recordCompletion() {
    const LevelResult result = resultOf(*level_, timeRemaining());
    if (result.completionTime) app_.log().print("Game: level completed in {} seconds", *result.completionTime);
    run_.win = TallyParams{.result = result, .summary = storeWin(app_, result)};
    saveResult();
}

void Game::recordPrize() {
    saveResult();
}

// With the level's achievement steps, which would otherwise wait a few seconds for the disk.
void Game::saveResult() {
    settleParts();
    app_.dataManager().save();
    app_.gameServices().writeNow();
}

void Game::onLevelFailed(LevelOutcome outcome) {
    app_.log().print("Game: level failed. reason: {}", nameOf(outcome));
    const std::optional<double> time = outcome == LevelOutcome::OutOfTime ? 0 : timeRemaining();
    endRun(Sound::DeathJingle);
    hud_->updateTime(time);

    const auto onComplete = [this, time] {
        level_->player().switchOff(Hook::UpdateSequence);
        hud_->updateTime(time);
        level_->after(kEndDelay, [this] { restart(); });
    };
    const char* animation = outcome == LevelOutcome::Death ? "DeathAnimation" : "AirDeathAnimation";
    if (level_->runScript(animation, {.onComplete = onComplete, .isOutcomeAnimation = true}) == nullptr) onComplete();
}

void Game::onSceneChange(const Properties& sceneProperties) {
    if (!sceneProperties.has("sceneName")) return;
    pause(true);
    changeScene(sceneProperties);
}

// No frame falls between the old map and the new.
void Game::changeScene(const Properties& sceneProperties) {
    Player& hero = level_->player();
    Entry entry{.sceneChange = SceneChange{.sceneProperties = sceneProperties,
                                           .carryOver = {level_->haul, level_->dt, hero.directionX},
                                           .player = hero.getDetailsForSceneChange(),
                                           .timeRemaining = timeRemaining()}};
    SceneChange& change = *entry.sceneChange;
    if (level_->background) change.carryOver.backgroundDetails = level_->background->getDetailsForSceneChange();
    hero.stopOverride = [&change] { change.player.acc = change.player.currentVelX = 0; };
    tearDown(true);
    hero.stopOverride = [] {};
    build(entry);
    reveal();
}

void Game::restartLevel(bool fromScript) {
    if (!level_) return;
    const int number = level_->levelNumber;
    if (fromScript && number == kFinaleLevel) return changeScene({});

    const std::string map = fmt::format("map/{}.json", LevelDetails(app_).getLevelAsset(level_->worldNumber, number));
    const Entry entry{.isRestart = true, .restartFromScript = fromScript};
    const bool hasFailed = level_->outcome().value_or(LevelOutcome::Completed) != LevelOutcome::Completed;
    tearDown(false);
    if (number == kBossLevel) {
        ostrel_.enableTileFlipAndRotation();
        ostrel_.preloadMap(map);
        const auto rebuild = [this, entry] {
            sceneTransition_.reset();
            build(entry);
            reveal();
        };
        after(kBossRestartDelay, [this, rebuild] {
            sceneTransition_.emplace(app_, TransitionKind::FadeToBlack, rebuild, kBossRestartFade).start();
        });
        return;
    }
    const auto rebuild = [this, entry, map] {
        ostrel_.enableTileFlipAndRotation();
        ostrel_.preloadMap(map);
        build(entry);
        loading_->onBeforeComplete();
        loading_->toFront();
    };
    const AdPlacement advert = hasFailed ? AdPlacement::DeathScreen : AdPlacement::LoadingScreen;
    loading_
        .emplace(
            app_, [this] { reveal(); }, advert)
        .start({.onShow = [this, rebuild] { after(kReloadDelay, rebuild); }});
}

void Game::reveal() {
    settleMap();
    if (sceneTransition_) sceneTransition_->start();
}

// The first update places the camera and the second draws the tiles that it then sees.
void Game::settleMap() {
    ostrel_.update();
    ostrel_.update();
}

} // namespace dz
