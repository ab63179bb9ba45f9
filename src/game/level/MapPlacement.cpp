/*
 * Checks where the objects of a map stand, and that the gears of a level's maps bear the ids from
 * 1 to its count once each; the first fault is thrown as a Failure. refuseMisplaced builds a
 * PlacementCheck for one call: its constructor sorts out the walls and gives the shared placement
 * rules their probes of points, and its check goes from the map's height through names and places
 * to the traces of a resize. The overload for a Level only describes the loaded map as a
 * PlacedMap. Positions are in pixels of the map, with y growing downwards.
 */
#include "game/level/MapPlacement.h"

#include "app/App.h"
#include "app/ScreenEdges.h"
#include "game/Level.h"
#include "game/Track.h"
#include "game/sprite/util/CameraLimits.h"
#include "kinds/Placement.h"
#include "ostrel/MapRecord.h"
#include "ostrel/Ostrel.h"
#include "platform/core/Failure.h"

#include <fmt/core.h>

#include <cmath>
#include <set>

namespace dz {
namespace {

using ostrel::ObjectRecord;

// Empty for a sprite without a subType as well as for an object that is no sprite; isWall tells
// the two apart.
std::string kindOf(const ObjectRecord& object) {
    return object.type == "sprite" ? object.properties.text("subType", "") : "";
}

bool isWall(const ObjectRecord& object) {
    return object.type == "sprite" && !object.properties.has("subType");
}

Rect boxOf(const ObjectRecord& object) {
    return {object.x, object.y, object.width, object.height};
}

// A box holds the points of its cells: its left and top edges, and not its right and bottom ones.
bool holds(const ObjectRecord& box, Vec2 point) {
    // A box at x 48 of width 24 holds x from 48 to just below 72, so a neighbour starting at 72
    // does not share that edge with it. A box without width or height holds no point.
    return point.x >= box.x && point.x < box.x + box.width && point.y >= box.y && point.y < box.y + box.height;
}

// "the gear "gear-1" at (120, 48)", as the editor shows it.
std::string described(const ObjectRecord& object) {
    const std::string kind = isWall(object) ? "wall" : kindOf(object);
    return fmt::format("the {}{} at ({}, {})", kind == "player" ? "hero" : kind,
                       object.name.empty() ? "" : fmt::format(" \"{}\"", object.name), object.x, object.y);
}

// Keeps references to the map and the objects, pointers into the vector of objects, and closures
// over `this`. So it must not outlive its arguments or be copied or moved, and the vector must not
// change while it lives.
class PlacementCheck {
public:
    PlacementCheck(const PlacedMap& map, const std::vector<ObjectRecord>& objects) : map_(map), objects_(objects) {
        // Each object's kind, read once for the several rounds of the check.
        kinds_.reserve(objects.size());
        for (const ObjectRecord& object : objects) {
            // One entry for each object, in the same order, walls and other objects without a kind
            // included; kindAt finds a kind by that position.
            kinds_.push_back(kindOf(object));
            if (isWall(object)) walls_.push_back(&object);
            if (kinds_.back() == "breakableWall") breakables_.push_back(&object);
        }
        // The two probes are not opposites: a point inside a breakable wall is neither in a wall
        // nor open.
        ground_.isWall = [this](Vec2 point) { return isInWall(point); };
        ground_.isOpen = [this](Vec2 point) {
            return !isInWall(point) && std::none_of(breakables_.begin(), breakables_.end(),
                                                    [&](const ObjectRecord* box) { return holds(*box, point); });
        };
    }

