/*
 * Sets up health for bosses, mirrors it on the HUD and handles the rewards of a win.
 */
#include "game/sprite/enemies/bosses/Boss.h"

#include "app/App.h"
#include "game/Hud.h"
#include "game/Level.h"
#include "game/sprite/Player.h"
#include "network/GameServices.h"
#include "util/Sfx.h"

namespace dz {

Boss::Boss(Level& level, const ObjectRecord& object, int fullHealth) : Enemy(level, object) {
    setHealth(fullHealth);
    dontHideOnDeath = true;
}

void Boss::updateHealthBar() {
    // Health can change while there is no HUD; declareVictory, by contrast, needs one.
    if (level.hud) level.hud->updateBossHp(health, maxHealth);
}

void Boss::declareVictory(Achievement achievement) {
    level.hud->hidePlayerMeter();
    GameServices& services = app().gameServices();
    services.unlockAchievement(achievement);
    // The extra achievement depends on damageTaken still being exactly zero.
    if (hero().damageTaken == 0) services.unlockAchievement(Achievement::TakeNoDamageOnBoss);
    app().sfx().stop(Channel::BackgroundMusic);
}

} // namespace dz
