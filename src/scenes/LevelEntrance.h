#pragma once

#include "transitions/Transition.h"
#include "ui/Loading.h"

namespace dz {

// The way from a screen into the App's current level: a fade to black, the loading screen, the Game scene. It goes with
// the screen that holds it.
class LevelEntrance final : public Mortal {
public:
    // When the level is built.
    enum class Build { WhileLoading, Afterwards };

    LevelEntrance(App& app, Build build);

private:
    void onDestroy() override;
    void showLoading();
    void buildLevel();

    App& app_;
    Build build_;
    Owned<Transition> black_;
    Owned<Loading> loading_;
};

} // namespace dz
