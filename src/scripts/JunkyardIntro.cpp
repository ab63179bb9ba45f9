/*
 * Plays the opening story as a chain of callbacks: each beat speaks, waits or animates, and its
 * completion starts the next. Movement that spans many frames runs beside that chain, either in an
 * everyFrame step that ends itself with rest, or in onFrame, where flags and optional state such
 * as isKidPacing_, isKidLeaving_ and bounce_ switch the parts on and off. Actors are moved through
 * shift, and animation events are awaited through perform, atFrame and atEnd. Both the natural end
 * and a skip run into startLevel.
 */
#include "scripts/JunkyardIntro.h"

#include "app/App.h"
#include "app/Config.h"
#include "game/Controls.h"
#include "game/Hud.h"
#include "game/LevelDetails.h"
#include "game/SpoilDrop.h"
#include "game/sprite/Player.h"
#include "game/sprite/collectibles/Item.h"
#include "game/sprite/effects/Effect.h"
#include "game/sprite/npc/Bodyguard.h"
#include "game/sprite/npc/KidScientist.h"
#include "game/sprite/npc/StoryActors.h"
#include "network/GameServices.h"
#include "ostrel/Ostrel.h"
#include "util/Sfx.h"

#include <algorithm>

namespace dz {
namespace {

constexpr double kPanHeight = 300;
constexpr double kPanSpeed = 2;

// The marks on the intro map.
constexpr double kKidTalksX = 685;
constexpr double kKelvoTalksX = 780;
constexpr double kPartsX = 816;
constexpr double kFadeX = 960;
constexpr double kExitX = 2000;

constexpr int kTurnsOfPacing = 3;
constexpr double kExitSpeed = 2;
constexpr double kKidsLead = 36;
constexpr double kRunSpeed = 2.2;

// Negative is upward, here and wherever shift is given a height.
constexpr double kKickSpeed = -12;
constexpr double kGravity = 0.45;
constexpr double kSpeedLostInLanding = 2;
// Curled up, he is smaller than his box.
constexpr double kLandingDepth = 12;
// The fifth landing ends the flight, so he rebounds four times.
constexpr int kLandings = 5;

constexpr double kGearFirstAlpha = 0.5;
constexpr double kGearFadeStep = 0.02;
constexpr int kDeathFlashes = 4;
constexpr double kMusicFade = 1000;
constexpr Color kRed{1, 0, 0};

} // namespace

JunkyardIntro::JunkyardIntro(Level& owner, ScriptArgs arguments)
    : SceneScript(owner, std::move(arguments), "JunkyardIntro"), kid_(actor<KidScientist>("kidScientist")),
      leftGuard_(actor<Bodyguard>("bodyguard")), rightGuard_(actor<Bodyguard>("bodyguard2")),
      robot_(actor<BrokenRobot>("brokenRobot")), gear_(actor("gear_818_624_")) {
    if (const auto kelvos = level.sprites.all<PlayerNPC>(); !kelvos.empty()) {
        kelvo_ = kelvos.front();
    } else {
        reportMissing("playerNPC");
    }
    updatesEffects = false;
    app().gameServices().unlockAchievement(Achievement::StartGame);
    // setStage and the steps after it dereference the actors without testing them, so the stage is
    // set only with a full cast.
    if (hasCast()) setStage();
}

void JunkyardIntro::setStage() {
    redraw();
    redraw();
    gear_->animation().play();
    gear_->setVisible(false);
    kelvo_->play("dead");
    kid_->play("walkLeft");
    kid_->isInvincible = true;
    robot_->play("interrogationIdle");
    leftGuard_->play("standIdle");
    rightGuard_->play("standLeftIdle");

    hero().setVisible(false);
    // The mark for panDown has to be taken before the shift, which lifts the hero 300 above it.
    playerLevelPosY_ = hero().levelPosY();
    shift(hero(), 0, -kPanHeight);
}

void JunkyardIntro::begin() {
    controls().disableDpad();
    hero().isInvincible = true;
    offerSkipButton();
    offerSkipKey();
    everyFrame([this] { panDown(); });
}

void JunkyardIntro::onFrame() {
    // parts_ stays empty until explodeRobot fills it.
    if (parts_ && parts_->has(Hook::Update)) parts_->update();
    if (kid_->has(Hook::Update)) kid_->update();
    raiseGear();
    if (bounce_ && !bounce_->isHeld) bounce();
    if (isKidPacing_) pace();
    if (isKidLeaving_) walkOff();
}

// The interrogation

void JunkyardIntro::panDown() {
    // The distance still to go. The last step is cut to it, so the hero ends on his mark and not
    // beyond: 300 at 2 a call takes 150 calls.
    const double left = playerLevelPosY_ - hero().levelPosY();
    shift(hero(), 0, std::min(left, kPanSpeed));
    if (left <= kPanSpeed) rest();
}

void JunkyardIntro::pace() {
    // Three turns are not enough by themselves; the kid must also be right of x 685. As
    // kidDirection_ starts at -1, the third change of direction is one to the right, which suits
    // the standRight that follows.
    if (kidTurns_ >= kTurnsOfPacing && kid_->levelPosX() > kKidTalksX) return startText();
    if (std::exchange(kidDirection_, kid_->directionX) != kid_->directionX) ++kidTurns_;
}

void JunkyardIntro::startText() {
    isKidPacing_ = false;
    kid_->currentVelX = 0;
    kid_->play("standRight");
    say(Speaker::KidScientist, "startText", [this] { robotText1(); });
}

void JunkyardIntro::robotText1() {
    say(Speaker::DamagedDuzizoza, "robotText1", [this] { bgText1(); });
}

void JunkyardIntro::bgText1() {
    say(Speaker::Bodyguards, "bgText1", [this] {
        closeBox();
        wait(500, [this] { punchFromTheRight(); });
    });
}

void JunkyardIntro::punchFromTheRight() {
    perform(*rightGuard_, "punchLeft", [this] { rightGuard_->play("standLeftIdle"); });
    // Has to come after perform, because atFrame watches whatever sequence the actor is playing at
    // the time of the call. The blow lands in mid-punch, and the left guard starts to turn 500 ms
    // after the blow, not after the punch.
    atFrame(*rightGuard_, Bodyguard::kImpactFrame, [this] {
        hitRobot(-1, [] {});
        wait(500, [this] { perform(*leftGuard_, "turnRight", [this] { punchFromTheLeft(); }); });
    });
}

void JunkyardIntro::punchFromTheLeft() {
    perform(*leftGuard_, "punchRight", [this] {
        leftGuard_->play("standIdle");
        wait(2000, [this] { startKSText2(); });
    });
    // The robot drops only when its reaction to this second blow has played out. The next speech
    // is timed separately, 2000 ms from the end of the punch.
    atFrame(*leftGuard_, Bodyguard::kImpactFrame, [this] { hitRobot(1, [this] { robot_->play("dead"); }); });
}

// The kick

void JunkyardIntro::startKSText2() {
    kid_->removeUpdateAndListeners();
    say(Speaker::KidScientist, "startKSText2", [this] {
        closeBox();
        perform(*kid_, "turnLeft", [this] { wait(250, [this] { kick(); }); });
    });
}

void JunkyardIntro::kick() {
    perform(*kid_, "kickLeft", [this] { wait(1000, [this] { startKSText3(); }); });
    atFrame(*kid_, KidScientist::kImpactFrame, [this] {
        app().sfx().play(Sound::EnemyImpact);
        kelvo_->play("spin");
        // From here onFrame calls bounce. The height he lay at is kept as baseY, and the last
        // landing brings him back to it.
        bounce_ = {.baseY = kelvo_->levelPosY(), .velocity = kKickSpeed};
    });
}

void JunkyardIntro::startKSText3() {
    kid_->play("turnRight");
    const auto leave = [this] {
        closeBox();
        isKidLeaving_ = true;
        kid_->play("walkRight");
        // bounce_ still holds a value here, because it is reset only after the fifth landing, and
        // the flight hangs at its peak until this line. The release must come after the peak, as
        // reaching the peak is what sets isHeld.
        wait(3000, [this] { bounce_->isHeld = false; });
    };
    say(Speaker::KidScientist,
        speech("startKSText3").onLineComplete(1, 1, [this] { kid_->play("standRight"); }).onComplete(leave));
}

void JunkyardIntro::walkOff() {
    for (Sprite* walker : std::initializer_list<Sprite*>{leftGuard_.get(), rightGuard_.get(), kid_.get()}) {
        // The sequence decides who moves: a walker stands still until his walkRight begins, so the
        // right guard does not slide along while he is turning. Past x 2000 the walkers are left
        // where they are.
        if (walker->sequence() == "walkRight" && walker->levelPosX() < kExitX) shift(*walker, kExitSpeed);
    }
    // The order of the tests matters. The flag is set only once the kid is more than 36 ahead of
    // the left guard, and from then on it keeps the guards from being started again. With the
    // guard at 700, the kid must be beyond 736.
    if (kid_->levelPosX() - kKidsLead <= leftGuard_->levelPosX() || std::exchange(areGuardsLeaving_, true)) return;
    leftGuard_->play("walkRight");
    perform(*rightGuard_, "turnRight", [this] { rightGuard_->play("walkRight"); });
}

void JunkyardIntro::bounce() {
    Bounce& flight = *bounce_;
    flight.velocity += kGravity;
    // Velocity turns positive at the top of the arc. From -12, with 0.45 added a call, that is the
    // 27th call, at 0.15. hasPeaked limits the hanging to the first arc; later arcs pass their
    // tops without a stop.
    if (flight.velocity > 0 && !std::exchange(flight.hasPeaked, true)) flight.isHeld = true;

    // What is left down to the landing line, which lies 12 below baseY. While the next step fits
    // into it he simply flies on; otherwise he is set on the line exactly.
    const double drop = flight.baseY + kLandingDepth - kelvo_->levelPosY();
    if (flight.velocity <= drop) return shift(*kelvo_, 0, flight.velocity);
    if (++flight.landings < kLandings) {
        app().sfx().play(Sound::JumpAttack, {.isPlayerFx = true});
        shift(*kelvo_, 0, drop);
        // Each rebound is weaker by 2: -10, -8, -6 and then -4.
        flight.velocity = kKickSpeed + kSpeedLostInLanding * flight.landings;
        return;
    }
    // The final landing takes the 12 back out, so that he stands at baseY.
    shift(*kelvo_, 0, drop - kLandingDepth);
    // flight refers into bounce_ and must not be used after this.
    bounce_.reset();
    kelvo_->play("standRight");
    wait(2500, [this] { kelvoText1(); });
}

// The errand

void JunkyardIntro::kelvoText1() {
    say(Speaker::Kelvo, "kelvoText1", [this] {
        closeBox();
        walkToRobot();
    });
}

void JunkyardIntro::walkToRobot() {
    kelvo_->play("walkRight");
    everyFrame([this] {
        if (kelvo_->levelPosX() < kKelvoTalksX) return shift(*kelvo_, PlayerNPC::kPace);
        rest();
        kelvo_->play("standRight");
        afterKelvoBesideRobotText();
    });
}

void JunkyardIntro::afterKelvoBesideRobotText() {
    say(Speaker::Kelvo, "afterKelvoBesideRobotText", [this] { afterKelvoBesideRobotText3(); });
}

void JunkyardIntro::afterKelvoBesideRobotText3() {
    const auto showGear = [this] {
        gear_->setVisible(true);
        gear_->view().setAlpha(kGearFirstAlpha);
    };
    // The speech's end, not the fade, takes the gear away, so the gear may vanish before it is
    // fully opaque.
    const auto hideGear = [this] {
        gear_->setVisible(false);
        level.spawn<Effect>(EffectKind::ItemEffect, gear_->levelPos());
        afterKelvoBesideRobotText5();
    };
    say(Speaker::DamagedDuzizoza,
        speech("afterKelvoBesideRobotText3").onLineComplete(1, 1, showGear).onComplete(hideGear));
}

void JunkyardIntro::raiseGear() {
    Node& picture = gear_->view();
    // A hidden gear is left alone, so showGear is what sets the rise going. From 0.5 at 0.02 a
    // call, full opacity is 25 calls away, and the gear climbs by 1 with each.
    if (!picture.isVisible || picture.alpha() == 1) return;
    picture.setAlpha(picture.alpha() + kGearFadeStep);
    shift(*gear_, 0, -1);
}

void JunkyardIntro::afterKelvoBesideRobotText5() {
    say(Speaker::Kelvo, "afterKelvoBesideRobotText5", [this] { afterKelvoBesideRobotText6(); });
}

void JunkyardIntro::afterKelvoBesideRobotText6() {
    say(Speaker::DamagedDuzizoza, "afterKelvoBesideRobotText6", [this] {
        closeBox();
        wait(1000, [this] { robotDeath(); });
    });
}

// Calls itself through a timer, every 250 ms. Counts 0 and 2 tint the robot red, 1 and 3 restore
// it, and 4 blows it up, one second after the first flash.
void JunkyardIntro::robotDeath(int flashes) {
    if (flashes == kDeathFlashes) return explodeRobot();
    tintRobot(flashes % 2 == 0);
    wait(250, [this, flashes] { robotDeath(flashes + 1); });
}

void JunkyardIntro::explodeRobot() {
    robot_->setVisible(false);
    level.spawn<Effect>(EffectKind::SmallExplosion, robot_->levelPos());
    parts_ = dropSpoils(*robot_, {.namePrefix = "scrap"});
    app().sfx().play(Sound::BombExplode);
    wait(1000, [this] { afterKelvoBesideRobotText7(); });
}

void JunkyardIntro::afterKelvoBesideRobotText7() {
    say(Speaker::Kelvo, "afterKelvoBesideRobotText7", [this] {
        closeBox();
        wait(500, [this] { everyFrame([this] { kelvoWalkOff(); }); });
    });
}

void JunkyardIntro::kelvoWalkOff() {
    kelvo_->switchTo("runRight");
    shift(*kelvo_, kRunSpeed);
    if (parts_ && kelvo_->levelPosX() > kPartsX) parts_->collect();
    // The condition stays true on every later frame, so willFade_ lets the fade be ordered once.
    // He runs on meanwhile.
    if (kelvo_->levelPosX() > kFadeX && !std::exchange(willFade_, true))
        level.host.fadeOutEndText(scope().guard([this] { startLevel(); }));
}

// The way out

void JunkyardIntro::onSkip() {
    app().sfx().play(Sound::MenuClick);
    startLevel();
}

// A skip during the last fade gets here twice. Nothing else pauses this scene.
void JunkyardIntro::startLevel() {
    if (gamePaused) return;
    onPause();
    hud().removeAllListeners();
    withdrawSkip();
    waitOnClock(app().config().buttonRolloverTimeInMs, [this] {
        hud().afterSkipClick();
        hud().hideSkipButton();
        app().sfx().fadeMusic(Channel::BackgroundMusic, LevelDetails(app()).getBackgroundMusicAsset(1, 1), kMusicFade);
        // Set before restartLevel, so that the restart leads into level 1-1 and not back into this
        // scene.
        app().currentWorldNumber = app().currentLevelNumber = 1;
        args.restartLevel();
    });
}

// Stagecraft

void JunkyardIntro::perform(Sprite& actor, std::string_view sequence, Callback then) {
    actor.play(sequence);
    // atEnd takes the name of the sequence from the actor, so play has to come first.
    atEnd(actor, std::move(then));
}

void JunkyardIntro::atFrame(Sprite& actor, int frame, Callback then) {
    // The name is captured now, and events of other sequences are ignored. The connection is not
    // dropped after it fires: playing the same sequence again would run the callback again.
    actor.animation().animated.connect(
        scope(), [frame, sequence = actor.sequence(), then = std::move(then)](const AnimationEvent& event) {
            if (event.sequence == sequence && event.frame == frame) then();
        });
}

void JunkyardIntro::atEnd(Sprite& actor, Callback then) {
    actor.animation().animated.connect(
        scope(), [sequence = actor.sequence(), then = std::move(then)](const AnimationEvent& event) {
            if (event.sequence == sequence && event.phase == AnimationPhase::Ended) then();
        });
}

void JunkyardIntro::hitRobot(int direction, Callback then) {
    app().sfx().play(Sound::EnemyImpact);
    robot_->takeBlow(direction);
    tintRobot(true);
    // Watches the sequence that is playing once takeBlow has been called, so the two must stay in
    // this order. The tint is removed before the callback, which may start another sequence.
    atEnd(*robot_, [this, then = std::move(then)] {
        tintRobot(false);
        then();
    });
}

void JunkyardIntro::tintRobot(bool isRed) {
    robot_->setLighting(!isRed);
    robot_->animation().setFillColor(isRed ? kRed : kWhite);
}

void JunkyardIntro::shift(Sprite& actor, double dx, double dy) {
    // The goal is absolute, worked out from where the actor is now. Moving along one axis
    // therefore also holds the other at its present value.
    level.ostrel.moveSpriteTo(*actor.placement(),
                              {.levelPosX = actor.levelPosX() + dx, .levelPosY = actor.levelPosY() + dy, .time = 1});
}

} // namespace dz
