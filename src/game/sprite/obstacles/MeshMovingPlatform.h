#pragma once

#include "game/Track.h"
#include "game/sprite/obstacles/Mesh.h"

namespace dz {

// A square of mesh that rides a track with the hero hanging on it. Its rules are its own: it takes no corner while it
// moves across, and where the track is missing it drifts straight on. An unseen bar keeps him from climbing over it.
class MeshMovingPlatform final : public Mesh {
public:
    MeshMovingPlatform(Level& level, const ObjectRecord& object);

    void update() override;
    void updateAfterPlayer() override;

private:
    void onClimbStart() override;
    void onClimbEnd() override;
    void destroySprite() override { topBox_.destroy(); }

    void ride();
    // These answer the velocity that it takes after this frame's move.
    std::optional<Vec2> setNextStop();
    std::optional<Vec2> runAcross(Vec2 way);
    std::optional<Vec2> runUpDown(Vec2 way, Track shape);
    Vec2 turnBack(Vec2 way);
    std::optional<Track> shapeAt(Vec2 point) const;
    void setVelocity(Vec2 velocity);
    bool isCarrying() const;
    void setPlayerSpeed();
    Vec2 topBarPlace() const;
    void positionTopBar();

    bool isOn_;
    Vec2 nextStop_;
    TimerSlot turnTimer_;
    Handle<Sprite> topBox_;
};

} // namespace dz
