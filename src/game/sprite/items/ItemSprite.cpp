/*
 * Holds what the abilities share: paying for a use, putting their pictures on the map, choosing a
 * standing or airborne pose, and cleaning up. Each ability passes its cost to the constructor and
 * overrides `stop`, which the base calls both on destruction and when water runs short.
 * `makeAbility` is where an `Ability` value becomes an object.
 */
#include "game/sprite/items/ItemSprite.h"

#include "game/Level.h"
#include "game/sprite/Player.h"
#include "game/sprite/items/CircularPunch.h"
#include "game/sprite/items/Grapple.h"
#include "game/sprite/items/Invincibility.h"
#include "game/sprite/items/SteamBlast.h"
#include "game/sprite/items/SteamPack.h"
#include "game/sprite/items/ThrustPunch.h"
#include "ostrel/Ostrel.h"
#include "platform/Runtime.h"

#include <cctype>

namespace dz {
namespace {

void logLife(const ItemSprite& ability, std::string_view event) {
    const std::string_view name = nameOf(ability.kind);
    // Puts the first letter in upper case, so "abc" is logged as "Abc: new". The name must not be
    // empty, as its front is read.
    ability.runtime().log.print("{}{}: {}", static_cast<char>(std::toupper(name.front())), name.substr(1), event);
}

} // namespace

ItemSprite::ItemSprite(Level& owner, Ability ability, double cost)
    : Mortal(owner.runtime()), kind(ability), water(cost), level(owner) {
    logLife(*this, "new");
}

void ItemSprite::onDestroy() {
    logLife(*this, "destroy");
    // Reaches the ability's own `stop`. An override of `onDestroy` therefore calls this one first,
    // while its nodes still exist.
    stop();
}

Player& ItemSprite::hero() const {
    return level.player();
}

bool ItemSprite::checkWater() {
    // Stamina equal to the cost is enough. Nothing is deducted here; the ability calls `useWater`
    // itself once it goes ahead.
    if (hero().stamina >= water) return true;
    hero().playFx(Sound::OutOfWater);
    stop();
    return false;
}

void ItemSprite::addToMap(Node& node, MapLayer layer, Size size) const {
    // Nodes join the map hidden and at the hero's position of that moment, so an ability has to
    // place them before showing them.
    node.isVisible = false;
    level.ostrel.addSprite(node,
                           {.kind = node.asGroup() != nullptr ? ostrel::SpriteKind::Group : ostrel::SpriteKind::Sprite,
                            .layer = level.layerOf(layer),
                            .levelPosX = hero().levelPosX(),
                            .levelPosY = hero().levelPosY(),
                            .levelWidth = size.width,
                            .levelHeight = size.height,
                            .sourceWidth = size.width,
                            .sourceHeight = size.height});
}

void ItemSprite::placeOnMap(Node& node, Vec2 levelPos) const {
    // The map sprite is dereferenced unchecked, so the node must have been through `addToMap`
    // before.
    level.ostrel.sendSpriteTo(*ostrel::MapSprite::of(node), levelPos);
}

void ItemSprite::showPose(const std::string& standing, const std::string& airborne) const {
    Player& kelvo = hero();
    const std::string& wanted = kelvo.isStanding() ? standing : airborne;
    // If one of the two poses is already showing, landing or leaving the ground carries on from
    // the same frame; from any other sequence the pose starts afresh.
    if (kelvo.sequence() == standing || kelvo.sequence() == airborne) {
        kelvo.switchKeepingFrame(wanted);
    } else {
        kelvo.play(wanted);
    }
}

Owned<ItemSprite> makeAbility(Level& level, Ability ability) {
    switch (ability) {
    case Ability::Grapple: return std::make_unique<Grapple>(level);
    case Ability::CircularPunch: return std::make_unique<CircularPunch>(level);
    case Ability::SteamBlast: return std::make_unique<SteamBlast>(level);
    case Ability::ThrustPunch: return std::make_unique<ThrustPunch>(level);
    case Ability::Invincibility: return std::make_unique<Invincibility>(level);
    case Ability::SteamPack: return std::make_unique<SteamPack>(level);
    // Gives an empty pointer, so callers must allow for a hero without an ability.
    case Ability::None: break;
    }
    return {};
}

} // namespace dz
