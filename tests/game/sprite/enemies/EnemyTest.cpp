/*
 * Pins down damage, death, the hit flash, walking and shots to exact frame counts, with PatrolBot
 * as the sample robot. Each test builds a fresh Yard, places a robot or shot in relation to the
 * hero, changes its state through calls such as onTakeDamage, and steps the level until a
 * condition holds. The order of blows, steps and checks is therefore part of what is tested. The
 * projectile tests share a fixture in which Shot reports its bursts to a counter.
 */
#include "game/sprite/collectibles/ScrapMetal.h"
#include "game/sprite/enemies/PatrolBot.h"
#include "game/sprite/enemies/types/Projectile.h"
#include "support/Dummy.h"
#include "support/Robots.h"

#include <gtest/gtest.h>

namespace dz {
namespace {

constexpr Color kRed{1, 0, 0};

// Empty when the sprite's effect is not a HueEffect. An empty optional equals no number, so
// comparing the result with an angle also proves that the effect is there.
std::optional<double> hueOf(const Sprite& sprite) {
    const auto* hue = std::get_if<HueEffect>(&sprite.animation().effect);
    return hue != nullptr ? std::optional(hue->angle) : std::nullopt;
}

TEST(Enemy, ABlowInsideTheHitWindowCountsAndStartsItAnew) {
    Yard yard;
    auto& bot = addRobot<PatrolBot>(yard, 200);
    bot.health = bot.maxHealth = 3;
    bot.onTakeDamage({});
    yard.step(10);
    // The second blow falls 10 frames into the window of the first. Health still goes from 2 to 1,
    // and the full 29 frames run again instead of the 19 that were left.
    bot.onTakeDamage({});
    EXPECT_EQ(bot.health, 1);
    EXPECT_EQ(framesUntil(yard, [&] { return !bot.isGettingHit; }), 29);

    bot.isInvincible = true;
    bot.onTakeDamage({});
    EXPECT_EQ(bot.health, 1);
    // The blow on the invincible robot adds no third sound, so it is dropped before any reaction
    // and not merely before the loss of health.
    EXPECT_EQ(yard.timesPlayed("enemy_impact_death"), 2);
}

TEST(Enemy, HurtsOnContactOnlyOutsideItsHitWindow) {
    Yard yard;
    auto& bot = addRobot<PatrolBot>(yard, 24);
    // A blow without damage opens the hit window and costs no health, so the robot stays alive to
    // be touched.
    bot.onTakeDamage({.damage = 0});
    yard.step(15);
    EXPECT_EQ(yard.hero().damageTaken, 0);
    // Together with the 15 frames above this makes 29, the whole window. The hero is put back in
    // reach because the two may have drifted apart.
    yard.step(14);
    placeHeroBy(yard, bot, -24);
    yard.step(3);
    EXPECT_EQ(yard.hero().damageTaken, 1);
}

TEST(Enemy, DiesOnceAndStaysListed) {
    Yard yard;
    auto& bot = addRobot<PatrolBot>(yard, 150);
    // More damage than the robot has health: health must stop at 0. The further death and blow
    // must add no second explosion.
    bot.onTakeDamage({.damage = 5});
    bot.onDeath();
    bot.onTakeDamage({});
    EXPECT_EQ(bot.health, 0);
    EXPECT_EQ(yard.count<Effect>(), 1U);
    EXPECT_FALSE(bot.isEnemy);
    EXPECT_EQ(framesUntil(yard, [&] { return !bot.view().isVisible; }), 2);
    // Counted from the frame in which the robot vanished, so the scrap appears 2 + 7 = 9 frames
    // after the death.
    EXPECT_EQ(framesUntil(yard, [&] { return yard.count<ScrapMetal>() > 0; }), 7);
    EXPECT_EQ(yard.count<PatrolBot>(), 1U);
}

TEST(Enemy, TheMapCanTakeItsSpoilsAway) {
    Yard yard;
    addRobot<PatrolBot>(yard, 150, {{"spoilLevel", "0"}}).onDeath();
    // Longer than the 9 frames that scrap normally takes, so an empty count means that none is
    // coming.
    yard.step(15);
    EXPECT_EQ(yard.count<ScrapMetal>(), 0U);
}

TEST(HitFlash, SwingsTheHueAndKeepsItsDirectionForTheNextBlow) {
    Yard yard;
    auto& bot = addRobot<PatrolBot>(yard, 250);
    bot.onTakeDamage({.damage = 0});
    // The hue moves 15 degrees a frame and turns round at 240, hence the second 225.
    for (const double angle : {180, 195, 210, 225, 240, 225}) {
        yard.step();
        EXPECT_EQ(hueOf(bot), angle);
    }
    // Frame 6 + 23 = 29 ends the window. The effect may then be gone or stand at 0, and value_or
    // accepts both.
    yard.step(23);
    EXPECT_EQ(hueOf(bot).value_or(0), 0);

    bot.onTakeDamage({.damage = 0});
    yard.step(2);
    EXPECT_EQ(hueOf(bot), 195);
}

TEST(HitFlash, IsRedWithoutShadersButNeverInTheDark) {
    // On this device the flash is a fill colour and not a turn of the hue.
    Yard yard({}, {.device = "small"});
    auto& bot = addRobot<PatrolBot>(yard, 250);
    bot.onTakeDamage({.damage = 0});
    yard.step(10);
    EXPECT_EQ(bot.animation().fillColor(), kRed);

    yard.level().isBlack = true;
    bot.onBlack();
    EXPECT_NE(bot.animation().fillColor(), kRed);
    // Ten frames had passed since the blow, so a count of 29 shows that going dark started the
    // window again.
    EXPECT_EQ(framesUntil(yard, [&] { return !bot.isGettingHit; }), 29);
    // The second way into the dark: here the level is black before the blow and not after it.
    bot.onTakeDamage({.damage = 0});
    EXPECT_NE(bot.animation().fillColor(), kRed);
}

TEST(HitFlash, AFlickerThatGoesDarkAgainStartsTheWindowAgain) {
    Yard yard({}, {.device = "small"});
    auto& bot = addRobot<PatrolBot>(yard, 250);
    bot.onTakeDamage({.damage = 0});
    yard.level().isBlack = true;
    bot.onBlack();
    yard.step(10);
    // Called a second time with the level still black. Again the count is 29 from here and not the
    // 19 left over.
    bot.onBlack();
    EXPECT_EQ(framesUntil(yard, [&] { return !bot.isGettingHit; }), 29);
}

TEST(WalkingEnemy, TurnsAtALedgeAndAtAWallWithoutLeavingItsFloor) {
    // Tiles are 24 pixels wide. The floor spans columns 22 to 27 and the block stands on its last
    // column, so the robot can walk from x = 528 to x = 648.
    Yard yard("solid ground 22,11 6x1\nsolid ground 27,9 1x2\npatrolBot 24,10");
    auto& bot = yard.first<PatrolBot>();
    ASSERT_TRUE(yard.stepUntil([&] { return bot.isTurning; }, 100));
    EXPECT_NEAR(bot.box().left(), 22 * kTileSize, 2);
    EXPECT_EQ(bot.sequence(), "turnRight");
    const Vec2 ledge = bot.levelPos();
    yard.stepUntil([&] { return !bot.isTurning; }, 12);
    // The turn itself carries the robot 2 pixels back from the edge and leaves its height alone.
    EXPECT_EQ(bot.levelPos(), ledge + Vec2(2, 0));

    ASSERT_TRUE(yard.stepUntil([&] { return bot.isTurning; }, 100));
    EXPECT_EQ(bot.box().right(), 27 * kTileSize);
    EXPECT_EQ(bot.box().bottom(), 11 * kTileSize);
}

TEST(WalkingEnemy, FallsWithoutACapAndSplashesOnceInAPool) {
    Yard yard("acidPit 25,13 3x1");
    auto& bot = addRobot<PatrolBot>(yard, 144);
    // Without sideways speed it drops straight down into the pool.
    bot.currentVelX = 0;
    yard.level().sendSpriteNow(bot, {bot.levelPosX(), 100});
    ASSERT_TRUE(yard.stepUntil([&] { return bot.isDead; }, 60));
    // A fall held to maxVelY could not reach twice that value.
    EXPECT_GT(bot.currentVelY, 2 * bot.maxVelY);
    // Extra frames in the acid, so that a repeated splash would show in the count.
    yard.step(3);
    EXPECT_EQ(yard.count<Effect>(), 2U); // the splash and the explosion
}

TEST(WalkingEnemy, WaitsUntilTheHeroIsNear) {
    Yard yard("patrolBot 39,14");
    auto& bot = yard.first<PatrolBot>();
    yard.level().sendSpriteNow(yard.hero(), {60, Yard::kStart.y});
    ASSERT_TRUE(yard.stepUntil([&] { return bot.isFarOffScreen; }, 200));
    // Once far off screen the robot must stand completely still, and it sets off again when the
    // hero comes within 250 pixels.
    const Vec2 place = bot.levelPos();
    yard.step(20);
    EXPECT_EQ(bot.levelPos(), place);
    placeHeroBy(yard, bot, -250);
    EXPECT_TRUE(yard.stepUntil([&] { return bot.levelPos() != place; }, 200));
}

// A shot of 10 x 10 that counts its bursts.
class Shot final : public Projectile {
public:
    Shot(Level& level, const ProjectileParams& parameters, int& bursts)
        : Projectile(level, parameters), bursts_(bursts) {
        showShot(atlas(AtlasId::EnemiesSheet).frame("AcidBallAir01"));
        onShoot();
    }

private:
    void deathAnimation() override { ++bursts_; }

