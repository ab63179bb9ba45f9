#pragma once

#include "game/sprite/Sprite.h"
#include "game/sprite/enemies/types/HitFlash.h"

#include <memory>

namespace dz {

class Enemy;
class EnemyHealthBar;

// How an enemy gets about. It runs the enemy's frame, calling the enemy's own hooks in their turn.
class Movement {
public:
    virtual ~Movement() = default;

    virtual void update() = 0;
    virtual Response filter(Sprite& other) = 0;
    virtual void onAnimation(const AnimationEvent& /*event*/) {}
    virtual void onWallCollision() {}
};

// Something the hero can hurt and be hurt by: it takes blows, flashes, shows its health, dies and drops spoils. A
// robot's constructor shows its picture, sets its numbers and then picks a movement, which is the rest of its frame.
class Enemy : public Sprite {
public:
    Enemy(Level& level, const ObjectRecord& object);
    ~Enemy() override;

    int health = 1;
    int maxHealth = 1;
    double acc = 1.1; // its speed, despite the name
    int directionX = 1;
    int faceX = 1;
    // Half the sides of the rectangle in which it sees the hero.
    Vec2 maxSightDistance{192, 48};
    double gettingHitTime = 950;
    // Set by the movement near the screen and cleared far from it.
    bool isStarted = false;
    bool isTurning = false;
    bool isAttacking = false;
    bool facePlayerOnGettingHit = false;
    bool dontHideOnDeath = false;
    // Without it a killing blow leaves neither an explosion nor spoils.
    bool showEffect = true;

    void update() override;
    Response filter(Sprite& other) override;
    void onAnimation(const AnimationEvent& event) final;
    void onWallCollision(WallContact contact) override;
    void onTakeDamage(const DamageInfo& blow) override;
    void onDeath() override { die(true); }
    void onBlack() override;
    // It dies once; later calls do nothing.
    void die(bool withEffect);

    // From its centre to the hero's.
    Vec2 toHero() const;
    // Whether the hero's centre is strictly inside that rectangle about its own.
    bool isHeroWithin(Vec2 halfExtents) const;
    bool seesHero() const { return isHeroWithin(maxSightDistance); }
    // The hero is level with it or on the side it shows; a robot that backs away heads one way and faces the other.
    bool facesHero() const { return toHero().x * faceX >= 0; }
    // The hero is at least that far behind its back.
    bool isHeroBehind(double distance) const { return toHero().x * faceX <= -distance; }
    // Heads and faces that way at its own speed.
    void head(int direction);
    void facePlayer();

    // The base's share of a frame, alive and dead, for the movement to call.
    void enemyUpdate();
    void enemyDeadUpdate() { hideTimer_.update(); }

    // The robot's own behaviour. `spriteUpdate` and `spriteListener` end with its death.
    virtual void spriteUpdate() {}
    virtual void spriteDeadUpdate() {}
    virtual void afterSpriteMove() {}
    virtual void spriteListener(const AnimationEvent& /*event*/) {}

protected:
    void setHealth(int full) { health = maxHealth = full; }

    template <class Kind, class... Args>
    Kind& moveBy(Args&&... args) {
        auto movement = std::make_unique<Kind>(*this, std::forward<Args>(args)...);
        Kind& made = *movement;
        movement_ = std::move(movement);
        return made;
    }

    virtual bool acceptsBlow(const DamageInfo& /*blow*/) const { return !isInvincible; }
    // After each blow that counts: before the health bar is brought up to date, and after.
    virtual void onDamage() {}
    virtual void attackHandler() {}
    // Bosses show their health on the HUD instead.
    virtual void updateHealthBar();
    // The picture that flashes; without one, the whole view turns red.
    virtual Image* getBody() const { return hasAnimation() ? &animation() : nullptr; }
    virtual void spriteOnDeath() {}
    virtual void showDeathEffect();
    // For companions that must end with it.
    virtual void spriteDestroy() {}

private:
    void destroySprite() final;
    void endHitWindow();

    std::unique_ptr<Movement> movement_;
    HitFlash flash_;
    Owned<EnemyHealthBar> healthBar_;
    TimerSlot hitTimer_;
    TimerSlot hideTimer_;
    bool isDying_ = false;
};

} // namespace dz
