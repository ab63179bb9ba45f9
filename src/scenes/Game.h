#pragma once

#include "game/Level.h"
#include "game/MainLoop.h"
#include "game/sprite/Player.h"
#include "ostrel/Ostrel.h"
#include "platform/scenes/Scene.h"
#include "scenes/SceneParams.h"

#include <bitset>
#include <memory>

namespace dz {

class CountDownTimer;
class LevelOpening;
class MapNotice;
class Loading;
class Transition;
enum class TransitionKind;

// For whoever opens the Game scene behind a loading screen.
struct GameParams {
    Callback onLoadComplete;
};

// For the pause menu. The tally gets TallyParams.
struct InGameMenuParams {
    bool isSystemEvent = false;
};

// Hosts the App's current level: builds it, brings it in (transition, title card, start script), runs its main loop,
// pauses it, and ends it. A restart or a scene exit tears the run down and builds the next in place.
class Game final : public Scene, public LevelHost {
public:
    explicit Game(App& app);
    ~Game() override;

    // The loaded Game scene, or null.
    static Game* of(const App& app);

    // Null between two runs.
    Level* level() const { return level_.get(); }
    // The main loop is running.
    bool isPlaying() const { return mainLoop_.isAttached(); }
    std::optional<double> timeRemaining() const;
    // The slip of the map that the plate over the level shows now, if any.
    std::string_view noticeShown() const;

    void create() override;
    void show(ScenePhase phase) override;
    void hide(ScenePhase phase) override;

    void holdPause(PauseHolder holder) override;
    void releasePause(PauseHolder holder) override;
    void restart() override { restartLevel(false); }
    void showMenu(bool isSystemEvent) override;
    void enableHud();

private:
    // What a scene exit carries from the old run to the new. The controls and the HUD simply stay.
    struct SceneChange {
        Properties sceneProperties;
        LevelCarryOver carryOver;
        PlayerDetails player;
        std::optional<double> timeRemaining;
    };

    struct Entry {
        std::optional<SceneChange> sceneChange;
        bool isRestart = false;
        bool restartFromScript = false;
        Callback onLoadComplete;
    };

    // What lasts for one run.
    struct Run {
        Owned<MainLoop> loop;
        bool openingBegun = false;
        bool gameStarted = false;
        bool gamePaused = false;
        // By PauseHolder.
        std::bitset<8> pauseHolders;
        bool isTutorialGateOpen = true;
        bool hasLeftLoopForGood = false;
        bool isClockStoppedForGood = false;
        bool hasEnded = false;
        bool isRefused = false;
        // Stored as the level was won.
        std::optional<TallyParams> win;
    };

    void onDestroy() override;
    void onLevelComplete(const LevelCompleteOptions& options) override;
    void onLevelFailed(LevelOutcome outcome) override;
    void onSceneChange(const Properties& sceneProperties) override;
    void recordCompletion() override;
    void recordPrize() override;
    void stopCountDownTimer() override;
    void fadeOutEndText(Callback onDone) override;
    bool hasScript(std::string_view name) const override;
    std::unique_ptr<LevelScript> makeScript(std::string_view name, Level& level, ScriptArgs args) override;
    void refuse(std::string problem) override;
    void notice(std::string problem) override;

    void build(const Entry& entry);
    void buildLevel(const Entry& entry);
    void buildInterface(bool isSceneChange);
    void prepareOpening(const Entry& entry);
    // A damaged picture has been reported as it was found.
    void abandon(std::string_view problem, bool isReported = false);
    void tearDown(bool keepInterface);

    void beginOpening();
    void startGame();
    void onFrame();
    // Answers whether a picture of the level has shown damage since it was built, and if so abandons it.
    bool abandonIfDamaged();
    void addSystemEvent();
    void pause(bool keepControls);
    void unpause();
    void endRun(Sound jingle);
    bool settleParts();
    void saveResult();
    void showTally();

    void restartLevel(bool fromScript);
    void changeScene(const Properties& sceneProperties);
    void reveal();
    void settleMap();

    App& app_;
    ostrel::Ostrel ostrel_;
    Group& world_;
    Group& interface_;
    Owned<CountDownTimer> countDown_;
    Owned<Level> level_;
    Owned<Controls> controls_;
    Owned<Hud> hud_;
    Owned<LevelOpening> opening_;
    Owned<Transition> sceneTransition_;
    Owned<Loading> loading_;
    Owned<MapNotice> notice_;
    FrameListener mainLoop_;
    // Stands in for the main loop from the start of the opening until play, to watch the level's pictures.
    FrameListener openingWatch_;
    Scope systemEvents_;
    Scope debugKeys_;
    Run run_;
};

} // namespace dz
