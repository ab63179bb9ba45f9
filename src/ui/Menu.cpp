/*
 * Passes a screen's buttons and its back key through one test, `takesInput`. `add` wraps each
 * button's own condition and action, and remembers the buttons whose wait holds up the rest.
 */
#include "ui/Menu.h"

#include "app/App.h"
#include "platform/input/Input.h"

#include <algorithm>

namespace dz {

Menu::Menu(App& app, const Scope& screen, std::function<bool()> isAtRest)
    : app_(app), screen_(screen), isAtRest_(std::move(isAtRest)) {
    app.runtime().input().keyed.connect(lifetime_, [this](KeyEvent& event) {
        if (event.key != Key::Back || event.phase != KeyPhase::Up || !onBackKey_ || !takesInput()) return;
        event.isHandled = true;
        // A copy, since the action may name another.
        const Callback action = onBackKey_;
        action();
    });
}

MenuButton& Menu::add(Group& parent, ButtonOptions options) {
    // The button belongs to its parent and may outlive this menu, so the watch is asked first,
    // before anything touches `this`.
    options.isEnabled = [this, watch = lifetime_.watch(), isEnabled = std::move(options.isEnabled)] {
        return watch.isAlive() && takesInput() && (!isEnabled || isEnabled());
    };
    const bool holdsInput = !options.keepsInput;
    options.action = screen_.guard(lifetime_.guard([action = std::move(options.action)] {
        if (action) action();
    }));
    MenuButton& button = parent.add<MenuButton>(app_, std::move(options));
    if (holdsInput) exclusive_.emplace_back(button);
    return button;
}

void Menu::setBackButton(MenuButton& button) {
    // A Handle, as the button may be destroyed while the back key still names it.
    onBackKey([button = Handle(button)] {
        if (button) button->press();
    });
}

bool Menu::takesInput() const {
    const auto isWaiting = [](const Handle<MenuButton>& button) { return button && button->isWaiting(); };
    // The screen's own test comes last, so it is not asked once the screen is closed.
    return !screen_.isClosed() && std::none_of(exclusive_.begin(), exclusive_.end(), isWaiting) && isAtRest_();
}

} // namespace dz