    void check() const {
        if (!map_.isSketch) {
            if (const auto fault = kinds::heightFault(map_.rows)) {
                throw Failure(fmt::format("{}: the map is {} by {} pixels, of {} rows: {}, in Map > Resize Map...",
                                          map_.file, map_.area.width, map_.area.height, map_.rows, *fault));
            }
        }
        checkNames();
        // Gathered ahead of the main loop, as a finish line may stand before its tube in the list.
        std::vector<Rect> tubes;
        for (const ObjectRecord& object : objects_) {
            if (kindAt(object) == "tube") tubes.push_back(boxOf(object));
        }
        const kinds::Declarations& declarations = kinds::shippedDeclarations();
        for (const ObjectRecord& object : objects_) {
            const std::string& kind = kindAt(object);
            if (kind.empty()) continue;
            if (kind == "finishLine") {
                // Only the text "-1" turns the direction round; a missing directionX or another
                // value counts as 1.
                const int direction = object.properties.text("directionX", "") == "-1" ? -1 : 1;
                refuseFor(object, kinds::finishLineFault(boxOf(object), direction, tubes, ground_));
            }
            // A start's body is held to the walls with the essentials of the map, which lift feet out of the ground.
            if (kind == "gear") refuseFor(object, kinds::wallFault(boxOf(object), ground_));
            const kinds::Kind* declared = declarations.kind(kind);
            // An empty std::function tests false, so a map whose tiles are not read skips the
            // track rule instead of throwing at the call.
            if (declared != nullptr && kinds::ridesTrack(*declared) && map_.hasTrack) {
                // The layer of tiles whose track a mover follows, where its kind lets it choose one.
                const int layer = declared->properties.contains("tileLayer")
                                      ? static_cast<int>(object.properties.number("tileLayer").value_or(1))
                                      : 1;
                // A copy, as the layer is this object's own and ground_ serves the others too. The
                // lambda refers to the local layer, so it must not be kept beyond this block.
                kinds::Ground tracks = ground_;
                tracks.hasTrack = [&](Vec2 point) { return map_.hasTrack(point, layer); };
                refuseFor(object, kinds::trackFault(boxOf(object), tracks));
            }
        }
        checkResize();
    }

private:
    // Of an object of the map.
    const std::string& kindAt(const ObjectRecord& object) const {
        // Works out the index from the address: the third object lies two places past data() and
        // gives 2. It therefore needs a reference to an element of objects_ itself; a copy of an
        // object would index outside the list.
        return kinds_[static_cast<std::size_t>(&object - objects_.data())];
    }

    bool isInWall(Vec2 point) const {
        return std::any_of(walls_.begin(), walls_.end(), [&](const ObjectRecord* wall) { return holds(*wall, point); });
    }

    void refuseFor(const ObjectRecord& object, const std::optional<std::string>& fault) const {
        if (fault) throw Failure(fmt::format("{}: {}: {}", map_.file, described(object), *fault));
    }

    void checkNames() const {
        std::vector<kinds::NamedObject> named;
        const kinds::Declarations& declarations = kinds::shippedDeclarations();
        for (const ObjectRecord& object : objects_) {
            const std::string& kind = kindAt(object);
            const kinds::Kind* declared = declarations.kind(kind);
            // Every object gets an entry, even one without a kind, so that the indices in a clash
            // fit objects_ directly. Leaving some out would make the message name the wrong
            // objects.
            named.push_back({.isWall = isWall(object),
                             .sharesName = declared != nullptr && kinds::sharesName(*declared),
                             .name = object.name,
                             .positionName = kind == "startPosition" ? object.properties.text("positionName", "")
                                                                     : std::optional<std::string>()});
        }
        const auto clash = kinds::nameClash(named);
        if (!clash) return;
        throw Failure(fmt::format("{}: {}: {} is taken by {}; {}", map_.file, described(objects_[clash->object]),
                                  clash->taken, described(objects_[clash->earlier]), clash->remedy));
    }

    // The editor's Map > Resize Map with an offset moves the tiles and the objects, and leaves the places written in
    // properties where they were: the death line, which the baker lays two rows below the map, comes nearer to its
    // bottom, and the ground that reached the camera's right limit runs on beyond it.
    void checkResize() const {
        // Pixels to a row: a map 480 high with 20 rows gives 24.
        const double tile = map_.area.height / map_.rows;
        const ObjectRecord* settings = nullptr;
        const ObjectRecord* camera = nullptr;
        for (const ObjectRecord& object : objects_) {
            // Of several levelSettings the last one counts, of several cameras the first.
            if (kindAt(object) == "levelSettings") settings = &object;
            if (kindAt(object) == "camera" && camera == nullptr) camera = &object;
        }
        const std::optional<ostrel::Sides> limits =
            camera != nullptr ? cameraLimitsOf(camera->properties, ScreenEdges{}) : std::nullopt;
        const std::optional<double> deathLine =
            settings != nullptr ? settings->properties.number("deathLine") : std::nullopt;
        // With two rows of 24 pixels, a map from 0 to 480 needs its death line at 528 or lower.
        // Grown by four rows at the top, it ends at 576 and needs 624, so a deathLine still at 528
        // is refused. One further down passes.
        const double lowest = map_.area.bottom() + kinds::kDeathLineRows * tile;
        if (deathLine && *deathLine < lowest) {
            // Stays empty unless the camera's limit lies within a pixel of the old bottom edge,
            // worked back from the death line: 528 less two rows is 480. The edge is written as
            // the row after the last, so 25 for a map of 24 rows.
            std::string camerasToo;
            // A camera whose lower limit kept to the map's old bottom edge.
            if (limits && limits->bottom && std::abs(*limits->bottom - (*deathLine - kinds::kDeathLineRows * tile)) < 1)
                camerasToo = fmt::format(", the camera the constraintBottom {}, the map's bottom edge,", map_.rows + 1);
            throw Failure(fmt::format("{}: {}: it has the deathLine {}, less than {} rows below the map of {} by {}, "
                                      "where a fall ends in sight, as a resize of the map with an offset leaves it; "
                                      "give it the deathLine {}{} and move by the offset the other places that "
                                      "properties give, such as a cameraChange's rows",
                                      map_.file, described(*settings), *deathLine, kinds::kDeathLineRows,
                                      map_.area.width, map_.area.height, lowest, camerasToo));
        }
        if (!limits || !limits->right) return;
        // Ground that runs on inside the map, past where the view may go.
        const double right = *limits->right;
        for (const ObjectRecord* wall : walls_) {
            const double end = wall->x + wall->width;
            // Only a wall that crosses the limit and ends within the map is refused. With the
            // limit at 960 and the map's edge at 1200, one from 900 to 1200 is; one from 960 on,
            // or one running out to 1224, is not.
            if (wall->x >= right || end <= right || end > map_.area.right()) continue;
            throw Failure(fmt::format("{}: {}, {} by {}, reaches past the camera's constraintRight {} (x {}) to x {}, "
                                      "where the view never follows, as a resize of the map with an offset leaves "
                                      "it; give the camera the constraintRight {}, the map's edge",
                                      map_.file, described(*wall), wall->width, wall->height,
                                      camera->properties.text("constraintRight", ""), right, end, map_.columns + 1));
        }
    }

