/*
 * Opens a chest at a press of the jump button and drops its spoils. Each collision with the hero
 * makes an Opener the override of that button, and the Opener calls back into the chest. Opening
 * the chest, walking away and destroying the sprite all lead to releaseJumpButton(), so that no
 * Opener is left holding a pointer to a chest that is gone.
 */
#include "game/sprite/misc/TreasureChest.h"

#include "game/Controls.h"
#include "game/Level.h"
#include "game/SpoilDrop.h"

#include <fmt/core.h>

namespace dz {
namespace {

constexpr Size kSize{48, 48};
constexpr Vec2 kPromptFoot{1, -11};
constexpr int kDefaultSpoilLevel = 4;

} // namespace

// The position goes into the prefix, so two chests of the same name get different ones: at 96, 240
// it ends in "_96_240_". The constructor searches the collected items for it, and open() names the
// spoils with it.
TreasureChest::TreasureChest(Level& level, const ObjectRecord& object)
    : Sprite(level, "treasureChest", object), namePrefix_(fmt::format("{}_{}_{}_", name, object.x, object.y)) {
    isNonSolidCollidable = true;
    spoilLevel = properties.integer("spoilLevel", kDefaultSpoilLevel);

    const Atlas& items = atlas(AtlasId::ItemSheet);
    Group& group = showGroup({.size = kSize});
    useAnimation(group.add<AnimatedImage>(
        Sequences{{"closed", items.frames({"TreasureBox"})}, {"open", items.frames({"TreasureBoxOpened"})}}));
    if (level.isItemNameLikeCollected(namePrefix_)) animation().setSequence("open");

    const ImageFrame& button = atlas(AtlasId::UISprites).frame("SmallJumpControlButton");
    const ImageFrame& pressed = atlas(AtlasId::UISprites).frame("SmallJumpControlButtonPressed");
    prompt_ = &group.add<AnimatedImage>(Sequences{{"normal", {button}}, {"blink", {button, button, pressed}, 1500}});
    prompt_->setPosition(kPromptFoot);
    prompt_->anchorY = 1;
    prompt_->isVisible = false;
}

void TreasureChest::Opener::operator()(ButtonPhase phase) const {
    if (phase == ButtonPhase::Pressed) chest->open();
}

void TreasureChest::onCollision(Player& /*hero*/, const Contact& /*contact*/) {
    if (sequence() == "open") return;
    // The old value tells whether the prompt was showing already, so further collisions don't
    // restart the blinking.
    if (!std::exchange(prompt_->isVisible, true)) prompt_->play("blink");
    level.controls->jumpButtonOverride = Opener{this};
}

void TreasureChest::open() {
    animation().setSequence("open");
    playSound(Sound::OpenChest);
    hidePrompt();
    dropSpoils(*this, {.namePrefix = namePrefix_});
}

void TreasureChest::hidePrompt() {
    prompt_->isVisible = false;
    prompt_->setSequence("normal");
    releaseJumpButton();
}

void TreasureChest::releaseJumpButton() {
    if (!level.controls) return;
    // The override may belong to someone else by now. target() gives null for a handler of another
    // type, and the pointer tells this chest from another one.
    auto& handler = level.controls->jumpButtonOverride;
    if (const auto* opener = handler.target<Opener>(); opener != nullptr && opener->chest == this) handler = nullptr;
}

} // namespace dz
