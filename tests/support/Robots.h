#pragma once

#include "game/sprite/effects/Effect.h"
#include "support/Yard.h"

namespace dz {

// A robot that is under way at once, `x` to the right of the hero's start and with its box on the floor of the yard.
template <class T>
T& addRobot(Yard& yard, double x, Properties properties = {}) {
    constexpr double kFloor = Yard::kStart.y + 24;
    Level& level = yard.level();
    T& robot = level.spawn<T>(
        objectAt(Yard::kStart + Vec2{x, 0}, {24, 24}, level.layerOf(MapLayer::Sprites), std::move(properties)));
    level.sendSpriteNow(robot, robot.levelPos() + Vec2{0, kFloor - robot.box().bottom()});
    robot.isStarted = robot.isOnScreen = robot.isNearScreen = true;
    return robot;
}

// Puts the hero `x` to the right of the sprite, at the height he has.
inline void placeHeroBy(Yard& yard, const Sprite& sprite, double x) {
    yard.level().sendSpriteNow(yard.hero(), {sprite.levelPosX() + x, yard.hero().levelPosY()});
}

// The frames it takes for the condition to come true; -1 if it never does.
inline int framesUntil(Yard& yard, FunctionRef<bool()> condition, int mostFrames = 400) {
    for (int frames = 1; frames <= mostFrames; ++frames) {
        yard.step();
        if (condition()) return frames;
    }
    return -1;
}

} // namespace dz
