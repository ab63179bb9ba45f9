#pragma once

#include "ui/SlidingPanel.h"

namespace dz {

class App;
class CreditsRoll;

// The finale's credits. They come down from above, roll once, and tell their owner, who hides and destroys them. They
// take no input and do not pause with the level. Hold them in an Owned.
class CreditsModal final : public Mortal {
public:
    CreditsModal(App& app, Group& parent, Callback isDoneScrolling);

    void start();
    void hide();

private:
    void onDestroy() override;
    void step();

    Callback isDoneScrolling_;
    ScopedNode<SlidingPanel> panel_;
    CreditsRoll& roll_;
    FrameListener rolling_;
};

} // namespace dz
