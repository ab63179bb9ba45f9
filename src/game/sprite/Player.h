#pragma once

#include "game/ControlTarget.h"
#include "game/sprite/Sprite.h"
#include "game/sprite/items/ItemSprite.h"
#include "game/sprite/player/HeroState.h"

namespace dz {

class Punch;

// What the hero takes with him through a scene exit.
struct PlayerDetails {
    int hp = 0;
    double stamina = 0;
    int scrap = 0;
    int directionX = 1;
    int directionY = 0;
    double currentVelX = 0;
    double acc = 0;
};

// Kelvo. The verbs only set speeds and flags; `update` turns them into motion. A script takes him over by switching off
// `Hook::Update` and `Hook::UpdateSequence`.
class Player final : public Sprite, public HeroState, public ControlTarget {
public:
    // He stands at the start position, offset as he left the last scene; without one, on his own map object.
    Player(Level& level, const ObjectRecord& object, const Properties& sceneProperties,
           const ObjectRecord* startPosition);

    // Takes the place of `stop` while he is leaving for a sub-scene.
    Callback stopOverride;

    bool isStanding() const { return isGrounded || isOnSprite; }
    // In the first frame of a jump.
    bool isTakingOff() const { return isJumping && currentVelY == -jumpHeight; }
    Punch& punch() const { return *punch_; }

    // Verbs.
    void left() override { steer(-1); }
    void right() override { steer(1); }
    void up(bool horizToo) override;
    void down(bool horizToo) override;
    void stop() override;
    void jump();
    void onJumpButton(ButtonPhase phase) override;
    void onPunchButton(ButtonPhase phase) override;
    void onItemButton(ButtonPhase phase, bool slidOff) override;
    void onDownReleased() override { jumpAttackDown = false; }
    void haltX() override { currentVelX = acc = 0; }
    void haltY() override { currentVelY = accY = 0; }
    Grip grip() const override;

    // Contact.
    void setGrounded(bool flag);
    void setIsOnSprite(bool flag);
    void setJumping(bool flag);
    // The stomp lands.
    void onJumpAttack(Sprite& target);

    // Hearts, water and parts.
    using Sprite::onTakeDamage;
    void onTakeDamage(int hearts, const Sprite* source);
    // Outright, however invincible he is.
    void onDeath() override;
    void onCollectHeart();
    void onCollectWater(double amount);
    void onCollectScrap(int amount);
    // False when that emptied the tank exactly.
    bool useWater(double amount);
    void fillHearts() override;
    void fillWater() override;
    // Leaves `isInvincible` to the caller.
    void killInvincibilityTimer() { invincibility_.cancel(); }
    bool isInvincibilityTimerRunning() const { return invincibility_.holdsTimer(); }

    // The ability slot.
    ItemSprite* itemSprite() const { return itemSprite_.get(); }
    Ability equippedAbility() const override { return itemSprite_ ? itemSprite_->kind : Ability::None; }
    bool holds(Ability ability) const { return itemSprite_ && itemSprite_->kind == ability; }
    bool isUsing(Ability ability) const { return holds(ability) && itemSprite_->isOn; }
    void equipItem(Ability ability);
    void unequipItem();
    // Takes the ability away for the rest of this level only.
    void disableItem();
    void toggleItem();
    void buyItem(Ability ability, int cost);
    // An item button held through a hit, a punch or a crush presses again when that ends.
    void triggerItemButton();
    void onUncrush() { triggerItemButton(); }

    PlayerDetails getDetailsForSceneChange() const;
    void initializeAfterSceneChange(const PlayerDetails& details);

    void update() override;
    Response filter(Sprite& other) override;
    void updateSequence() override;
    // The same, unless a script has taken the animation over.
    void refreshSequence();
    void onAnimation(const AnimationEvent& event) override;
    void playFx(Sound sound) const;

private:
    void destroySprite() override { itemSprite_.reset(); }
    void steer(int direction);
    void climb(int direction);
    void startStomp();
    void letGo();
    void endPunch();
    void fail();
    void showWater();

    Handle<Punch> punch_;
    Owned<ItemSprite> itemSprite_;
    TimerSlot invincibility_;
};

} // namespace dz
