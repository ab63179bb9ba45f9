#pragma once

#include "game/LevelScript.h"
#include "game/sprite/Sprite.h"

namespace dz {

// The orb that sweeps up and down beside the finish line. Touching it on the way through wins a pile of parts: the
// higher, the bigger.
class FinishLineTarget final : public Sprite {
public:
    // The object is the finish line's.
    FinishLineTarget(Level& level, const ObjectRecord& object);

    double acc; // its speed, downwards

    double getMinY() const;
    double getMaxY() const;
    // Completes the level when the explosion is over.
    void onExplode(const LevelCompleteOptions& options);

    void update() override;
    void onAnimation(const AnimationEvent& event) override;

private:
    int sweep_ = 1;
    std::optional<LevelCompleteOptions> completion_;
};

// The beam of light that ends a level, when the hero or his fist reaches it.
class FinishLine final : public Sprite {
public:
    FinishLine(Level& level, const ObjectRecord& object);

    void onCollision(Player& hero, const Contact& contact) override;

private:
    void destroySprite() override { script_.reset(); }
    void complete(Vec2 approachCorner);
    bool isOrbOnTheWayFrom(Vec2 corner) const;
    int getSpoilType() const;

    Handle<FinishLineTarget> orb_;
    Owned<LevelScript> script_;
};

} // namespace dz
