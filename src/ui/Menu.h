#pragma once

#include "ui/MenuButton.h"

#include <vector>

namespace dz {

// The buttons of one screen. They take input exactly while the screen says that it is at rest and no press is waiting
// to act, so there is nothing to switch back on. Native alerts and the store's activity indicator keep input away by
// themselves.
//
//     Menu menu_{app, scope(), [this] { return panel_.isAtRest() && !modal_; }};
//     menu_.setBackButton(menu_.add(panel_, {.frame = "BackButton", .at = {40, 40}, .action = [this] { leave(); }}));
class Menu {
public:
    Menu(App& app, const Scope& screen, std::function<bool()> isAtRest);

    MenuButton& add(Group& parent, ButtonOptions options);
    // What the release of the back key does while the menu takes input.
    void onBackKey(Callback action) { onBackKey_ = std::move(action); }
    void setBackButton(MenuButton& button);

    bool takesInput() const;

private:
    App& app_;
    const Scope& screen_;
    std::function<bool()> isAtRest_;
    Callback onBackKey_;
    // The buttons whose wait holds up all the others.
    std::vector<Handle<MenuButton>> exclusive_;
    Scope lifetime_;
};

} // namespace dz
