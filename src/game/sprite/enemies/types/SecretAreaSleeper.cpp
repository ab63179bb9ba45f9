/*
 * A robot with a `secretAreaGroupName` starts asleep, and a break starts the timer whose callback
 * clears `isAsleep_`; another break while it runs does not restart it.
 */
#include "game/sprite/enemies/types/SecretAreaSleeper.h"

#include "game/sprite/Sprite.h"

namespace dz {
namespace {

constexpr double kDefaultWakeDelay = 1500;

} // namespace

SecretAreaSleeper::SecretAreaSleeper(Sprite& robot)
    : wakeDelay_(robot.properties.number("secretAreaGroupBreakTime", kDefaultWakeDelay)) {
    robot.secretAreaGroupName = robot.properties.text("secretAreaGroupName");
    isAsleep_ = robot.secretAreaGroupName.has_value();
}

void SecretAreaSleeper::onSecretAreaBreak() {
    if (isAsleep_ && !wakeTimer_.isRunning()) wakeTimer_.start(wakeDelay_, [this] { isAsleep_ = false; });
}

} // namespace dz
