#pragma once

#include "drive/Driver.h"
#include "game/Level.h"
#include "game/sprite/Player.h"
#include "platform/files/TemporaryFolder.h"

#include <map>
#include <string>
#include <string_view>

namespace dz {

class Game;

// A walled room 20 tiles across, `height` tiles high inside, with the hero's centre at x 84 standing on its floor at
// y 24 * (height + 1). A floor with a gap lacks its tiles from x 288 to 360. `objects` are further lines of level
// source.
inline std::string roomWith(std::string_view objects, int height = 5, bool hasGap = false) {
    const std::string wall(20, '#');
    std::string source = "grid\n" + wall + "\n";
    for (int row = 1; row < height; ++row)
        source += "#" + std::string(18, '.') + "#\n";
    std::string floor = wall;
    if (hasGap) floor.replace(12, 3, "...");
    return source + "#..P" + std::string(15, '.') + "#\n" + floor + "\nend\n" + std::string(objects);
}

struct FixtureOptions {
    drive::LevelId level{1, 2};
    std::string device{kDefaultDevice};
    // What the start animation would have made it.
    double dt = 2;
    // Further maps of the level, by scene name.
    std::map<std::string, std::string> subScenes;
    // Without this the fixture is handed over as built, behind the opening black.
    bool waitsForPlay = true;
    // A source that writes its own levelSettings plays its start script, as in the game, unless this is off. Any other
    // starts at once, as a test of its objects wants.
    bool playsStartScript = true;
    // The network; cut off without one.
    Host* host = nullptr;
};

// The real game, playing a level made of a few lines of level source. A source without a camera gets a following one.
// Its maps are a sketch, which need neither fill the screen nor hold the level's gears. Play has run for ten frames, so
// what is near the hero is awake.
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
