#pragma once

#include "drive/Driver.h"

namespace dz::drive {

// What a trace tells of the level that is on screen.
struct LevelSnapshot {
    struct Hero {
        Vec2 position;
        Vec2 velocity;
        double hp = 0;
        double water = 0;
        int parts = 0;
        std::string sequence;
    };
    struct Sprite {
        std::string type;
        std::string name;
        Vec2 position;
    };

    LevelId level;
    bool isPlaying = false;
    std::optional<std::string> outcome;
    int gearsFound = 0;
    std::optional<double> timeLeft; // seconds
    std::optional<Hero> hero;
    std::vector<Sprite> sprites;
};

// Empty outside a level. This is the one place where the driver looks into the running game.
std::optional<LevelSnapshot> snapshotLevel(App& app, bool withSprites);

} // namespace dz::drive
