#pragma once

#include "platform/time/Random.h"

namespace dz {
class App;
class Level;
} // namespace dz

namespace dz::monkey {

// Brings about what random input would take too long to: a save well into the game, the hero beside any object, a boss
// worn down, sudden death. It touches a level only while the player has the hero, so it never frees a game that is
// stuck.
class Meddler {
public:
    Meddler(App& app, Random& random) : app_(app), random_(random), isKind_(random.between(0, 3) != 0) {}

    // Parts, gears, abilities, the language and which tips are still to come.
    void shuffleSave();
    void act();

private:
    bool onceIn(int times) { return random_.between(1, times) == 1; }
    void carryHero(Level& level);
    void strikeSomething(Level& level);

    App& app_;
    Random& random_;
    // A kind one keeps the hero alive.
    bool isKind_;
};

} // namespace dz::monkey
