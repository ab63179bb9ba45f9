#pragma once

#include "drive/Driver.h"
#include "game/Level.h"
#include "game/sprite/Player.h"
#include "platform/files/TemporaryFolder.h"

#include <map>
#include <string>

namespace dz {

class Game;

struct FixtureOptions {
    drive::LevelId level{1, 2};
    std::string device{kDefaultDevice};
    // What the start animation would have made it.
    double dt = 2;
    // Further maps of the level, by scene name.
    std::map<std::string, std::string> subScenes;
    // Without this the fixture is handed over as built, behind the opening black.
    bool waitsForPlay = true;
    // The network; cut off without one.
    Host* host = nullptr;
};

// The real game, playing a level made of a few lines of level source. A source without a camera gets a following one.
// Play has run for ten frames, so what is near the hero is awake.
//
//     LevelFixture f(R"(grid
//                       .P...e..
//                       ########
//                       end)");
//     f.hero().right();
//     f.step(10);
class LevelFixture : private TemporaryFolder, public drive::Driver {
public:
    // The hero on a short floor, and nothing else: for what is drawn over the level.
    static constexpr const char* kBareFloor = R"(grid
                                                 .P......
                                                 ########
                                                 end)";

    explicit LevelFixture(std::string_view source, const FixtureOptions& options = {});

    Game& game();
    // Ask again after a restart or a scene exit.
    Level& level();
    Player& hero() { return level().player(); }

    // The first sprite of that class; there must be one.
    template <class T>
    T& first() {
        return *level().sprites.all<T>().at(0);
    }
    template <class T>
    std::size_t count() {
        return level().sprites.all<T>().size();
    }

    // Owns and equips.
    void give(Ability ability);
    bool hasPlayed(std::string_view soundStem) const;
};

} // namespace dz
