#pragma once

#include "game/sprite/obstacles/Climbable.h"

namespace dz {

// The zone in front of a mesh's tiles, which the hero climbs in every direction.
class Mesh : public Climbable {
public:
    Mesh(Level& level, const ObjectRecord& object);

    void update() override;
    void onKeyUp() override { tryClimb(Way::Up); }
    void onKeyDown() override { tryClimb(Way::Down); }
    void onCollision(Player& hero, const Contact& contact) override;
    void offCollision() override;

protected:
    // A mesh that shows itself.
    struct OwnPicture {};
    Mesh(Level& level, const ObjectRecord& object, OwnPicture);

    virtual void onClimbStart() {}
    virtual void onClimbEnd() {}

private:
    void tryClimb(Way way);
    void endClimb() final;
    bool isHeroLeftOf() const;
    bool isHeroRightOf() const;
};

} // namespace dz
