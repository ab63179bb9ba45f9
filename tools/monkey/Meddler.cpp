/*
 * Disturbs a game at random, so that play reaches states that plain input would seldom lead to.
 * shuffleSave() alters the save and equips the hero of a level that is already running, while
 * act() makes small interventions during play. All choices draw on the same random source, so
 * adding, removing or reordering a draw changes everything that follows it.
 */
#include "monkey/Meddler.h"

#include "app/App.h"
#include "game/Level.h"
#include "game/sprite/Player.h"
#include "model/GameData.h"
#include "monkey/Watch.h"
#include "util/Localization.h"
#include "util/Upgrades.h"

#include <algorithm>
#include <map>

namespace dz::monkey {
namespace {

// For a fraction from 0 to 1, the offset runs from -60 to 60 in x and from -72 to 48 in y.
constexpr double kCarrySpread = 120;

bool leadsOn(const Sprite& sprite) {
    return sprite.isSceneExit || sprite.type == "trigger" || sprite.type == "ladder";
}

// The list must not be empty: there would be no element to return.
template <class List>
auto pick(Random& random, const List& list) {
    return *std::next(list.begin(), random.between(0, static_cast<int>(list.size()) - 1));
}

} // namespace

void Meddler::shuffleSave() {
    GameData& record = app_.gameData();
    record.saveData.totalScrap = onceIn(3) ? 0 : random_.between(0, 9000);
    for (WorldRecord& world : record.saveData.worlds) {
        for (LevelRecord& level : world.levels) {
            if (!onceIn(4)) std::fill(level.gearStatus.begin(), level.gearStatus.end(), GearStatus::Found);
        }
    }
    GameSettings& seen = record.gameSettings;
    // A tip can only go from seen to unseen here; one that was not seen stays so.
    for (bool* tip : {&seen.heartTutorialShown, &seen.heartTutorialShown2, &seen.itemTutorialShown,
                      &seen.itemTutorialShown2, &seen.waterToggleTutorialShown, &seen.rateAppShown})
        *tip = *tip && !onceIn(3);
    for (int turns = random_.between(0, 3); turns > 0; --turns)
        app_.localization().toggleLocale();

    Level* level = levelOf(app_);
    if (level == nullptr || level->levelNumber == 0 || level->levelNumber == 10) return;
    // The running level's hero is given the same amount that was just put in the save.
    level->player().onCollectScrap(record.saveData.totalScrap);
    if (onceIn(4)) return;
    const Ability held = pick(random_, kAbilities);
    for (const Ability ability : kAbilities) {
        // The ability to be equipped is always bought, and each of the others by chance.
        if (ability == held || onceIn(2)) app_.upgrades().buyItem(ability);
    }
    level->player().equipItem(held);
}

void Meddler::act() {
    if (!isHeroSteerable(app_)) return;
    Level& level = *levelOf(app_);
    Player& hero = level.player();
    if (onceIn(200)) hero.fillWater();
    if (isKind_ && onceIn(20)) hero.fillHearts();
    // Returns at once, so nothing else is done to a hero who has just died.
    if (!isKind_ && onceIn(1000)) return hero.onDeath();
    if (onceIn(level.isBossLevel ? 10 : 100)) return strikeSomething(level);
    // Nobody gets out of an arena.
    if (onceIn(25) && level.currentScript() == nullptr) carryHero(level);
}

// The kind is drawn first, or the one exit would be lost among hundreds of walls. Triggers and exits must be walked
// into.
void Meddler::carryHero(Level& level) {
    Player& hero = level.player();
    // Moves only a hero who stands on the ground itself, not in the air or on a sprite.
    if (!hero.isGrounded || hero.isOnSprite) return;
    const bool wantsWayOn = level.isBossLevel || onceIn(3);
    std::map<std::string_view, std::vector<Sprite*>> kinds;
    level.sprites.forEach([&](Sprite& sprite) {
        // The keys are views of the sprites' own type strings, so the map must not outlive this
        // call.
        if (!wantsWayOn || leadsOn(sprite)) kinds[sprite.type].push_back(&sprite);
    });
    if (kinds.empty()) return;

    const Vec2 target = pick(random_, pick(random_, kinds).second)->levelPos();
    const Vec2 place = target + Vec2{random_.fraction() - 0.5, random_.fraction() - 0.6} * kCarrySpread;
    // Gives up if the hero would overlap a wall there; a later turn may draw another place.
    if (!level.query(hero.boxAt(place), [](Sprite& other) { return other.isWall; }).empty()) return;
    level.sendSpriteNow(hero, place);
    // The hero is first put down beside the target and then moved to it, so that the last stretch
    // is travelled and not skipped.
    if (wantsWayOn) level.moveSprite(hero, target);
}

void Meddler::strikeSomething(Level& level) {
    // Looks only at what is on screen, and only at enemies that handle damage and can be hit at
    // the moment.
    const Level::Found targets = level.query(level.screenRect(), [](Sprite& other) {
        return other.isEnemy && other.has(Hook::OnTakeDamage) && !other.collisionDisabled && !other.isJunkyardArmour();
    });
    if (!targets.empty()) pick(random_, targets)->onTakeDamage({.attackDirection = onceIn(2) ? 1 : -1});
}

} // namespace dz::monkey
