#pragma once

#include "network/InAppAds.h"
#include "platform/display/Group.h"
#include "ui/LabelPlace.h"
#include "util/FpsTimer.h"

namespace dz {

class AnimatedImage;
class App;

struct LoadingSteps {
    // Runs once the hero has faded in. Only then are the levels' sounds loaded, and after them `afterSfxLoad` runs.
    Callback onShow;
    Callback afterSfxLoad;
};

// The hero walking beside "LOADING..", over the black of a transition. It lasts 45 frames from `start`, fades, calls
// its owner and destroys itself. Hold it in an Owned.
class Loading final : public Mortal {
public:
    // The advert, where adverts are supported, comes between the last frame and the fade.
    Loading(App& app, Callback onComplete, std::optional<AdPlacement> advert = AdPlacement::LoadingScreen);
    static LabelPlaces labelPlaces(const App& app);

    void start(LoadingSteps steps = {});
    // The level is ready: the hero breaks into a run.
    void onBeforeComplete();
    // Back above whatever was put on the stage since it was made.
    void toFront();
    // Ends the screen without waiting for its frames.
    void onComplete();

protected:
    void onDestroy() override;

private:
    App& app_;
    Callback onComplete_;
    ScopedNode<Group> group_;
    AnimatedImage* player_;
    TimerSlot timer_;
};

} // namespace dz
