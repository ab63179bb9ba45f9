#pragma once

#include "drive/Driver.h"
#include "platform/time/Random.h"

#include <array>
#include <optional>
#include <set>

namespace dz::monkey {

// Random input: keys, a thumb on the d-pad, three more fingers, the back key, suspends, and any answer to an alert.
// Each monkey has a temper of its own, since some faults need a flurry and others a long stretch of peace.
class Monkey {
public:
    Monkey(drive::Driver& driver, Random& random);

    // Posts the next frame's input.
    void act();

private:
    struct Finger {
        std::optional<Vec2> position;
        int framesLeft = 0;
        double stride = 0;
    };

    bool chance(double share) { return random_.fraction() < share; }
    bool holdsBackFromMenus() const;
    void answerAlert();
    void flip(Key key);
    void move(int id, Finger& finger);
    Finger newTouch();
    Finger newThumb();
    Vec2 placeIn(const Rect& area);

    drive::Driver& driver_;
    Random& random_;
    // How often it breaks into what is going on, and how often a free finger comes down.
    double restlessness_;
    double busyness_;
    // A keen one seldom leaves a level by the pause menu, and so sees it to the end.
    bool isKeen_;
    // Its fingers are off the screen, so that a map it has kept in motion can come to rest.
    bool isResting_ = false;
    std::set<Key> held_;
    std::array<Finger, 4> fingers_;
};

} // namespace dz::monkey
