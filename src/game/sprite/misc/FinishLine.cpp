/*
 * Ends the level when the beam is touched and works out the prize for the orb. The touch freezes
 * the hero, the orb and the controls, then runs the level's closing script if it has one. After
 * that the hero's way to the beam is checked against the orb: a miss completes the level at once,
 * a hit explodes the orb, and the end of that animation completes it with the prize.
 */
#include "game/sprite/misc/FinishLine.h"

#include "app/App.h"
#include "game/Controls.h"
#include "game/Level.h"
#include "game/sprite/Player.h"
#include "network/GameServices.h"
#include "util/Sfx.h"

namespace dz {
namespace {

constexpr Size kBeamSize{24, 216};
constexpr Rect kBeamBox{5, 0, 14, 216};
constexpr Size kOrbSize{24, 24};
constexpr Rect kOrbBox{4, 5, 16, 16};
constexpr double kOrbInset = 3;
constexpr double kOrbStartSpeed = 0.6;
constexpr double kOrbAcceleration = 0.04;
// Each of the two better prizes takes this share of the orb's range, from the top.
constexpr double kPrizeBand = 0.3;
constexpr int kBestSpoil = 4;

} // namespace

FinishLineTarget::FinishLineTarget(Level& level, const ObjectRecord& object)
    : Sprite(level, "finishLineTarget", object), acc(kOrbStartSpeed) {
    const Atlas& sheet = atlas(AtlasId::ObstaclesSheet);
    showAnimation(
        {{"animate", sheet.frames("EndLightSprite", 1, 4), 600},
         {"explode", sheet.frames("EndLightExplosion", 1, 8), 600, kOnce}},
        {.size = kOrbSize, .centre = Vec2{object.x + kOrbInset, getMinY()}, .layer = layerOf(MapLayer::Items)})
        .play();
    setBoundingBox(kOrbBox);
    isNonSolidCollidable = true;
}

double FinishLineTarget::getMinY() const {
    return object.y + 11;
}

double FinishLineTarget::getMaxY() const {
    // For an object at y 0 and 216 high the orb sweeps from 11 to 137.2.
    return object.y + object.height * 0.7 - 14;
}

void FinishLineTarget::update() {
    // Only the limit ahead is tested, so an orb that has overshot turns once and not again on its
    // way back. The speed starts afresh at each turn: going up, the first step is at -0.64.
    if (sweep_ == 1 ? levelPosY() >= getMaxY() : levelPosY() <= getMinY()) {
        sweep_ = -sweep_;
        acc = kOrbStartSpeed * sweep_;
    }
    acc += kOrbAcceleration * sweep_;
    level.moveSprite(*this, {levelPosX(), levelPosY() + acc * dt()});
}

void FinishLineTarget::onExplode(const LevelCompleteOptions& options) {
    // The first call decides the prize; later ones change nothing.
    if (completion_) return;
    completion_ = options;
    dontPauseOffscreen = true; // the level's end waits for this animation, wherever the camera is
    play("explode");
}

void FinishLineTarget::onAnimation(const AnimationEvent& event) {
    // The stored options tell the end of the explosion from an end of the idle animation.
    if (event.phase != AnimationPhase::Ended || !completion_) return;
    setVisible(false);
    level.onLevelComplete(*completion_);
}

FinishLine::FinishLine(Level& level, const ObjectRecord& object)
    : Sprite(level, "finishLine", object), orb_(level.spawn<FinishLineTarget>(object)) {
    const Atlas& sheet = atlas(AtlasId::ObstaclesSheet);
    showAnimation({{"on", {sheet.frame("LightBeamSprite")}}, {"off", {sheet.frame("LightBeamSpriteGrey")}}},
                  {.size = kBeamSize});
    setBoundingBox(kBeamBox);
    isFinishLine = true;
    isNonSolidCollidable = true;
}

void FinishLine::onCollision(Player& hero, const Contact& contact) {
    // Claimed before anything else, so a refused claim leaves the hero, the orb and the controls
    // untouched.
    if (!level.claimCompletion()) return;
    app().sfx().play(Sound::FinishLine, {.isUiFx = true});
    // The ability is wound up before the hero's updates are switched off. He may hold none.
    if (ItemSprite* ability = hero.itemSprite()) ability->onLevelEnd();
    animation().setSequence("off");
    // The orb stays where it was at the touch, so a script of any length does not alter the prize.
    orb_->switchOff(Hook::Update);
    level.disableUpdates = true;
    hero.switchOff(Hook::Update);
    level.controls->disableControls();

    // The corner is copied, because the contact is a reference and a script may finish long after
    // this call.
    const auto goOn = [this, corner = contact.itemRect.topLeft()] { complete(corner); };
    if (const auto& scriptName = level.levelSettings.levelCompleteScript)
        script_ = level.makeScript(*scriptName, {.properties = properties, .onComplete = goOn});
    // The member keeps the script alive while it runs, and destroySprite drops it with the beam.
    script_ ? script_->execute() : goOn();
}

void FinishLine::complete(Vec2 approachCorner) {
    LevelCompleteOptions options{.directionX = properties.integer("directionX", 1) < 0 ? -1 : 1,
                                 .finishLine = levelPos(),
                                 .finishLineHeight = levelHeight()};
    if (!isOrbOnTheWayFrom(approachCorner)) {
        orb_->setVisible(false);
        return level.onLevelComplete(options);
    }
    options.bonus = {.spoilType = getSpoilType(), .position = orb_->levelPos()};
    if (options.bonus->spoilType == kBestSpoil) app().gameServices().incrementAchievement(Achievement::Finish10);
    orb_->onExplode(options);
}

// Sweeps the hero's box back to where he, or his fist, came from.
bool FinishLine::isOrbOnTheWayFrom(Vec2 corner) const {
    // The corner is that of a box, so its offset from the present box is added to the hero's
    // position: a corner 30 to the left gives a goal 30 to the left of him.
    const Vec2 goal = hero().levelPos() + (corner - hero().box().topLeft());
    const auto onlyOrb = [this](Sprite& other) { return &other == orb_.get() ? Response::Cross : Response::Ignore; };
    return !level.checkMove(hero(), goal, onlyOrb).contacts.empty();
}

int FinishLine::getSpoilType() const {
    const double top = orb_->getMinY();
    // With a range from 11 to 137.2 a band is 37.86: down to 48.86 the orb is worth 4, down to
    // 86.72 it is worth 3, and below that 2.
    const double band = (orb_->getMaxY() - top) * kPrizeBand;
    if (orb_->levelPosY() <= top + band) return kBestSpoil;
    return orb_->levelPosY() <= top + 2 * band ? kBestSpoil - 1 : kBestSpoil - 2;
}

} // namespace dz