    const PlacedMap& map_;
    const std::vector<ObjectRecord>& objects_;
    std::vector<std::string> kinds_;
    std::vector<const ObjectRecord*> walls_;
    std::vector<const ObjectRecord*> breakables_;
    kinds::Ground ground_;
};

} // namespace

void refuseMisplaced(const PlacedMap& map, const std::vector<ObjectRecord>& objects) {
    PlacementCheck(map, objects).check();
}

void refuseMisplaced(const Level& level, const std::vector<ObjectRecord>& objects) {
    // The level must have its map loaded by now, as the pointer is followed without a test.
    const ostrel::MapRecord& map = *level.ostrel.getMap();
    const ostrel::Ostrel& tiles = level.ostrel;
    refuseMisplaced({.file = level.mapFileName(),
                     .area = map.area(map.extent()),
                     .columns = map.width,
                     .rows = map.height,
                     .hasTrack = [&tiles](Vec2 point, int layer) { return trackAt(tiles, point, layer).has_value(); },
                     .isSketch = level.app.isSketch},
                    objects);
}

void refuseGearGaps(const std::string& mainFile, int gears, const std::vector<ObjectRecord>& objects,
                    const std::map<std::string, std::vector<ObjectRecord>>& otherMaps) {
    // Each gear, with the map that holds it, by its id.
    std::map<int, std::pair<const std::string*, const ObjectRecord*>> byId;
    // Stores the addresses of the file name and the gear, so both must be the caller's own, not
    // temporaries. The main map is taken first and the others in the order of their file names,
    // which decides which of two clashing gears is called the earlier.
    const auto take = [&](const std::string& file, const std::vector<ObjectRecord>& mapObjects) {
        for (const ObjectRecord& gear : mapObjects) {
            if (kindOf(gear) != "gear") continue;
            // A gear without a numeric id reads as 0 and is refused by the range. In a level of 0
            // gears any gear is refused.
            const int id = static_cast<int>(gear.properties.number("id").value_or(0));
            if (id < 1 || id > gears) {
                throw Failure(fmt::format("{}: {}: it has the id {}, and the level has {} gears, with the ids 1 to {}; "
                                          "give it one of those that no other gear has",
                                          file, described(gear), gear.properties.text("id", ""), gears, gears));
            }
            // try_emplace leaves an entry that is already there alone, so on a clash `earlier`
            // still holds the first gear, which the message cites.
            const auto [earlier, isNew] = byId.try_emplace(id, &file, &gear);
            if (!isNew) {
                throw Failure(fmt::format("{}: {}: it has the id {}, as has {} in {}; give each gear of the level an "
                                          "id of its own, from 1 to {}",
                                          file, described(gear), id, described(*earlier->second.second),
                                          *earlier->second.first, gears));
            }
        }
    };
    take(mainFile, objects);
    for (const auto& [file, mapObjects] : otherMaps)
        take(file, mapObjects);
    // The ids taken are in range and differ by now, so only gaps are left to find: with 3 gears
    // and the ids 1 and 3 held, it stops at 2.
    for (int id = 1; id <= gears; ++id) {
        if (byId.contains(id)) continue;
        throw Failure(fmt::format("{}: the level has {} gears, and none of its maps holds a gear of the id {}; give "
                                  "a gear the id {}, as one of the type \"sprite\" with the subType gear on the layer "
                                  "\"items\"",
                                  mainFile, gears, id, id));
    }
}

} // namespace dz
