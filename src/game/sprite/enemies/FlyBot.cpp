/*
 * Sets up the flight of both fly robots, which FlyingEnemy then carries out. The constructor
 * creates that behaviour first, because its type decides whether there are bounds and a patrol to
 * prepare. A patrol may replace the starting place that the picture was given. Afterwards this
 * code only picks sequences and, for the first model, leaves a spawner at death.
 */
#include "game/sprite/enemies/FlyBot.h"

#include "game/sprite/enemies/EnemySpawner.h"
#include "game/sprite/enemies/types/FlyingEnemy.h"
#include "platform/Runtime.h"
#include "platform/time/Random.h"

namespace dz {
namespace {

constexpr Size kSize{60, 48};
constexpr Rect kBox{5, 18, 50, 16};
constexpr double kSpeed = 1.1;
constexpr double kSecondSineHeight = 3;
// How far inside its rectangle a patrol turns.
constexpr Vec2 kPathMargin{30, 12};
constexpr double kBottomStartRise = 24;

Sequences flightSequences(const Atlas& atlas, const std::string& stem) {
    const std::string flying = stem + "Flying";
    Sequences sequences;
    for (const Side& side : bothSides()) {
        // Frame 02 is left out here and inserted in second place below, which makes ten frames.
        std::vector<ImageFrame> frames = atlas.frames(flying + side.name, {1, 3, 4, 5, 6, 7, 8, 9, 12});
        // The second model's sheet spells this one frame its own way.
        frames.insert(
            frames.begin() + 1,
            atlas.frame(stem == "FlyBot2" && side.direction == 1 ? "FlyBot2FlyingRIght02" : flying + side.name + "02"));
        sequences.push_back({"fly" + side.name, std::move(frames), 1000});
        sequences.push_back({"turn" + side.name,
                             atlas.frames({flying + side.opposite + "01", stem + "Front", flying + side.name + "01"}),
                             350, kOnce});
    }
    return sequences;
}

} // namespace

FlyBot::FlyBot(Level& level, const ObjectRecord& object, Model model) : Enemy(level, object), model_(model) {
    showAnimation(flightSequences(atlas(AtlasId::EnemiesSheet), model == Model::First ? "FlyBot" : "FlyBot2"),
                  {.size = kSize, .centre = startCentre()});
    setBoundingBox(kBox);
    flight_ = &moveBy<FlyingEnemy>();
    if (flight_->flyingEnemyType == FlyingEnemy::Type::SetPath) {
        // A rectangle 200 wide at x 100 gives bounds from 130 to 270.
        flight_->bounds = {object.x + kPathMargin.x, object.y + kPathMargin.y, object.width - 2 * kPathMargin.x,
                           object.height - 2 * kPathMargin.y};
        // A square counts as upright, so 96 by 96 is patrolled up and down.
        object.width > object.height ? patrolAcross() : patrolUpDown();
    } else if (flight_->flyingEnemyType == FlyingEnemy::Type::Stationary && model == Model::First) {
        acc = 0;
    }
    if (model == Model::Second) {
        flight_->sineHeight = kSecondSineHeight;
        // The wave would take the place of an upright patrol's whole speed.
        if (!properties.has("movementType")) flight_->isSine = !flight_->isVertical;
    }
    head(directionX);
    play(sided("fly", directionX));
    // A random first frame keeps robots that start together from beating in step.
    animation().setFrame(runtime().random().between(1, animation().numFrames()));
}

double FlyBot::tuning(std::string_view property, double fallback) const {
    return model_ == Model::First ? properties.number(property, fallback) : fallback;
}

Vec2 FlyBot::startCentre() const {
    Vec2 centre = object.centre();
    if (model_ != Model::First) return centre;
    // For a rectangle at y 100 and 120 high, "top" gives 112, "bottom" 196 and anything else the
    // middle, 160.
    if (properties.text("startY") == "top") centre.y = object.y + kPathMargin.y;
    if (properties.text("startY") == "bottom") centre.y = object.y + object.height - kBottomStartRise;
    return centre;
}

// `xStart` and `yStart` are fractions of the rectangle, from its bottom left corner.
Vec2 FlyBot::pathStart(Vec2 fallback) const {
    const std::optional<double> across = properties.number("xStart");
    const std::optional<double> up = properties.number("yStart");
    // Map y grows downward, hence the 1 - up: with y 100, height 200 and `yStart` 0.25 the robot
    // starts at 250.
    return {across ? object.x + *across * object.width : fallback.x,
            up ? object.y + (1 - *up) * object.height : fallback.y};
}

void FlyBot::patrolAcross() {
    acc = tuning("acc", kSpeed);
    // This overrides startCentre, `startY` included. Without `xStart` and `yStart` the patrol
    // begins on the left edge, halfway up.
    placeAt(pathStart({object.x, object.centre().y}));
}

void FlyBot::patrolUpDown() {
    flight_->isVertical = true;
    // By default the first model sets out downward and the second upward.
    flight_->directionY = properties.integer("directionY", model_ == Model::First ? 1 : -1);
    // acc is the speed across, which an upright patrol doesn't have.
    acc = 0;
    currentVelY = vy = tuning("vy", kSpeed) * flight_->directionY;
    // The first model stays where startCentre put it; `xStart` and `yStart` don't count for it
    // here.
    if (model_ == Model::Second) placeAt(pathStart(levelPos()));
}

void FlyBot::updateSequence() {
    // An upright patrol reverses without changing sides, so it keeps its flying sequence.
    switchTo(isTurning && !flight_->isVertical ? sided("turn", -directionX) : sided("fly", directionX));
}

void FlyBot::spriteOnDeath() {
    if (model_ == Model::First) EnemySpawner::leaveFor(*this);
}

} // namespace dz
