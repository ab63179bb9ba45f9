#pragma once

#include "game/sprite/Sprite.h"

namespace dz {

// Scenery. None of it has any effect on play.

enum class PropKind { Desk, FactoryCrusherTop, MineDoor, RebelBuilding, Shovel, DirtPile, RobotPile };

// One still picture.
class Prop final : public Sprite {
public:
    Prop(Level& level, const ObjectRecord& object, PropKind kind);
};

// A factory's glass tank: broken and still, or bubbling and perhaps growing a crystal.
class Vat final : public Sprite {
public:
    Vat(Level& level, const ObjectRecord& object);

    void onPause() override;
    void onUnpause() override;

private:
    void showBubbling(const std::string& vatType);

    std::vector<AnimatedImage*> contents_;
};

// A flame on a mine's wall. It goes out with the lights.
class Torch final : public Sprite {
public:
    Torch(Level& level, const ObjectRecord& object);

    void onBlack() override { setVisible(false); }
    void onColor() override;
};

// The steam over an engine's chimney.
class TrainSmoke final : public Sprite {
public:
    TrainSmoke(Level& level, const ObjectRecord& object);
};

// A lever that nothing moves.
class Switch final : public Sprite {
public:
    Switch(Level& level, const ObjectRecord& object);
};

} // namespace dz
