/*
 * Takes the same steps as Boss::declareVictory, but reaches the app and player through the level
 * passed in, so a change to one probably belongs in both.
 */
#include "game/sprite/enemies/bosses/BossVictory.h"

#include "app/App.h"
#include "game/Hud.h"
#include "game/Level.h"
#include "game/sprite/Player.h"
#include "network/GameServices.h"
#include "util/Sfx.h"

namespace dz {

void declareVictory(Level& level, Achievement bossAchievement) {
    level.hud->hidePlayerMeter();
    GameServices& services = level.app.gameServices();
    services.unlockAchievement(bossAchievement);
    if (level.player().damageTaken == 0) services.unlockAchievement(Achievement::TakeNoDamageOnBoss);
    level.app.sfx().stop(Channel::BackgroundMusic);
}

} // namespace dz
