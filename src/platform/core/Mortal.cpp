/*
 * Ends objects in two steps: destroyed at once, freed by the runtime at the end of the frame.
 */
#include "platform/core/Mortal.h"

#include "platform/Runtime.h"

#include <stdexcept>

namespace dz {

void Mortal::destroy() {
    if (isDestroyed()) return;
    // Closing comes first: it makes `isDestroyed` true, so a `destroy` called from within
    // `onDestroy` returns at once instead of running the clean-up twice.
    scope_.close();
    onDestroy();
    dismantle();
}

Timer Mortal::after(double milliseconds, Callback callback) const {
    return runtime_.timers().after(scope_, milliseconds, std::move(callback));
}

Timer Mortal::every(double milliseconds, Callback callback, int count) const {
    return runtime_.timers().every(scope_, milliseconds, std::move(callback), count);
}

Tween Mortal::tween(Node& node, TweenOptions options) const {
    return runtime_.tweens().start(scope_, node, std::move(options));
}

void bury(std::unique_ptr<Mortal> mortal) {
    if (!mortal) return;
    mortal->destroy();
    // Read before the move, which leaves `mortal` null.
    Runtime& runtime = mortal->runtime();
    runtime.freeAtEndOfFrame(std::move(mortal));
}

void failOnEmptyHandle() {
    throw std::logic_error("an object was used after it was destroyed");
}

} // namespace dz
