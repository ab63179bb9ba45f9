/*
 * Turns one map object into a magnetic field with solid heads, and moves the hero while he touches
 * the field. The factory works out the pull from the head count, orientation and placement, hands
 * it to the beam and sets the heads on the matching sides. The beam acts on the hero's speed at
 * each collision call and restores his gravity and base speed when contact ends.
 */
#include "game/sprite/obstacles/Magnet.h"

#include "game/Level.h"
#include "game/sprite/Player.h"
#include "game/sprite/Sheets.h"

#include <cmath>

namespace dz {
namespace {

constexpr double kPairPull = 0.7;
constexpr double kDownPull = 0.5;
constexpr double kSidePull = 0.2;
constexpr double kBaseLift = 3;

constexpr Size kTopHead{67, 51};
constexpr Size kBottomHead{67, 18};
constexpr Size kSideHead{18, 65};
constexpr double kTopHeadRise = 10;
constexpr double kHangerHeight = 35;
constexpr double kBeamArtLength = 480;

// A missing or unknown placement gives None, and such a beam does not move the hero.
MagnetPull pullOfOneHead(std::string_view placement) {
    if (placement == "up") return MagnetPull::Up;
    if (placement == "down") return MagnetPull::Down;
    if (placement == "left") return MagnetPull::Left;
    if (placement == "right") return MagnetPull::Right;
    return MagnetPull::None;
}

// Only the head that points up from the floor is a plain "magnet".
std::string typeOf(MagnetSide side) {
    if (side == MagnetSide::Bottom) return "magnet";
    return side == MagnetSide::Top ? "verticalMagnet" : "horizontalMagnet";
}

} // namespace

MagnetFactory::MagnetFactory(Level& level, const ObjectRecord& object) : Sprite(level, "magnetFactory", object) {
    isBoxEnabled = false;
    const bool isVertical = properties.text("orientation") == "vertical";
    const std::optional<int> heads = properties.integer("numMag");
    // A count other than 1 or 2 also ends as None, though one head is still spawned on the usual
    // side.
    MagnetPull pull = heads == 1 ? pullOfOneHead(properties.text("placement", "")) : MagnetPull::None;
    if (heads == 2) pull = isVertical ? MagnetPull::ToMiddleRow : MagnetPull::ToMiddleColumn;

    level.spawn<MagnetBeam>(object, MagnetBeam::Field{isVertical, pull, properties.integer("isOn") == 1});
    const MagnetSide usual = isVertical ? MagnetSide::Bottom : MagnetSide::Left;
    const MagnetSide opposite = isVertical ? MagnetSide::Top : MagnetSide::Right;
    // A single head stands at the end it pulls towards: Up puts it at the top of a vertical field,
    // Right at the right of a horizontal one. A pair has a pull to the middle, so this line gives
    // its usual head and the next its opposite one.
    level.spawn<Magnet>(object, pull == (isVertical ? MagnetPull::Up : MagnetPull::Right) ? opposite : usual);
    if (heads == 2) level.spawn<Magnet>(object, opposite);
}

MagnetBeam::MagnetBeam(Level& level, const ObjectRecord& object, Field field)
    : Sprite(level, "MagnetBeam", object), pull_(field.pull) {
    isPlayerFilter = true;
    const Size size = field.isVertical ? Size{kTopHead.width, object.height} : Size{object.width, kSideHead.height};
    if (!field.isShown) {
        showNothing({.size = size});
        return;
    }

    const Size art = field.isVertical ? Size{size.width, kBeamArtLength} : Size{kBeamArtLength, size.height};
    const std::string way = field.isVertical ? "vertical" : "horizontal";
    std::vector<ImageFrame> waves = loadSheet(runtime(), "images/magnet-beam-" + way + "-sheet.png", art, 3);
    // The loop gets exactly three frames: extra ones are dropped and lacking ones are
    // default-made.
    waves.resize(3);

    Group& group = showGroup({.size = size});
    group.setAlpha(0.6);
    auto& window = group.add<Container>(size);
    window.add<Image>(loadPicture(runtime(), "images/magnet-beam-bg-" + way + "-sheet.png")).setAlpha(0.4);
    useAnimation(window.add<AnimatedImage>(Sequences{{"on", std::move(waves), 500}}));
    animation().setAlpha(0.8);
    play("on");
}

void MagnetBeam::onCollision(Player& hero, const Contact& /*contact*/) {
    // This points from the beam's middle to the hero, so a pull to the middle takes the opposite
    // sign. A hero 20 below it gets -0.7, which is upwards; the strength does not depend on the
    // distance.
    const Vec2 away = hero.levelPos() - levelPos();
    switch (pull_) {
    case MagnetPull::None: break;
    case MagnetPull::ToMiddleRow:
        // Gravity would otherwise add to the pull below the middle row's rule and shift where he
        // settles; offCollision turns it on again.
        hero.hasGravity = false;
        hero.currentVelY += away.y >= 0 ? -kPairPull : kPairPull;
        break;
    case MagnetPull::ToMiddleColumn: hero.currentVelX += away.x >= 0 ? -kPairPull : kPairPull; break;
    case MagnetPull::Up:
        // Only the middle two thirds of the width lift him: in a beam 67 wide, less than about
        // 22.3 to either side of the centre.
        if (std::abs(away.x) < levelWidth() / 3) lift(hero);
        break;
    case MagnetPull::Down: hero.currentVelY += kDownPull; break;
    case MagnetPull::Left: hero.currentVelX -= kSidePull; break;
    case MagnetPull::Right: hero.currentVelX += kSidePull; break;
    }
}

// The heights are measured from the top of the map, so the lift eases off more in a beam that stands high up.
void MagnetBeam::lift(Player& hero) const {
    // With the beam's middle at 400, a hero at 500 gets -3 - 3 * 1.25 = -6.75, and at 300 he gets
    // -5.25. A middle at 0 or less takes the ratio 1, which avoids dividing by zero.
    hero.baseSpeedY = -kBaseLift - kBaseLift * (levelPosY() > 0 ? hero.levelPosY() / levelPosY() : 1);
    // The lift replaces his own fall or jump speed instead of adding to it.
    hero.currentVelY = 0;
}

void MagnetBeam::offCollision() {
    // Both are reset whatever the pull was, but velocity already gained is kept.
    hero().hasGravity = true;
    hero().baseSpeedY = 0;
}

Magnet::Magnet(Level& level, const ObjectRecord& object, MagnetSide side) : Sprite(level, typeOf(side), object) {
    isSolid = true;
    // The field is read first, because the head's picture brings its own size and centre.
    const Rect field = levelRect();
    const Vec2 middle = field.centre();
    if (side == MagnetSide::Bottom) {
        showImage(loadPicture(runtime(), "images/magnet-vertical-up.png"),
                  {.size = kBottomHead, .centre = Vec2{middle.x, field.bottom()}});
    } else if (side == MagnetSide::Top) {
        // Centred 10 above the field's top, the picture reaches from 35.5 above that edge to 15.5
        // below it. The box, starting 35 down, reaches from 0.5 above to 50.5 below.
        showImage(loadSheet(runtime(), "images/magnet-vertical-down-sheet.png", kTopHead, 2)
                      .at(properties.has("isHanging") ? 0 : 1),
                  {.size = kTopHead, .centre = Vec2{middle.x, field.top() - kTopHeadRise}});
        // The box begins under the hanger and keeps its height, so a lifted hero hovers short of the head.
        setBoundingBox({0, kHangerHeight, kTopHead.width, kTopHead.height});
    } else {
        // Side heads are centred on the edge, so 9 of their 18 lie inside the field.
        const bool isLeft = side == MagnetSide::Left;
        showImage(loadSheet(runtime(), "images/magnet-horizontal-sheet.png", kSideHead, 2).at(isLeft ? 0 : 1),
                  {.size = kSideHead, .centre = Vec2{isLeft ? field.left() : field.right(), middle.y}});
    }
}

} // namespace dz
