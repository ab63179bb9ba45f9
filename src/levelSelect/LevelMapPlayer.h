#pragma once

#include "platform/display/AnimatedImage.h"

namespace dz {

namespace ostrel {
class MapSprite;
class Ostrel;
} // namespace ostrel

class App;

// Kelvo in miniature, on the world map. His hearts and parts are the save record's own, so that none can be lost
// between a purchase and the next save.
class LevelMapPlayer {
public:
    LevelMapPlayer(App& app, ostrel::Ostrel& ostrel);

    ostrel::MapSprite& sprite() const;
    void stop() { picture_.play("stand"); }
    void run() { picture_.play("walk"); }

    int maxHp() const;
    int scrap() const;
    // Saves at once. With too few parts or too many hearts it does nothing.
    void buyHeart(int cost);

private:
    App& app_;
    AnimatedImage& picture_;
};

} // namespace dz
