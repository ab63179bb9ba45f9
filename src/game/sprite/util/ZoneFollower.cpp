/*
 * Works out the camera's focus one frame at a time. setDestination drops what the last zone asked
 * for, and step then follows the hero within a band or finds a slide's height, and closes in on a
 * destination by at most 6 a frame.
 */
#include "game/sprite/util/ZoneFollower.h"

#include "app/App.h"
#include "game/Level.h"
#include "game/sprite/Player.h"

#include <algorithm>
#include <cmath>

namespace dz {
namespace {

constexpr double kApproachSpeed = 6;
// A slide ignores a hero who has only just turned round, so that the view does not bob while he dithers.
constexpr double kCommittedDistance = 1.5 * kTileSize;

} // namespace

void ZoneFollower::setDestination(const CameraTarget& target) {
    band_.reset();
    slide_.reset();
    cameraDestY_.reset();
    if (const auto* rest = std::get_if<CameraRest>(&target)) cameraDestY_ = focusYFor(rest->bottom);
    if (const auto* band = std::get_if<CameraBand>(&target)) band_ = *band;
    if (const auto* slide = std::get_if<CameraSlide>(&target)) slide_ = *slide;
}

Vec2 ZoneFollower::step() {
    const Vec2 hero = level_.player().levelPos();
    if (!focus_) {
        focus_ = hero;
    } else if (band_) {
        const double followed = focus_->y + hero.y - previousHeroY_;
        focus_->y = std::min(std::max(followed, focusYFor(band_->minBottom)), focusYFor(band_->maxBottom));
    }
    if (slide_) slide(*slide_);
    approachDestination();
    focus_->x = hero.x;
    previousHeroY_ = hero.y;
    return *focus_;
}

double ZoneFollower::focusYFor(double bottom) const {
    return bottom - level_.app.edges().height / 2;
}

// The zone comes by value, because setDestination empties slide_ while this still runs.
void ZoneFollower::slide(CameraSlide zone) {
    const Player& hero = level_.player();
    const double x = hero.levelPosX();
    if (x >= zone.rightX) return setDestination(CameraRest{zone.rightBottom});
    if (x <= zone.leftX) return setDestination(CameraRest{zone.leftBottom});
    if (std::abs(hero.distanceTravelled) <= kCommittedDistance) return;

    // In a zone from x 100 to 300 with bottoms 400 and 600, a hero at 150 has a share of 0.25 and
    // a bottom of 450.
    const double share = (x - zone.leftX) / (zone.rightX - zone.leftX);
    const double y = focusYFor(zone.leftBottom + (zone.rightBottom - zone.leftBottom) * share);
    if (y != focus_->y) cameraDestY_ = y;
}

void ZoneFollower::approachDestination() {
    if (!cameraDestY_) return;
    focus_->y = std::clamp(*cameraDestY_, focus_->y - kApproachSpeed, focus_->y + kApproachSpeed);
    // Within reach, the clamp yields the destination itself, so the exact comparison holds.
    if (focus_->y == *cameraDestY_) cameraDestY_.reset();
}

} // namespace dz
