/*
 * Stacks a fixed layer and a sliding panel under one root group, with a menu that is live only
 * while the root exists, the panel rests and isBusy() is false. Closing slides the panel down and
 * ends in closeAtOnce(), which calls the owner.
 */
#include "ui/Modal.h"

#include "app/App.h"

namespace dz {

Modal::Modal(App& owner, Group& parent, Callback onClose)
    : Mortal(owner.runtime()), app_(owner), onClose_(std::move(onClose)), root_(parent.add<Group>()),
      fixed_(root_->add<Group>()), panel_(root_->add<SlidingPanel>(owner)),
      menu_(owner, scope(), [this] { return root_ && panel_.isAtRest() && !isBusy(); }) {}

void Modal::start() {
    root_->toFront();
    panel_.slideIn();
}

void Modal::close(Callback instead) {
    if (instead) onClose_ = std::move(instead);
    panel_.slideDown([this] { closeAtOnce(); });
}

void Modal::closeAtOnce() {
    // The callback is moved out before it runs, so a second close finds it empty and does nothing.
    if (const Callback onClose = std::exchange(onClose_, {})) onClose();
}

void Modal::addBackButton(Vec2 at) {
    menu_.setBackButton(menu_.add(panel_, {.frame = "BackButton",
                                           .at = at,
                                           .hitArea = rectAround(at, {70, 70}),
                                           .sound = Sound::Cancel,
                                           .action = [this] { close(); }}));
}

} // namespace dz
