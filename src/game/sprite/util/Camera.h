#pragma once

#include "game/sprite/util/ZoneFollower.h"
#include "ostrel/CameraOptions.h"
#include "ostrel/ObjectRecord.h"
#include "platform/core/Mortal.h"

namespace dz {

class Level;
class Sprite;

// Decides where the tile map looks. It follows the hero; or scrolls by itself, once started, between a wall ahead of
// him and a deadly one behind; or follows him sideways while CameraChange zones choose its height.
class Camera final : public Mortal, public ostrel::CameraHook {
public:
    Camera(Level& level, const ostrel::ObjectRecord& object);

    // Of the scroll, in level units a frame before the level's `dt`.
    double movementSpeed = 0;

    // Sets the mode and the limits, once the hero exists.
    void initialize();
    void update();

    // Only the first call counts.
    void startMovingCamera(int directionX);
    void setDestination(const CameraTarget& target) { follower_.setDestination(target); }

    // It looks at a point of its own rather than at the hero.
    bool hasOwnFocus() const { return isOn || cameraType == Type::Custom; }
    // It is scrolling towards an end stop that it has not reached yet, and will.
    bool isShortOfEndStop() const;

private:
    void onDestroy() override;
    void followHero();
    void startOnHerosTile();
    void scroll();
    void makeWalls();
    void placeWalls(double shiftX);

    Level& level_;
    Properties properties_;
    ZoneFollower follower_;
    int cameraMovementDirection_ = 1;
    Handle<Sprite> nearWall_; // left or top
    Handle<Sprite> farWall_;  // right or bottom
};

} // namespace dz
