/*
 * Turns a blow into the collapse of a wall and the opening of its secret area. A blow or a
 * scripted cue is first checked against the direction that the wall demands. The wall then gives
 * up its solidity, starts a timer that erases one column of tiles at a time, and passes the break
 * on to its group.
 */
#include "game/sprite/obstacles/BreakableWall.h"

#include "app/App.h"
#include "game/Level.h"
#include "game/sprite/Player.h"
#include "game/sprite/effects/Effect.h"
#include "game/sprite/util/Markers.h"
#include "network/GameServices.h"

#include <cmath>

namespace dz {
namespace {

constexpr int kDefaultLayer = 7;
constexpr double kColumnTime = 100;
constexpr Achievement kWallCounts[] = {Achievement::Walls50, Achievement::Walls100, Achievement::Walls200,
                                       Achievement::Walls500};

} // namespace

BreakableWall::BreakableWall(Level& level, const ObjectRecord& object)
    : Sprite(level, "breakableWall", object), patch_(*this, kDefaultLayer) {
    isSolid = !properties.isTrueText("noCollision");
    isBreakable = !properties.has("notBreakable");
    isBreakableWall = isSecretArea = true;
    breakDirectionX = properties.integer("breakDirectionX");
    secretAreaGroupName = properties.text("secretAreaGroupName");
}

void BreakableWall::breakInScene(int direction) {
    isInScene_ = true;
    onTakeDamageInternal(direction);
}

// Only a blow from the side counts, not a crusher's. A dash has no `punchDirection`, so it breaks only the walls that
// ask for none.
void BreakableWall::onTakeDamage(const DamageInfo& blow) {
    if (blow.attackDirection) onTakeDamageInternal(hero().punchDirection);
}

void BreakableWall::offCollision() {
    hero().isGrounded = false;
}

void BreakableWall::onTakeDamageInternal(std::optional<int> direction) {
    // A wall without `breakDirectionX` breaks either way. One that has it refuses an absent
    // direction too, as an empty optional equals no number.
    if (isBroken || (breakDirectionX && breakDirectionX != direction)) return;
    // Set before the group is woken: this wall is in its own group, and the walls it wakes call
    // back here, so the flag is what ends the recursion.
    isBroken = collisionDisabled = true;
    isSolid = isBreakable = false;
    // Its box stays, so the level would never notice that a hero on top has lost his footing.
    if (hero().box().bottom() <= box().top()) level.offCollision(*this, true);

    if (!isInScene_) {
        for (const Achievement count : kWallCounts)
            app().gameServices().incrementAchievement(count);
    }
    playSound(Sound::BreakWall);
    screenAtBreak_ = level.screenRect();
    // An absent direction is treated like a blow to the left, so the sweep starts at the right
    // edge.
    columnStep_ = direction == 1 ? 1 : -1;
    column_ = direction == 1 ? patch_.cells().left : patch_.cells().right;
    sweep_.startRepeating(kColumnTime, [this] { eraseNextColumn(); });
    wakeGroup(direction);
}

void BreakableWall::wakeGroup(std::optional<int> direction) {
    if (!secretAreaGroupName) return;
    // A blow of 1 reaches the group as -1, while this wall has already used the direction as
    // given.
    if (direction && properties.has("rotateDirection")) direction = -*direction;
    level.sprites.forEachBackward([&](Sprite& member) {
        if (member.secretAreaGroupName != secretAreaGroupName) return;
        if (auto* wall = member.as<BreakableWall>()) {
            wall->onTakeDamageInternal(direction);
        } else {
            member.onSecretAreaBreak();
        }
    });
}

void BreakableWall::eraseNextColumn() {
    const ostrel::CellRect& cells = patch_.cells();
    // With the update hook off, the timer gets no more updates. Three columns take three ticks,
    // and the fourth ends the sweep.
    if (column_ < cells.left || column_ > cells.right) return switchOff(Hook::Update);
    for (int row = cells.top; row <= cells.bottom; ++row) {
        const ostrel::Cell cell{column_, row};
        if (const Vec2 centre = TilePatch::centreOf(cell); patch_.holdsTile(cell) && smokesAt(centre))
            level.spawn<Effect>(EffectKind::Smoke, centre, hero().layer());
        patch_.erase(cell);
    }
    column_ += columnStep_;
}

bool BreakableWall::smokesAt(Vec2 tileCentre) const {
    const Vec2 away = tileCentre - screenAtBreak_.centre();
    if (std::abs(away.x) > (screenAtBreak_.width + kTileSize) / 2 ||
        std::abs(away.y) > (screenAtBreak_.height + kTileSize) / 2)
        return false;

    const std::optional<std::string> zoneName = properties.text("secretAreaSmokeName");
    const auto isZone = [&zoneName](Sprite& other) {
        return other.as<SecretAreaSmoke>() != nullptr && (!zoneName || other.name == zoneName);
    };
    // Probes one unit at the tile's top left corner, so a zone that covers only the rest of the
    // tile gives no smoke.
    return !level.query({tileCentre.x - kTileSize / 2, tileCentre.y - kTileSize / 2, 1, 1}, isZone).empty();
}

} // namespace dz
