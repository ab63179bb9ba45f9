#pragma once

#include "game/LevelScript.h"
#include "model/Enums.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace dz {

// What may hold a level still. The level plays on once the last of those that hold it lets go, so that a tip closed
// under the pause menu, or the menu left while a tip is open, leaves it still.
enum class PauseHolder : std::uint8_t { Menu, Tip };

// What a level asks of the scene that runs it.
class LevelHost {
public:
    virtual ~LevelHost() = default;

    // Level objects go through the level's functions of these names, which let only the first outcome pass.
    virtual void onLevelComplete(const LevelCompleteOptions& options) = 0;
    virtual void onLevelFailed(LevelOutcome outcome) = 0;
    virtual void onSceneChange(const Properties& sceneProperties) = 0;
    // Stores the won level and saves, the moment it is won: ahead of the tally, or of the level that follows in place
    // of one.
    virtual void recordCompletion() = 0;
    // Saves the parts picked up after the win, such as the finish line's prize.
    virtual void recordPrize() = 0;

    virtual void restart() = 0;
    // Each hold stops the level anew. Letting go of a hold that is not held changes nothing.
    virtual void holdPause(PauseHolder holder) = 0;
    virtual void releasePause(PauseHolder holder) = 0;
    virtual void showMenu(bool isSystemEvent) = 0;
    virtual void stopCountDownTimer() = 0;
    // Fades to black, which stays until the scene is rebuilt or left.
    virtual void fadeOutEndText(Callback onDone) = 0;
    virtual bool hasScript(std::string_view name) const = 0;
    // Null for an unknown name.
    virtual std::unique_ptr<LevelScript> makeScript(std::string_view name, Level& level, ScriptArgs args) = 0;
    // A file that the level cannot do without cannot serve. The problem is reported, and the level goes as one whose
    // map is faulty does.
    virtual void refuse(std::string problem) = 0;
    // A slip of the map that the level plays on with, such as an object that it leaves out. The problem is reported,
    // and shown over the level.
    virtual void notice(std::string problem) = 0;
};

} // namespace dz
