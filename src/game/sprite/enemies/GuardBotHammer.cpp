/*
 * Moves a hitbox through the key frames of a swing. onPunch stores the side and lifts the box to
 * the raised place, then follow makes the jumps that have come due, and strikeTo turns a hero met
 * on the way into damage.
 */
#include "game/sprite/enemies/GuardBotHammer.h"

#include "game/Level.h"
#include "game/sprite/Player.h"

#include <array>

namespace dz {
namespace {

constexpr Size kSize{20, 20};

// Places are measured from the guard's centre, for a swing to the right.
struct KeyFrame {
    int frame;
    Vec2 place;
    bool hurts;
};
constexpr Vec2 kRaised{5, -30};
constexpr std::array<KeyFrame, 4> kSwing{
    {{1, {0, 0}, false}, {11, {-2, -17}, false}, {15, {25, -29}, true}, {17, {38, 20}, true}}};

Vec2 towards(Vec2 place, int direction) {
    return {place.x * direction, place.y};
}

} // namespace

GuardBotHammer::GuardBotHammer(Level& level, Vec2 centre) : Sprite(level, "hammer", objectAt(centre, kSize, 0)) {}

void GuardBotHammer::onPunch(Vec2 guardCentre, int direction) {
    // The side stays set after the last key, so a second swing to the same side starts only after
    // stop().
    if (punchDirection_ == direction) return;
    punchDirection_ = direction;
    nextKey_ = 0;
    level.sendSpriteNow(*this, guardCentre + towards(kRaised, direction));
}

void GuardBotHammer::follow(Vec2 guardCentre, int frame) {
    // One call can catch up several keys: going from frame 10 to 15 runs the keys of 11 and 15, in
    // order.
    while (punchDirection_ && nextKey_ < kSwing.size() && kSwing[nextKey_].frame <= frame) {
        const KeyFrame& key = kSwing[nextKey_++];
        const Vec2 goal = guardCentre + towards(key.place, *punchDirection_);
        if (nextKey_ == kSwing.size()) playSound(Sound::GuardBotHammer);
        if (key.hurts) {
            strikeTo(goal);
        } else {
            level.sendSpriteNow(*this, goal);
        }
    }
}

void GuardBotHammer::strikeTo(Vec2 centre) {
    const auto meetsOnlyHero = [](Sprite& other) { return other.isPlayer ? Response::Cross : Response::Ignore; };
    if (!level.moveSprite(*this, centre, meetsOnlyHero).contacts.empty()) hero().onTakeDamage(damage, this);
}

} // namespace dz
