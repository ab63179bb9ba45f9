#pragma once

#include "game/sprite/Sprite.h"
#include "game/sprite/player/PunchCombo.h"

namespace dz {

// The hit box of the hero's basic punch. It follows the frames of his animation, out and back with the arm, and strikes
// the first thing ahead of him. It passes through walls, takes pick-ups and trips the finish line.
class Punch final : public Sprite {
public:
    Punch(Level& level, const ObjectRecord& heroObject);

    bool isPunching = false;
    // The arm is out, which roots a standing hero.
    bool isPunchExtended = false;

    void onPunch();
    void endPunch();

    void update() override { combo_.update(); }
    Rect getBoundingBox() const override;
    Response filter(Sprite& other) override;
    void handleCollisions(const MoveResult& move) override;

private:
    void follow(int frame);
    Vec2 centreAt(int frame) const;
    bool wouldStrikeAt(int frame) const;
    bool breaksFromOtherSide(const Sprite& other) const;

    int direction_ = 1;
    int frame_ = 1;
    int offset_ = 0;
    bool hasStruck_ = false;
    PunchCombo combo_;
};

} // namespace dz
