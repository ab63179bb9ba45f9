#pragma once

#include "game/LevelScript.h"
#include "platform/display/Group.h"
#include "ui/LabelPlace.h"

namespace dz {

class BitmapFont;

// The title card: the level's name over the dimmed screen. After the opening story it first plays the level's intro
// script, which is how the controls tutorial gets its turn.
class LevelIntro final : public Mortal {
public:
    LevelIntro(Level& level, Group& parent, Callback onComplete, bool restartFromScript);
    // The level's title, across the middle of the screen.
    static LabelPlaces labelPlaces(const App& app);

    void start();
    void pause();
    void unpause();

private:
    void onDestroy() override;
    void showCard();

    Level& level_;
    Callback onComplete_;
    bool restartFromScript_;
    ScopedNode<Group> group_;
    Node& dimmer_;
    BitmapFont& title_;
    Owned<LevelScript> script_;
    Timer timer_;
};

} // namespace dz
