/*
 * Judges the standing places and names of map objects from boxes, points and words alone. The
 * checks keep no state and call none of each other, so they may run in any order, and each stops
 * at the first fault it meets. What a kind allows is read from its layout words, apart from the
 * checks: nameClash takes sharesName as its caller set it, and trackFault does not ask whether the
 * mover's kind rides a track.
 */
#include "kinds/Placement.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

namespace dz::kinds {
namespace {

// The hero walks this far beyond a finish line and stops to throw his gears.
constexpr double kVictoryWalk = 100;

// The word must match whole and in case, but may stand anywhere in the layout.
bool hasWord(const Kind& kind, std::string_view word) {
    return std::find(kind.layout.begin(), kind.layout.end(), word) != kind.layout.end();
}

} // namespace

bool ridesTrack(const Kind& kind) {
    return hasWord(kind, "track");
}

bool sharesName(const Kind& kind) {
    return hasWord(kind, "sharesName");
}

std::optional<std::string> heightFault(int rows) {
    // With 15 rows needed, 15 pass, and 12 are told to add 3.
    if (rows >= kRowsOnScreen) return {};
    return fmt::format("a level needs {} rows to fill the screen, and this has {}; give it {} more", kRowsOnScreen,
                       rows, kRowsOnScreen - rows);
}

std::optional<std::string> finishLineFault(const Rect& line, int directionX, std::span<const Rect> tubes,
                                           const Ground& ground) {
    const double centre = line.x + line.width / 2;
    // Steps a pixel at a time with both ends counted, so 101 points are asked and the first bad
    // one is named.
    for (double walked = 0; walked <= kVictoryWalk; ++walked) {
        // The line's bottom edge is taken as the top of the floor: for a bottom of 240, y 240 must
        // be wall, and 216 and 192 open.
        const Vec2 floor{centre + directionX * walked, line.bottom()};
        if (ground.isWall(floor) && ground.isOpen({floor.x, floor.y - kTileSize}) &&
            ground.isOpen({floor.x, floor.y - 2 * kTileSize}))
            continue;
        return fmt::format("it needs 100 pixels of clear floor beyond it, ground with two open cells above, and at "
                           "x {} there is none; stand it where the floor runs on clear, or clear the way",
                           floor.x);
    }
    // Multiplying by the direction makes "beyond" positive either way. Heading left from a centre
    // of 500, a tube centred at 390 gives 110 and passes, while one at 400 gives just 100 and does
    // not. With no tubes at all this is a fault too.
    if (std::none_of(tubes.begin(), tubes.end(), [&](const Rect& tube) {
            return (tube.x + tube.width / 2 - centre) * directionX > kVictoryWalk;
        })) {
        return fmt::format("it needs a tube beyond its clear floor, with its centre more than 100 pixels {} of the "
                           "line's; stand a tube there",
                           directionX < 0 ? "left" : "right");
    }
    return {};
}

std::optional<std::string> trackFault(const Rect& mover, const Ground& ground) {
    // The test for an empty hasTrack must come first, as calling an empty std::function throws.
    if (!ground.hasTrack || ground.hasTrack(mover.centre())) return {};
    return fmt::format("it is not on a track, as its centre ({}, {}) lies off one; move it onto its track",
                       mover.centre().x, mover.centre().y);
}

std::optional<std::string> wallFault(const Rect& object, const Ground& ground) {
    if (!ground.isWall(object.centre())) return {};
    return fmt::format("it is inside a wall, as its centre ({}, {}) lies in the ground; move it out into the open",
                       object.centre().x, object.centre().y);
}

std::optional<NameClash> nameClash(std::span<const NamedObject> objects) {
    // The keys are views into the objects' own strings, so the objects must stay unchanged while
    // this runs.
    std::map<std::string_view, std::size_t> names;
    std::map<std::string_view, std::size_t> positions;
    for (std::size_t index = 0; index < objects.size(); ++index) {
        const NamedObject& object = objects[index];
        if (object.isWall) continue;
        if (!object.name.empty()) {
            // try_emplace leaves an earlier entry alone, so a clash points to the first holder of
            // the name.
            const auto [name, isNew] = names.try_emplace(object.name, index);
            if (!isNew && !object.sharesName) {
                return NameClash{index, name->second, fmt::format("the name \"{}\"", object.name),
                                 "give it a name of its own"};
            }
        }
        // Kept apart from the names, so a positionName may equal some object's name.
        if (!object.positionName) continue;
        const auto [position, isNewPosition] = positions.try_emplace(*object.positionName, index);
        if (!isNewPosition) {
            return NameClash{index, position->second, fmt::format("the positionName \"{}\"", *object.positionName),
                             "give it one of its own, and its exits that one"};
        }
    }
    return {};
}

} // namespace dz::kinds
