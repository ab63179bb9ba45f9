#include "game/sprite/items/GrappleRope.h"

#include "spritesheets/Atlas.h"

#include <algorithm>

namespace dz {
namespace {

constexpr double kStartLength = 6;
constexpr double kGrowth = 12;
constexpr double kCableOverhang = 4;
constexpr double kLongestHandReach = 114;
constexpr double kFingersBeyondCable = 7;

} // namespace

// All of it lies to the left of the origin, so that turning it by the angle of the swing points it at the anchor.
GrappleRope::GrappleRope(Runtime& runtime, const Atlas& atlas)
    : Group(runtime), window_(add<Container>(kFullSize)), cable_(window_.add<Image>(atlas.frame("KelvoSwingArm"))),
      hand_(add<Image>(atlas.frame("KelvoSwingHandLeft"))) {
    window_.anchorX = cable_.anchorX = 1;
    hand_.anchorX = 0;
    add<Image>(atlas.frame("KelvoSwingGrowArmEnd")).anchorX = 1;
}

void GrappleRope::rewind() {
    setLength(kStartLength);
}

void GrappleRope::grow() {
    setLength(std::min(length_ + kGrowth, kFullSize.width));
}

void GrappleRope::setLength(double length) {
    length_ = length;
    window_.setSize({length, kFullSize.height});
    cable_.x = length / 2 + kCableOverhang;
    hand_.x = -std::min(length, kLongestHandReach) - kFingersBeyondCable;
}

} // namespace dz
