#pragma once

#include "drive/Driver.h"
#include "platform/time/Random.h"

#include <array>
#include <optional>
#include <set>

namespace dz {
class Node;
}

namespace dz::monkey {

// Random input: keys, three fingers, the back key, suspends, and any answer to an alert.
class Monkey {
public:
    Monkey(drive::Driver& driver, Random& random);

    // Posts the next frame's input.
    void act();

private:
    struct Finger {
        std::optional<Vec2> position;
        int framesLeft = 0;
    };

    bool chance(double share) { return random_.fraction() < share; }
    void flip(Key key);
    void move(int id, Finger& finger);
    Vec2 placeToTouch();

    drive::Driver& driver_;
    Random& random_;
    // How often this monkey breaks into what is going on.
    double restlessness_;
    std::set<Key> held_;
    std::array<Finger, 3> fingers_;
};

} // namespace dz::monkey
