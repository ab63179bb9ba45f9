/*
 * Runs a boss fight's entrance and, once the boss is dead, a scene in which the hero follows two
 * rebels into their base. Each stage installs a per-frame beat, a wait or a dialogue whose end
 * calls the next stage, so the methods form a chain in roughly the order they stand. A skip during
 * the entrance leads to the fight, and one after the boss's death completes the level.
 * `isBossDead_` separates the two halves. In the second half this script also supplies the hero's
 * gravity and updates the breakable walls.
 */
#include "scripts/RebelBase.h"

#include "app/App.h"
#include "app/Config.h"
#include "game/Controls.h"
#include "game/Hud.h"
#include "game/sprite/Player.h"
#include "game/sprite/enemies/bosses/JunkyardBoss.h"
#include "game/sprite/obstacles/BreakableWall.h"
#include "game/sprite/obstacles/Retractable.h"
#include "game/sprite/util/Camera.h"
#include "ostrel/Ostrel.h"
#include "util/Sfx.h"

#include <algorithm>

namespace dz {
namespace {

constexpr double kRunSpeed = 3;
constexpr double kWalkSpeed = 1.85;

// Places on the level's map.
constexpr double kInsideGateX = 480;
constexpr double kHeroMarkX = 540;
constexpr double kArenaCameraX = 684;
constexpr double kBossMarkX = 708;
constexpr double kCentreX = 696;
constexpr double kDoorCameraX = 768;
constexpr double kDoorstepX = 924;
constexpr double kTakeOffX = 864;
constexpr double kDoorstepHeight = 24;
constexpr double kHeroHomeX = 1224;
constexpr double kMaelisHomeX = 1296;
constexpr double kQuillonHomeX = 1356;
constexpr double kConsolePan = 48;

constexpr double kBeat = 1000;
constexpr double kTimeBetweenFlames = 1500;

} // namespace

RebelBase::RebelBase(Level& level, ScriptArgs args)
    : ArenaScript(level, std::move(args), "RebelBase"), boss_(actor<JunkyardBoss>("junkyardBoss")),
      introWall_(actor("enemyWallIntro")), centreRightWall_(actor("enemyWallCentreRight")),
      gate_(actor<RetractableWall>("retractableWall")), door_(actor<BreakableWall>("secretArea")),
      console_(actor("console")), maelis_{actor("programmerMaelis"), kMaelisHomeX}, quillon_{actor("programmerQuillon"),
                                                                                             kQuillonHomeX} {}

void RebelBase::begin() {
    centreRightWall_->collisionDisabled = true;
    boss_->script = {.hitWall = scope().guard([this] { hitWall(); }),
                     .bossDead = scope().guard([this] { bossDead(); })};
    enterArena(kInsideGateX, kHeroMarkX, [this] { showArena(); });
    offerSkipKey();
}

// The pan must be stopped with `rest()` before the speech starts, or the next frame would start it
// again.
void RebelBase::showArena() {
    everyFrame([this] {
        if (!panToX(kArenaCameraX, kRunSpeed)) return;
        rest();
        say(Speaker::Kelvo, "text1_Kelvo", [this] { wakeBoss(); });
        offerSkipButton();
        level.ostrel.setCameraFocus(nullptr);
        gate_->startClose();
    });
}

void RebelBase::wakeBoss() {
    hero().play("battleStance");
    // Of the two hooks that `freezeHero()` switches off, only `Update` comes back here.
    // `UpdateSequence` stays off until `handOver()`.
    hero().switchOn(Hook::Update);
    app().sfx().stop(Channel::BackgroundMusic);
    boss_->driveIn();
    closeBox();
}

// Called by the boss through the callback set in `begin()`. Counted from the impact, the boss
// shoots after 1000 and again after 2500, and the fight starts after 4000.
void RebelBase::hitWall() {
    boss_->halt();
    introWall_->collisionDisabled = true;
    wait(kBeat, [this] {
        boss_->onSceneShoot();
        shootAndStart();
    });
}

void RebelBase::shootAndStart() {
    wait(kTimeBetweenFlames, [this] {
        boss_->onSceneShoot();
        app().sfx().playMusic(Music::BossFight);
        wait(kTimeBetweenFlames, [this] {
            hud().fadeInAllAfterScript();
            startFight();
        });
    });
}

// Before the fight it cuts the entrance short; after it, the rebels' scene.
void RebelBase::onSkip() {
    if (!isBossDead_) return skipToFight();
    // `skip()` has already cancelled the pending waits, but the beat and the text box are still
    // alive and would carry the scene on.
    rest();
    dropBox();
    waitOnClock(app().config().buttonRolloverTimeInMs, [this] {
        hud().afterSkipClick();
        completeLevel();
    });
}

// Builds at once the state that the played entrance reaches step by step: wall passable, gate
// closing, boss halted on its mark, hero in his stance.
void RebelBase::setupFight() {
    introWall_->collisionDisabled = true;
    gate_->startClose();
    boss_->driveIn();
    boss_->halt();
    level.sendSpriteNow(*boss_, {kBossMarkX, boss_->levelPosY()});

    // Lines up the hero's feet with the boss's underside. If his box ends at 330 while his
    // position is 300, the difference is 30; a boss bottom at 400 then puts him at 370.
    const double feetToCentre = hero().box().bottom() - hero().levelPosY();
    level.sendSpriteNow(hero(), {kHeroMarkX, boss_->box().bottom() - feetToCentre});
    hero().currentVelX = hero().currentVelY = 0;
    freezeHero();
    hero().switchOn(Hook::Update);
    hero().play("battleStance");

    // The camera follows the new positions once more before its focus is dropped, because the
    // height used below is read from it.
    redraw();
    level.ostrel.setCameraFocus(nullptr);
    moveCameraTo({kArenaCameraX, cameraPosition().y});

    app().sfx().stop(Channel::BackgroundMusic);
    app().sfx().playMusic(Music::BossFight);
}

void RebelBase::startFight() {
    handOver();
    controls().enableControls();
    hud().showBossHealthBar();
    boss_->init();
}

// Sets the flag first, as it decides what a skip does and whether `onFrame()` updates the walls. A
// hero who dies in the air with his opponent still below him has to come down first, so the beat
// lets him fall until he is grounded.
void RebelBase::bossDead() {
    isBossDead_ = true;
    offerSkipButton();
    controls().disableControls();
    freezeHero();
    disarmHero();
    everyFrame([this] {
        if (hero().isGrounded) return breakWall();
        fall();
        level.camera->update();
    });
}

void RebelBase::fall() {
    Player& kelvo = hero();
    const double dt = level.dt;
    const double limit = kelvo.maxVelY * dt;
    const double drop = std::clamp(dt * (kelvo.currentVelY + kelvo.gravity * dt / 2), -limit, limit);
    // Cleared before the move, so that it is true afterwards only if this move found ground. Even
    // a standing hero is pushed down by g·dt²/2 each time, which keeps the test working when a
    // ledge ends.
    kelvo.isGrounded = false;
    step(kelvo, 0, drop);
    kelvo.currentVelY = kelvo.isGrounded ? 0 : kelvo.currentVelY + kelvo.gravity * dt;
}

void RebelBase::breakWall() {
    rest();
    door_->breakInScene(-1);
    app().sfx().rewind(Music::Rebels);
    app().sfx().playMusic(Music::Rebels);
    // The main loop would have woken what lies beyond as it came into view.
    level.sprites.forEachBackward([](Sprite& sprite) {
        sprite.isNearScreen = true;
        sprite.unpauseAnimation();
    });
    hero().switchTo("idleRight");
    wait(kBeat, [this] { walkToCentre(); });
}

// The door and the cover of the room behind it crumble after the main loop has stopped.
void RebelBase::onFrame() {
    if (!isBossDead_) return;
    for (BreakableWall* wall : level.sprites.all<BreakableWall>())
        wall->update();
}

// He may have ended the fight on a ledge, and drops off its end.
void RebelBase::walkToCentre() {
    if (hero().levelPosX() == kCentreX) return showDoor();
    const int direction = hero().levelPosX() < kCentreX ? 1 : -1;
    hero().play(sided("walk", direction));
    everyFrame([this, direction] {
        step(hero(), direction * kRunSpeed);
        fall();
        // The sign makes one test serve both directions. Walking left from 700 by 3, he gives -1
        // at 697 and goes on, then 2 at 694 and stops.
        if ((hero().levelPosX() - kCentreX) * direction >= 0) showDoor();
    });
}

void RebelBase::showDoor() {
    hero().play("battleStance");
    // Giving the camera its focus back can shift the view on the next redraw, so the position is
    // noted first and restored after it. `rebelsGoIn()` pans back to the same mark.
    cameraMark_ = cameraPosition().x;
    level.ostrel.cameraFrozen = false;
    level.ostrel.setCameraFocus(hero().placement());
    redraw();
    moveCameraTo({cameraMark_, cameraPosition().y});
    everyFrame([this] {
        if (panToX(kDoorCameraX, kRunSpeed)) rebelsComeOut();
    });
}

void RebelBase::rebelsComeOut() {
    maelis_.actor->play("walkLeft");
    quillon_.actor->play("walkLeft");
    everyFrame([this] {
        step(*maelis_.actor, -kWalkSpeed);
        step(*quillon_.actor, -kWalkSpeed);
        if (maelis_.actor->levelPosX() < kDoorstepX) greet();
    });
}

void RebelBase::greet() {
    rest();
    maelis_.actor->play("standLeft");
    quillon_.actor->play("standLeft");
    hero().play("standRight");
    converse({{Speaker::Maelis, "startText"}, {Speaker::Kelvo, "kelvoText1"}, {Speaker::Maelis, "girlTextAfterKelvo"}},
             [this] { rebelsGoIn(); });
}

// Both speeds are still 0, so the rebels stand until their turn to the right has ended. The same
// handler serves the turn at home, where `isHome` makes it end in standing. The captured pointers
// refer to members of this script, not to the loop's list.
void RebelBase::rebelsGoIn() {
    closeBox();
    for (Rebel* rebel : {&maelis_, &quillon_}) {
        rebel->actor->animation().animated.connect(scope(), [rebel](const AnimationEvent& event) {
            if (!endsSided(event, "turn")) return;
            rebel->speed = rebel->isHome ? 0 : kWalkSpeed;
            rebel->actor->play(rebel->isHome ? "standLeft" : "walkRight");
        });
        rebel->actor->play("turnRight");
    }
    everyFrame([this] {
        leadWay(maelis_);
        leadWay(quillon_);
        if (panToX(cameraMark_, kWalkSpeed)) followRebels();
    });
}

// The `exchange` lets the turn at home start just once. With a home at 1296, a step from 1295 to
// 1296.85 triggers it; later calls move the rebel by 0.
void RebelBase::leadWay(Rebel& rebel) {
    step(*rebel.actor, rebel.speed);
    if (rebel.actor->levelPosX() <= rebel.homeX || std::exchange(rebel.isHome, true)) return;
    rebel.speed = 0;
    rebel.actor->play("turnLeft");
}

// He runs to the doorstep, jumps up it and walks on.
void RebelBase::followRebels() {
    enum class Leg { Run, Jump, Walk };
    hero().play("runRight");
    const double landingY = hero().levelPosY() - kDoorstepHeight;
    everyFrame([this, landingY, leg = Leg::Run, speedY = 0.0]() mutable {
        leadWay(maelis_);
        leadWay(quillon_);
        if (leg == Leg::Run && hero().levelPosX() >= kTakeOffX) {
            leg = Leg::Jump;
            speedY = -Player::jumpHeight;
            hero().play("jumpRight");
        }
        if (leg == Leg::Jump) speedY += hero().gravity * level.dt;
        // Lands only on the way down, when the coming step would pass the landing height. At 270
        // with a speed of 8 and a landing height of 276, he would reach 278, so the walk begins
        // and its first step moves him exactly 6.
        if (leg == Leg::Jump && speedY > 0 && hero().levelPosY() + speedY > landingY) {
            leg = Leg::Walk;
            hero().play("walkRight");
        }
        if (leg == Leg::Walk) {
            step(hero(), kWalkSpeed, landingY - hero().levelPosY());
        } else {
            step(hero(), kRunSpeed, speedY);
        }
        if (hero().levelPosX() > kHeroHomeX) showConsole();
    });
}

void RebelBase::showConsole() {
    hero().play("idleRight");
    // The target is fixed once, on capture. Worked out in each frame, it would move ahead with the
    // camera and never be reached.
    everyFrame([this, target = cameraPosition().x + kConsolePan] {
        if (!panToX(target, kWalkSpeed)) return;
        rest();
        const auto powerUp = [this] {
            console_->switchTo("animationStart");
            app().sfx().play(Sound::Console);
        };
        say(Speaker::Maelis,
            speech("girlTextAfterKelvo2").onLineStart(1, 1, powerUp).onComplete([this] { briefHero(); }));
    });
}

void RebelBase::briefHero() {
    quillon_.actor->play("standLeft");
    converse({{Speaker::Dovrin, "girlTextAfterKelvo4"},
              {Speaker::Maelis, "girlAfterDovrin1"},
              {Speaker::Kelvo, "kelvoAfterGirlAndDovrin1"},
              {Speaker::Dovrin, "dovrinFinalText1"},
              {Speaker::Maelis, "girlWeaponsText1"},
              {Speaker::Dovrin, "dovrinFinalText4"},
              {Speaker::Kelvo, "kelvoOhBrother"}},
             [this] { leave(); });
}

// With the skip withdrawn, a press during the last beat is ignored and the level completes through
// this wait alone.
void RebelBase::leave() {
    closeBox();
    hud().removeAllListeners();
    withdrawSkip();
    wait(kBeat, [this] { completeLevel(); });
}

void RebelBase::completeLevel() {
    level.onLevelComplete({.skipAnimation = true});
}

} // namespace dz
