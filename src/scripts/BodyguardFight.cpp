/*
 * Runs the scene as a chain of stages, each waiting for a position, an animation event, a line of
 * talk or a clock before it calls the next. Beside them onFrame() moves the kid by kidStep_ and
 * drives the glow and the smoke, so he can walk while a stage does something else. cue_ holds the
 * animation listener of the moment. A skip goes through setupFight() and rejoins the chain at
 * faceBodyguards().
 */
#include "scripts/BodyguardFight.h"

#include "app/App.h"
#include "game/Hud.h"
#include "game/sprite/Player.h"
#include "game/sprite/enemies/bosses/BodyguardBoss.h"
#include "game/sprite/npc/KidScientist.h"
#include "game/sprite/obstacles/BreakableWall.h"
#include "game/sprite/obstacles/Ladder.h"
#include "game/sprite/obstacles/Retractable.h"
#include "ostrel/Ostrel.h"
#include "util/Sfx.h"

namespace dz {
namespace {

constexpr double kClimbNudge = 0.2;
constexpr double kHeroStep = 2;
constexpr double kHeroTalkX = 600;
constexpr double kPaceLeft = 802;
constexpr double kPaceRight = 864;

constexpr double kOfficeCameraY = 768;
constexpr double kTalkCameraX = 648;
constexpr double kArenaCameraY = 964;
constexpr double kPanSpeed = 1.85;
constexpr double kDescentSpeed = 2;

constexpr double kPauseBeforeShowingOff = 1000;
constexpr double kShowOffTime = 3000;
constexpr double kPauseBeforePanBack = 500;

constexpr Vec2 kHeroAfterSkip{564, 816};
constexpr Vec2 kCameraAfterSkip{564, 766};
constexpr Rect kSmokeArea{240, 792, 624, 384};

} // namespace

// The map names both bodyguards alike, and the tile map tells the second apart with another 1.
BodyguardFight::BodyguardFight(Level& owner, ScriptArgs arguments)
    : SceneScript(owner, std::move(arguments), "BodyguardFight"), kid_(actor<KidScientist>("kidScientist")),
      leader_(actor<BodyguardBoss>("bodyguard1")), partner_(actor<BodyguardBoss>("bodyguard11")),
      kelvoPlatform_(actor<BreakableWall>("kelvoPlatform")), otherPlatforms_{actor<BreakableWall>("ladderPlatform"),
                                                                             actor<BreakableWall>("bg1Platform"),
                                                                             actor<BreakableWall>("bg2Platform")},
      ladder_(actor<Ladder>("ladder")), door_(actor<RetractableWall>("retractableWall")), smoke_(owner) {}

void BodyguardFight::begin() {
    // From here on the scene alone moves and animates him, through kidStep_ and play().
    kid_->removeUpdateAndListeners();
    kid_->switchOff(Hook::UpdateSequence);
    kid_->play("standRightIdle");
    playOnBodyguards("rainDanceLoop");
    leader_->lead(*partner_);
    leader_->defeated.connect(scope(), [this] {
        smoke_.start({.bosses = {*leader_, *partner_}, .arena = kSmokeArea});
    });
    leader_->vanished.connect(scope(), [this] { smoke_.stop(); });

    takeControl();
    offerSkipButton();
    offerSkipKey();
    everyFrame([this] { climbDown(); });
}

void BodyguardFight::onFrame() {
    smoke_.update();
    // Filled by showOff() and emptied by endGlow(). The colour is set anew each frame while it is
    // filled.
    if (glow_) {
        glow_->update();
        kid_->setLighting(false);
        kid_->animation().setFillColor(glow_->color());
        kid_->animation().effect = BrightnessEffect{glow_->brightness()};
    }
    if (kidStep_ != 0) step(*kid_, kidStep_);
}

// The hero keeps his own physics throughout the scene.
void BodyguardFight::climbDown() {
    Player& kelvo = hero();
    kelvo.accY = kClimbNudge;
    step(kelvo, 0, kClimbNudge);
    kelvo.currentVelY += kelvo.gravity * level.dt;

    // From here on the camera is the scene's, and after that it stays on the arena.
    if (cameraPosition().y >= kOfficeCameraY && level.ostrel.getCameraFocus() != nullptr) {
        level.ostrel.setCameraFocus(nullptr);
        moveCameraTo({cameraPosition().x, kOfficeCameraY});
    }
    // Touching ground while still on the ladder does not count as having landed.
    if (kelvo.isGrounded && !kelvo.isClimbing) awaitEndOfDance();
}

void BodyguardFight::awaitEndOfDance() {
    stand();
    // stepBack() returns him to this place.
    landingX_ = hero().levelPosX();
    // Waiting for a loop lets the dance finish its round. The first one starts the pan, where
    // turnKid() clears cue_, so later loops cannot start it again.
    leader_->animation().animated.connect(cue_, [this](const AnimationEvent& event) {
        if (event.phase == AnimationPhase::Loop) panToKid();
    });
}

void BodyguardFight::panToKid() {
    turnKid(-1, [this] { kid_->play("standLeft"); });
    playOnBodyguards("standIdle");
    // climbDown() drops the focus only from y 768 on, so it is dropped here too, for a landing
    // higher up.
    level.ostrel.setCameraFocus(nullptr);
    // Taken before the pan moves the camera; panBack() returns to it.
    homeCameraX_ = cameraPosition().x;
    everyFrame([this] {
        if (!panTo({kTalkCameraX, kOfficeCameraY}, kPanSpeed)) return;
        rest();
        say(Speaker::KidScientist, "text1_KS", [this] { stepForward(); });
    });
}

void BodyguardFight::stepForward() {
    hero().play("runRight");
    everyFrame([this] {
        step(hero(), kHeroStep);
        if (hero().levelPosX() <= kHeroTalkX) return;
        stand();
        leader_->play("standLeftIdle");
        converse({{Speaker::Kelvo, "text2_Kelvo"}, {Speaker::KidScientist, "text3_KS"}}, [this] { startPacing(); });
    });
}

void BodyguardFight::startPacing() {
    closeBox();
    turnKid(1, [this] { walkKid(1); });
    everyFrame([this] { pace(); });
}

// He talks from his first turn on, and paces for as long as the player takes to read.
void BodyguardFight::pace() {
    // The sign of kidStep_ tells which end he is heading for. During a turn it is 0 and neither
    // branch applies, so a turn is not started again on every frame.
    if (kidStep_ == 1 && kid_->levelPosX() > kPaceRight) {
        turnKid(-1, [this] {
            walkKid(-1);
            // The exchange yields false only at the first turn on the right, which starts the
            // talk. Later turns there just send him back.
            if (std::exchange(hasKidSpokenOnTheMove_, true)) return;
            leader_->play("standIdle");
            converse({{Speaker::KidScientist, "text4_KS"}, {Speaker::Kelvo, "text5_Kelvo"}}, [this] {
                mayKidStop_ = true;
                closeBox();
            });
        });
    } else if (kidStep_ == -1 && kid_->levelPosX() < kPaceLeft) {
        // The end of the talk only sets a flag, so he finishes his walk and stops at the left end,
        // where the next stage expects him.
        mayKidStop_ ? showOff() : turnKid(1, [this] { walkKid(1); });
    }
}

void BodyguardFight::showOff() {
    rest();
    kidStep_ = 0;
    kid_->play("standLeft");
    waitOnClock(kPauseBeforeShowingOff, [this] {
        say(Speaker::KidScientist, "text6_KS", [this] {
            closeBox();
            // onFrame() shows the glow from now on, until walkOff() or a skip ends it.
            glow_.emplace();
            app().sfx().play(Sound::KsGlow);
            waitOnClock(kShowOffTime, [this] { boast(); });
        });
    });
}

void BodyguardFight::boast() {
    converse({{Speaker::KidScientist, "text7_KS"},
              {Speaker::Kelvo, "text8_Kelvo"},
              {Speaker::KidScientist, "text9_KS"},
              {Speaker::Kelvo, "text13_Kelvo"}},
             [this] { walkOff(); });
}

void BodyguardFight::walkOff() {
    closeBox();
    endGlow();
    turnKid(1, [this] { walkKid(1); });
    everyFrame([this] {
        if (kid_->levelPosX() <= kPaceRight) return;
        rest();
        kidStep_ = 0;
        kid_->play("standRight");
        say(Speaker::KidScientist, "text14_KS", [this] { stepBack(); });
    });
}

void BodyguardFight::stepBack() {
    closeBox();
    // He keeps walking through the hero's way back and the camera's pan; panBack() stops and hides
    // him.
    walkKid(1);
    hero().play("runLeft");
    everyFrame([this] {
        step(hero(), -kHeroStep);
        if (hero().levelPosX() >= landingX_) return;
        stand();
        waitOnClock(kPauseBeforePanBack, [this] { panBack(); });
    });
}

void BodyguardFight::panBack() {
    everyFrame([this] {
        if (!panToX(homeCameraX_, kPanSpeed)) return;
        rest();
        kidStep_ = 0;
        kid_->setVisible(false);
        faceBodyguards();
    });
}

// Reached from panBack() and from a skip. A skip may come before landingX_ and homeCameraX_ are
// set, so nothing from here on may rely on them.
void BodyguardFight::faceBodyguards() {
    dropBox();
    say(Speaker::Bodyguards, "text15_BG", [this] {
        closeBox();
        // Withdrawn before the camera goes down, because setupFight() would put hero and camera
        // back up in the office.
        withdrawSkip();
        everyFrame([this] {
            if (panToY(kArenaCameraY, kDescentSpeed)) breakFloor();
        });
    });
}

void BodyguardFight::breakFloor() {
    rest();
    Sfx& sfx = app().sfx();
    sfx.play(Sound::Explosion);
    sfx.stop(Channel::BackgroundMusic);
    sfx.playMusic(Music::BossFight);
    door_->startClose();

    // The piece under his own feet counts as a wall that the hero has broken.
    hero().punchDirection = 1;
    kelvoPlatform_->onTakeDamage({.attackDirection = 1});
    for (const Handle<BreakableWall>& platform : otherPlatforms_)
        platform->breakInScene(1);
    // The floor under him has just been broken, so he may no longer count as standing on it.
    hero().isGrounded = false;
    leader_->startAfterScript();
    partner_->startAfterScript();

    hud().show();
    handOver();
    hud().fadeInAllAfterScript();
    hud().showBossHealthBar();
    ladder_.destroy();
    kid_->isDead = kid_->collisionDisabled = true;
}

void BodyguardFight::onSkip() {
    hud().removeAllListeners();
    fadeThroughBlack([this] { setupFight(); }, [this] { faceBodyguards(); });
}

void BodyguardFight::setupFight() {
    // Without this, a dance or turn still being waited for could carry on the old chain of stages
    // after the skip.
    cue_.clear();
    kidStep_ = 0;
    // Works whether or not the glow had begun: emptying an empty optional does nothing.
    endGlow();
    kid_->setVisible(false);
    playOnBodyguards("stand");

    ladder_->offCollision();
    level.moveSprite(hero(), kHeroAfterSkip, kIgnoreAll);
    stand();

    level.ostrel.setCameraFocus(nullptr);
    redraw();
    moveCameraTo(kCameraAfterSkip);
    level.systemEventsDisabledDuringScript = false;
}

// Clearing cue_ first leaves one listener at a time, so a turn that is replaced never calls its
// callback. The listener stays connected after the turn, but it answers only to the end of a
// "turn" sequence, so the walk that follows does not set it off.
void BodyguardFight::turnKid(int direction, Callback then) {
    cue_.clear();
    kidStep_ = 0;
    kid_->play(sided("turn", direction));
    kid_->animation().animated.connect(cue_, [then = std::move(then)](const AnimationEvent& event) {
        if (endsSided(event, "turn")) then();
    });
}

// The direction, 1 or -1, is both the step for onFrame() and the side of the animation.
void BodyguardFight::walkKid(int direction) {
    kidStep_ = direction;
    kid_->play(sided("walk", direction));
}

void BodyguardFight::endGlow() {
    // Emptied before the colours are restored, or onFrame() would tint him again on the next
    // frame.
    glow_.reset();
    kid_->animation().effect = {};
    kid_->animation().setFillColor(kWhite);
}

// The hero stops where he is, ready for anything.
void BodyguardFight::stand() {
    rest();
    hero().haltY();
    hero().switchOff(Hook::UpdateSequence);
    hero().play("battleStance");
}

void BodyguardFight::playOnBodyguards(std::string_view sequence) {
    leader_->play(sequence);
    partner_->play(sequence);
}

} // namespace dz
