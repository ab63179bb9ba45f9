#pragma once

#include "platform/core/Mortal.h"

namespace dz {

class Group;
class Level;
class LevelIntro;
class LevelScript;

// The two levels that are all story. Neither has a title card.
inline constexpr int kIntroLevel = 0;
inline constexpr int kFinaleLevel = 10;

struct OpeningOptions {
    // A sub-scene has neither a title card nor a start script.
    bool isSceneChange = false;
    bool restartFromScript = false;
    // What the start script calls to go on to another level.
    Callback restartLevel;
    // From here on, suspending the application may open the pause menu.
    Callback listenToSystem;
    Callback startGame;
};

// The way from an uncovered screen into play: the title card, the start script, the music, and the controls fading in.
class LevelOpening final : public Mortal {
public:
    // Loads the start script and puts up the card. Neither runs before `begin`.
    LevelOpening(Level& level, Group& cardParent, OpeningOptions options);
    ~LevelOpening() override;

    void begin();
    // These hold the card; the level pauses the script.
    void pause();
    void unpause();

private:
    void onDestroy() override;
    void onCardDone();
    void onStartScriptComplete();
    bool startsWithAnimation() const;
    void playLevelMusic();

    Level& level_;
    OpeningOptions options_;
    Handle<LevelScript> startScript_;
    Owned<LevelIntro> levelIntro_;
};

} // namespace dz
