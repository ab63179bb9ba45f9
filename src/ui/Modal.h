#pragma once

#include "ui/Menu.h"
#include "ui/SlidingPanel.h"

namespace dz {

// A panel that slides up over its owner's screen, takes input while it rests, slides away and then calls its owner,
// who destroys it. It draws no dimming. Hold it in an Owned:
//
//     modal_.emplace<BuyScrapModal>(app, view(), [this] { modal_.reset(); }).start();
class Modal : public Mortal {
public:
    void start();

protected:
    Modal(App& owner, Group& parent, Callback onClose);

    // Slides out, then calls the close callback, or `instead`.
    void close(Callback instead = {});
    // Calls it without the slide. Whichever way the modal closes, its owner hears of it once.
    void closeAtOnce();
    // The back button, which the back key presses too.
    void addBackButton(Vec2 at);
    void onDestroy() override { root_.destroy(); }

    // Keeps input off while the panel rests.
    virtual bool isBusy() const { return false; }

    App& app() const { return app_; }
    SlidingPanel& panel() const { return panel_; }
    // For what does not slide. It lies beneath the panel.
    Group& fixedLayer() const { return fixed_; }
    Menu& menu() { return menu_; }

private:
    App& app_;
    Callback onClose_;
    ScopedNode<Group> root_;
    Group& fixed_;
    SlidingPanel& panel_;
    Menu menu_;
};

} // namespace dz