    // Refers to the counter of whoever spawned the shot, which must outlive it.
    int& bursts_;
};

class ProjectileTest : public testing::Test {
protected:
    // The centre is given from the hero's.
    Shot& shoot(ProjectileParams params) {
        params.centre = params.centre + yard.hero().levelPos();
        params.size = {10, 10};
        params.layer = yard.hero().layer();
        return yard.level().spawn<Shot>(params, bursts);
    }
    // Looks at every Shot in the level, so after several calls of shoot all of them must be gone.
    bool isGoneWithin(int frames) {
        return yard.stepUntil([this] { return yard.count<Shot>() == 0; }, frames);
    }

    // Declared before the yard and so destroyed after it: shots that are still in the level never
    // outlive the counter they refer to.
    int bursts = 0;
    Yard yard;
};

TEST_F(ProjectileTest, HurtsTheHeroOnceAndLeavesTheLevel) {
    shoot({.centre = {60, 0}});
    EXPECT_TRUE(isGoneWithin(13));
    EXPECT_EQ(yard.hero().damageTaken, 1);
    EXPECT_EQ(bursts, 1);
}

TEST_F(ProjectileTest, TheHerosOwnShotPassesHimAndHurtsAnEnemy) {
    Dummy& foe = addDummy(yard.level(), {60, -10, 20, 20});
    // With isEnemy false the sides are swapped: the hero is passed unhurt and the dummy takes the
    // blow.
    shoot({.velocity = {3, 0}, .isEnemy = false, .isDestroyedByGround = true});
    EXPECT_TRUE(isGoneWithin(13));
    EXPECT_EQ(foe.blows.size(), 1U);
    EXPECT_EQ(yard.hero().damageTaken, 0);
}

TEST_F(ProjectileTest, BurstsOnceAtAWallThatIsReportedTwice) {
    addDummy(yard.level(), {100, -50, 20, 70}, &SpriteTraits::isWall);
    shoot({.centre = {60, 0}, .velocity = {3, 0}, .isDestroyedByGround = true, .allowDeathWhenStationary = true});
    EXPECT_TRUE(isGoneWithin(10));
    EXPECT_EQ(bursts, 1);
}

TEST_F(ProjectileTest, DiesAtTheWallAfterItsLastBounce) {
    addDummy(yard.level(), {40, -100, 10, 70}, &SpriteTraits::isWall);
    addDummy(yard.level(), {120, -100, 10, 70}, &SpriteTraits::isWall);
    // Starts between the two walls, at a height that both of them cover. The first two contacts
    // use up the bounces and reverse vx, and the third is fatal.
    Shot& shot = shoot({.centre = {80, -60}, .velocity = {3, 0}});
    shot.bounceOffWall = true;
    shot.numberOfBounces = 2;
    EXPECT_TRUE(yard.stepUntil([&] { return shot.vx < 0; }, 20));
    EXPECT_TRUE(yard.stepUntil([&] { return shot.vx > 0; }, 20));
    EXPECT_EQ(bursts, 0);
    EXPECT_TRUE(isGoneWithin(20));
}

TEST_F(ProjectileTest, HomesUntilItIsCloseAndCanThenMiss) {
    Shot& shot = shoot({.centre = {90, -120}});
    shot.homingSpeed = 2;
    ASSERT_TRUE(yard.stepUntil([&] { return !shot.homingSpeed; }, 40));
    // Moving the hero after homing has ended would bend the course if the shot still followed him.
    // From {90, -120} the distance is 150, so speed 2 splits into -2 * 90 / 150 = -1.2 and 2 * 120
    // / 150 = 1.6.
    yard.level().sendSpriteNow(yard.hero(), Yard::kStart + Vec2{100, 0});
    yard.step(5);
    EXPECT_NEAR(shot.vx, -1.2, 1e-9);
    EXPECT_NEAR(shot.vy, 1.6, 1e-9);
}

TEST_F(ProjectileTest, OneAtRestSurvivesButOneAtTheTopOfItsArcDoesNot) {
    shoot({.centre = {80, -60}, .velocity = {0, 0}}).onDeath();
    EXPECT_EQ(bursts, 0);

    Shot& thrown = shoot({.centre = {-80, -60}, .velocity = {0, -1}, .hasGravity = true});
    yard.step(4);
    // Gravity has used up the upward speed in four frames. Standing still for this one frame must
    // not pass for being at rest, so the blow counts.
    ASSERT_EQ(thrown.vy, 0);
    thrown.onTakeDamage({});
    EXPECT_EQ(bursts, 1);
}

TEST_F(ProjectileTest, AStompBreaksItUnlessItIsArmouredOrUnstompable) {
    struct Case {
        bool cannotBeAttacked, cantJumpAttack;
        int bursts, heartsLost;
    };
    // The hero's damage adds up over the rounds, as all share one yard. The case that costs a
    // heart has to come last, or those after it would find 1 where they expect 0.
    for (const Case& c : {Case{false, false, 1, 0}, Case{true, false, 0, 0}, Case{false, true, 1, 1}}) {
        bursts = 0;
        Shot& shot = shoot({.centre = {0, 30}});
        shot.cannotBeAttacked = c.cannotBeAttacked;
        shot.cantJumpAttack = c.cantJumpAttack;
        yard.hero().jumpAttack = true;
        shot.onImpact(yard.hero());
        EXPECT_EQ(bursts, c.bursts);
        EXPECT_EQ(yard.hero().damageTaken, c.heartsLost);
    }
}

} // namespace
} // namespace dz
