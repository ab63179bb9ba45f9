/*
 * Runs the scenes on both sides of the boss fight. The entrance is a chain of callbacks from
 * enterArena through the talk and the show dashes to startFight; a skip cuts it short through
 * skipToFight. The ending is driven by the boss's signals: died starts the smoke, its onScatter
 * sends him to the centre, reachedCentre brings his last words, and spunAway leaves for the
 * finale. The smoke is stepped from onFrame.
 */
#include "scripts/KSFight.h"

#include "app/App.h"
#include "app/Config.h"
#include "game/Controls.h"
#include "game/Hud.h"
#include "game/LevelDetails.h"
#include "game/sprite/Player.h"
#include "game/sprite/effects/Effect.h"
#include "game/sprite/enemies/bosses/KidScientistBoss.h"
#include "game/sprite/obstacles/Retractable.h"
#include "ostrel/Ostrel.h"
#include "util/Sfx.h"

#include <cmath>

namespace dz {
namespace {

constexpr double kHeroStep = 3;
constexpr double kThresholdX = 1776;
constexpr double kHeroArrivalX = 1884;
constexpr double kHeroTalkX = 2000;
constexpr double kArenaCameraX = 1980;
constexpr double kPanSpeed = 3;
constexpr double kPause = 1000;

// The fireballs of the entrance fall at fixed places, either side of the hero. The dash passes exactly through them.
constexpr double kFireballSpacing = 120;
// Fireballs fall where x is 12 more than a multiple of 120, such as 2172 = 12 + 18 * 120.
constexpr double kFireballOffset = 12;

constexpr Vec2 kHeroAfterSkip{2002.5, 888};
constexpr Vec2 kKidAfterSkip{2172, 828};
constexpr Rect kSmokeArea{1600, 600, 672, 600};
constexpr int kFinaleWorld = 3;
constexpr int kFinaleLevel = 10;

} // namespace

KSFight::KSFight(Level& owner, ScriptArgs arguments)
    : ArenaScript(owner, std::move(arguments), "KSFight"), kid_(actor<KidScientistBoss>("kidScientist")),
      door_(actor<RetractableWall>("retractableWall")), smoke_(owner) {}

// The entrance

void KSFight::begin() {
    kid_->died.connect(scope(), [this] { onBossDeath(); });
    kid_->reachedCentre.connect(scope(), [this] { lastWords(); });
    kid_->spunAway.connect(scope(), [this] { startLevel(); });
    enterArena(kThresholdX, kHeroArrivalX, [this] { panToKid(); });
}

void KSFight::panToKid() {
    level.ostrel.setCameraFocus(nullptr);
    everyFrame([this] {
        // A camera already at 1977 or further right is not panned at all. Otherwise panToX moves
        // it until it reports arrival.
        if (cameraPosition().x + kPanSpeed >= kArenaCameraX || panToX(kArenaCameraX, kPanSpeed)) greet();
    });
}

void KSFight::greet() {
    // greet is called from a per-frame step, which must end here or the greeting would start again
    // on the next frame.
    rest();
    level.ostrel.cameraFrozen = true;
    door_->startClose();
    offerSkipButton();
    offerSkipKey();
    say(Speaker::KidScientist, "text1_KS", [this] { stepForward(); });
}

void KSFight::stepForward() {
    closeBox();
    hero().play("runRight");
    everyFrame([this] {
        step(hero(), kHeroStep);
        // From 1884, 39 steps of 3 take him to 2001, the first position not short of 2000.
        if (hero().levelPosX() < kHeroTalkX) return;
        rest();
        faceKid();
        converse({{Speaker::Kelvo, "text5_Kelvo"}, {Speaker::KidScientist, "text9_KS"}}, [this] { showOff(); });
    });
}

void KSFight::showOff() {
    closeBox();
    // This step runs through both dashes; the rest after the second one ends it.
    everyFrame([this] {
        faceKid();
        rainFireballs();
    });
    kid_->attacks().showOffDash([this] {
        kid_->attacks().showOffDash([this] {
            rest();
            waitOnClock(kPause, [this] { mock(); });
        });
    });
}

void KSFight::rainFireballs() {
    KidAttacks& attacks = kid_->attacks();
    const double x = kid_->levelPosX();
    // The exchange stands last, so the flag is spent only when the kid is really at the right
    // bound and about to dash. The second dash gets no such opening shot.
    if (attacks.move() == KidAttacks::Move::PreDashing && x == kidArena::kRightBound &&
        !std::exchange(hasFiredFirstShot_, true))
        attacks.shootDown();
    // An exact comparison: it fires only if a frame finds the kid precisely on a mark. At 2172 the
    // remainder is 0 and he shoots; at 2100 it is 48 and he does not.
    if (attacks.isDashing() && std::fmod(x - kFireballOffset, kFireballSpacing) == 0) attacks.shootDown();
}

void KSFight::mock() {
    converse({{Speaker::KidScientist, "text10_KS"}, {Speaker::Kelvo, "text12_Kelvo"}}, [this] {
        closeBox();
        hud().removeAllListeners();
        withdrawSkip();
        wait(kPause, [this] {
            startFight();
            hud().fadeInAllAfterScript();
        });
    });
}

void KSFight::onSkip() {
    controls().fadeOutJump();
    // One skip serves both scenes. With the kid dead it cuts his ending and goes to the finale;
    // before that it cuts the entrance.
    if (kid_->isDead) return startLevel();
    skipToFight();
}

// Brings about the state the entrance would have led to: no shots or visible bursts, and both
// fighters on their marks. faceKid comes last because it compares their positions.
void KSFight::setupFight() {
    kid_->attacks().removeShots();
    for (Effect* burst : level.sprites.all<Effect>())
        burst->setVisible(false);
    level.moveSprite(hero(), kHeroAfterSkip, kIgnoreAll);
    kid_->attacks().restAt(kKidAfterSkip);
    faceKid();
}

void KSFight::startFight() {
    dropBox();
    stopStepping();
    handOver();
    hud().showBossHealthBar();
    hero().isGrounded = false;
    kid_->startFight();
    app().sfx().fadeMusicTo(Channel::BackgroundMusic, Music::Kid, Music::BossFight2);
}

// The end

void KSFight::onBossDeath() {
    resumeScene();
    disarmHero();
    // The hero may die-blow the kid in mid-air, so onFrame waits until he is grounded before it
    // freezes him.
    isHeroYetToLand_ = true;
    const auto drawToCentre = [this] {
        kid_->moveToCentre();
        face(kidArena::kCentreBound);
    };
    // With the kid in both places, all four chains of smoke follow him. The 24th puff ordered
    // sends him to the centre.
    smoke_.start({.bosses = {*kid_, *kid_}, .arena = kSmokeArea, .onScatter = drawToCentre});
}

void KSFight::onFrame() {
    smoke_.update();
    if (!isHeroYetToLand_ || !hero().isGrounded) return;
    isHeroYetToLand_ = false;
    freezeHero();
    hero().view().setAlpha(1); // he may have been blinking
    faceKid();
}

void KSFight::lastWords() {
    offerSkipButton();
    hud().isBackKeyLent = true;
    say(Speaker::KidScientist, "text99_KS", [this] {
        closeBox();
        kid_->spin();
    });
}

void KSFight::startLevel() {
    // A skip and spunAway can both lead here; only the first call goes through.
    if (std::exchange(isLeaving_, true)) return;
    level.recordCompletion(); // the finale follows in place of a tally
    onPause();
    hud().removeAllListeners();
    withdrawSkip();
    level.systemEventsDisabledDuringScript = true;
    after(app().config().buttonRolloverTimeInMs, [this] {
        app().sfx().stop(Channel::BackgroundMusic);
        if (const auto music = LevelDetails(app()).getBackgroundMusicAsset(1, 1)) app().sfx().rewind(*music);
        kid_->setVisible(false);
        app().currentWorldNumber = kFinaleWorld;
        app().currentLevelNumber = kFinaleLevel;
        args.restartLevel();
    });
}

void KSFight::faceKid() {
    face(kid_->levelPosX());
}

void KSFight::face(double x) {
    // With equal positions he faces right.
    hero().switchTo(hero().levelPosX() > x ? "battleStanceLeft" : "battleStance");
}

} // namespace dz
