/*
 * Takes a crate through three stages. It stands idle with its update hook off until a blow lands,
 * which plays the break sequence, drops the loot and takes away its solidity at once. When that
 * sequence ends, the update hook comes on, and the wreck sinks past a set depth, fades and is
 * removed.
 */
#include "game/sprite/obstacles/BreakableBox.h"

#include "app/App.h"
#include "game/Level.h"
#include "game/SpoilDrop.h"
#include "game/sprite/Player.h"
#include "game/sprite/collectibles/Item.h"
#include "network/GameServices.h"

namespace dz {
namespace {

struct Crate {
    std::string_view size;
    std::string_view stem;
    Size picture; // with room for the flying planks
    Rect box;
};
constexpr Crate kSmall{"small", "Box", {48, 48}, {12, 24, 24, 24}};
constexpr Crate kLarge{"large", "BigBox", {108, 72}, {30, 24, 48, 48}};

// Puts the box, not the picture, on the map object's centre. The box's middle lies 12 below the
// picture's in both sizes: 36 against 24 in the small crate, 48 against 36 in the large one.
constexpr Vec2 kPictureRise{0, 12};
constexpr int kDefaultSpoilLevel = 2;
constexpr double kSinkSpeed = 2;
constexpr double kDepthOfFade = 15;
constexpr double kFadeStep = 0.03;
constexpr Achievement kBoxCounts[] = {Achievement::Boxes50, Achievement::Boxes100, Achievement::Boxes500,
                                      Achievement::Boxes1000};

} // namespace

BreakableBox::BreakableBox(Level& level, const ObjectRecord& object) : Sprite(level, "breakableBox", object) {
    isSolid = isBreakable = true;
    spoilLevel = properties.integer("spoilLevel", kDefaultSpoilLevel);
    switchOff(Hook::Update);

    const std::string size = properties.text("size", "small");
    if (size != "small" && size != "large") report("has an unknown size");
    const Crate& crate = size == "large" ? kLarge : kSmall;
    const Atlas& art = atlas(AtlasId::MiscSheet);
    breakSequence_ = "break" + std::string(crate.size);
    showAnimation({{"start" + std::string(crate.size), art.frames(crate.stem, {1}), 0, kOnce},
                   {breakSequence_, art.frames(crate.stem, 1, 8), 400, kOnce}},
                  {.size = crate.picture, .centre = object.centre() - kPictureRise});
    setBoundingBox(crate.box);
    restingY_ = levelPosY();
}

void BreakableBox::onTakeDamage(const DamageInfo& /*blow*/) {
    // Without this, a second blow during the break sequence would drop the loot and count the
    // achievements again.
    if (isBroken) return;
    play(breakSequence_);
    for (const Achievement count : kBoxCounts)
        app().gameServices().incrementAchievement(count);
    resetGravityOfItems();
    playSound(Sound::BreakBox);
    // The underscore keeps the loot of "box12" from counting as that of "box1".
    const std::string prefix = name + "_";
    dropSpoils(*this,
               {.delayDrop = true, .spoilCollected = level.isItemNameLikeCollected(prefix), .namePrefix = prefix});
    isBroken = collisionDisabled = true;
    isSolid = isBreakable = false;
}

void BreakableBox::resetGravityOfItems() {
    const std::optional<std::string> itemName = properties.text("resetGravityOnBreak");
    if (!itemName) return;
    for (Item* item : level.sprites.all<Item>()) {
        if (item->object.name == itemName) item->resetGravity();
    }
}

void BreakableBox::offCollision() {
    if (hero().baseSpeedX == 0) hero().isGrounded = false;
}

void BreakableBox::onAnimation(const AnimationEvent& event) {
    if (event.sequence == breakSequence_ && event.phase == AnimationPhase::Ended) switchOn(Hook::Update);
}

void BreakableBox::update() {
    // With dt at 1, the wreck has sunk 16 after eight updates and starts to fade on the ninth;
    // from an alpha of 1 it then takes 34 steps of 0.03.
    if (levelPosY() > restingY_ + kDepthOfFade) {
        view().setAlpha(view().alpha() - kFadeStep * dt());
        if (view().alpha() <= 0) {
            // Keeps a crate that awaits its removal from asking for it again.
            switchOff(Hook::Update);
            return removeSoon();
        }
    }
    level.moveSprite(*this, levelPos() + Vec2{0, kSinkSpeed * dt()}, kIgnoreAll);
}

} // namespace dz
