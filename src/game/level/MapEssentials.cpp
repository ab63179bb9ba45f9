#include "game/level/MapEssentials.h"

#include "app/App.h"
#include "game/Level.h"
#include "game/level/MapPlacement.h"
#include "game/sprite/util/CameraLimits.h"
#include "ostrel/MapRecord.h"
#include "ostrel/Ostrel.h"
#include "platform/core/Failure.h"

#include <fmt/core.h>

#include <cmath>
#include <map>

namespace dz {
namespace {

// The baker gives a level a death line this many rows below its map.
constexpr int kDeathLineRows = 2;

// The subType of a sprite; nothing for another object.
std::string kindOf(const ObjectRecord& object) {
    return object.type == "sprite" ? object.properties.text("subType", "") : "";
}

// Kinds that stand for the map as a whole, at no place of their own.
bool hasNoPlace(std::string_view kind) {
    return kind == "camera" || kind == "levelSettings" || kind == "flashLightsOnOff";
}

// "the hero "player" at (180, 456)", as the editor shows it.
std::string described(const ObjectRecord& object) {
    const std::string subType = object.properties.text("subType", "object");
    const std::string what = subType == "player" ? "hero" : subType;
    return fmt::format("the {}{} at ({}, {})", what, object.name.empty() ? "" : fmt::format(" \"{}\"", object.name),
                       object.x, object.y);
}

bool isWall(const ObjectRecord& object) {
    return object.type == "sprite" && !object.properties.has("subType");
}

// The hero's body, a tile wide and two high, centred where he starts.
Rect bodyAt(const ObjectRecord& start) {
    const Vec2 centre = start.centre();
    return {centre.x - 12, centre.y - 24, 24, 48};
}

// The level lifts a hero whose feet start in the ground onto it, backing him out along his first step: the opening
// sends him off forwards, and he goes back this many pixels for each pixel that he rises (between 3.64 and 3.69, as
// played). Where a wall stands in that way back, he is pushed into it and falls through the ground.
constexpr double kBackPerPixelUp = 3.65;

// The boxes share more than an edge.
bool overlaps(const Rect& body, const ObjectRecord& wall) {
    return body.x < wall.x + wall.width && wall.x < body.right() && body.y < wall.y + wall.height &&
           wall.y < body.bottom();
}

// Some of the box lies within the rectangle, or on its edge.
bool meets(const ObjectRecord& object, const Rect& area) {
    return object.x <= area.right() && object.x + object.width >= area.x && object.y <= area.bottom() &&
           object.y + object.height >= area.y;
}

// One edge of what the camera may show, as its property gives it.
struct Limit {
    std::string property;
    std::string written;
    double at = 0;         // in pixels of the map
    std::string mapsOwn;   // the value that puts it on the map's edge
    bool isAcross = true;  // an x, or else a y
    bool isLowSide = true; // left or top
};

class Essentials {
public:
    Essentials(const Level& level, const MapOutline& map, const std::vector<ObjectRecord>& objects)
        : level_(level), map_(map), objects_(objects), file_(map.file), area_(map.area), columns_(map.columns),
          rows_(map.rows) {
        // Each object's kind, read once for the several rounds of the check.
        kinds_.reserve(objects.size());
        for (const ObjectRecord& object : objects)
            kinds_.push_back(kindOf(object));
    }

    void check() {
        const std::string player = layerName(map_.playerLayer);
        const std::string extra = layerName(map_.extraLayer);
        const ObjectRecord& hero =
            theOnly("player", fmt::format("on the layer \"{}\" the name \"player\" and the subType player", player));
        const ObjectRecord& camera =
            theOnly("camera", fmt::format("on the layer \"{}\" the subType camera, the cameraType followPlayer and "
                                          "the constraintBottom {}",
                                          extra, rows_ + 1));
        const ObjectRecord& settings =
            theOnly("levelSettings", fmt::format("on the layer \"{}\" the subType levelSettings, the startScript "
                                                 "LevelStartAnimation and the deathLine {}",
                                                 extra, deathLineBelowMap()));
        checkHero(hero);
        checkCamera(camera);
        checkSettings(settings);
        checkGears();
        limits_ = limitsOf(camera);
        // A train's camera looks below the map, at the backdrop's rail.
        const bool looksBelow = settings.properties.text("background", "") == "train";
        for (const Limit& limit : limits_) {
            if (limit.isAcross || limit.isLowSide || !looksBelow) checkLimit(camera, limit);
        }
        checkCameraChanges(camera);
        const std::optional<double> deathLine = settings.properties.number("deathLine");
        for (const ObjectRecord& object : objects_) {
            if (isOf(object, "player") || isOf(object, "startPosition")) checkStart(object, settings, deathLine);
        }
        // Below it the map's last rows could only be fallen through.
        if (deathLine && *deathLine < area_.bottom()) {
            refuse(settings, fmt::format("has the deathLine {}, inside the map of {} by {}, above its lowest rows; "
                                         "give it the deathLine {}, below the map",
                                         *deathLine, area_.width, area_.height, deathLineBelowMap()));
        }
        for (const ObjectRecord& object : objects_) {
            if (!hasNoPlace(kindAt(object))) checkPlace(object, camera);
        }
    }

private:
    // Of an object of the map.
    const std::string& kindAt(const ObjectRecord& object) const {
        return kinds_[static_cast<std::size_t>(&object - objects_.data())];
    }
    bool isOf(const ObjectRecord& object, std::string_view subType) const { return kindAt(object) == subType; }

    [[noreturn]] void refuse(const ObjectRecord& object, std::string_view problem) const {
        throw Failure(fmt::format("{}: {} {}", file_, described(object), problem));
    }

    const ObjectRecord& theOnly(std::string_view subType, std::string_view remedy) const {
        const ObjectRecord* first = nullptr;
        for (const ObjectRecord& object : objects_) {
            if (!isOf(object, subType)) continue;
            if (first == nullptr) {
                first = &object;
                continue;
            }
            refuse(object, fmt::format("is a second {}, beside {}; a map has one, so delete one of the two",
                                       subType == "player" ? "hero" : subType, described(*first)));
        }
        if (first == nullptr) {
            throw Failure(fmt::format("{}: the map has no {}; give an object of the type \"sprite\" {}", file_,
                                      subType == "player" ? "hero" : subType, remedy));
        }
        return *first;
    }

    void checkHero(const ObjectRecord& hero) const {
        if (hero.name != "player") refuse(hero, "has another name; the hero keeps the name \"player\"");
        const int wanted = map_.playerLayer;
        if (hero.layer != wanted) {
            refuse(hero, fmt::format("is on the layer \"{}\"; move him to \"{}\", the layer of the hero",
                                     layerName(hero.layer), layerName(wanted)));
        }
    }

    void checkCamera(const ObjectRecord& camera) const {
        const Properties& properties = camera.properties;
        if (!properties.has("constraintBottom")) {
            refuse(camera, fmt::format("has no constraintBottom, so the view would go on below the map; give it "
                                       "the constraintBottom {}, the map's bottom edge",
                                       rows_ + 1));
        }
        const auto limits = cameraLimitsOf(properties, level_.app.edges());
        if (!limits || !limits->bottom) {
            refuse(camera, fmt::format("has the constraintBottom \"{}\", which is no row; write a row counted from "
                                       "1, such as {}, the map's bottom edge, or yPos_ and a y, such as yPos_{}",
                                       properties.text("constraintBottom", ""), rows_ + 1, area_.bottom()));
        }
        if (properties.find("constraintTop") != nullptr && !limits->top) {
            refuse(camera, fmt::format("has the constraintTop \"{}\", which is no row; write a row counted from 1, "
                                       "such as 1, the map's top edge, yPos_ and a y, such as yPos_0, or dynamic",
                                       properties.text("constraintTop", "")));
        }
    }

    void checkSettings(const ObjectRecord& settings) const {
        const bool hasDeathRectangle = std::any_of(objects_.begin(), objects_.end(), [&](const ObjectRecord& object) {
            return isOf(object, "deathRectangle");
        });
        if (!settings.properties.has("deathLine") && !hasDeathRectangle) {
            refuse(settings, fmt::format("has no deathLine, and the map no deathRectangle, so a fall would never "
                                         "end; give it the deathLine {}, below the map",
                                         deathLineBelowMap()));
        }
    }

    void checkGears() const {
        std::map<std::string, const ObjectRecord*> byId;
        for (const ObjectRecord& gear : objects_) {
            if (!isOf(gear, "gear")) continue;
            const auto [earlier, isNew] = byId.try_emplace(gear.properties.text("id", ""), &gear);
            if (isNew) continue;
            refuse(gear, fmt::format("has the id {}, as has {}; give each gear of the level an id of its own, "
                                     "from 1 to {}",
                                     earlier->first, described(*earlier->second), level_.haul.gearStatus.size()));
        }
    }

    // The hero, and every place where he may arrive from another map of the level.
    void checkStart(const ObjectRecord& start, const ObjectRecord& settings, std::optional<double> deathLine) const {
        // Below the map no death line helps: the start itself is out of place.
        if (deathLine && start.centre().y >= *deathLine && start.centre().y >= area_.bottom()) {
            refuse(start, fmt::format("starts at y {}, at or below the deathLine {} of {} and below the map of {} by "
                                      "{}; move the start up into the map, above y {}",
                                      start.centre().y, *deathLine, described(settings), area_.width, area_.height,
                                      area_.bottom()));
        }
        if (deathLine && start.centre().y >= *deathLine) {
            refuse(start, fmt::format("starts at y {}, at or below the deathLine {} of {}, and would die at once; "
                                      "give the levelSettings the deathLine {}, below the map of {} by {}, or move the "
                                      "start up",
                                      start.centre().y, *deathLine, described(settings), deathLineBelowMap(),
                                      area_.width, area_.height));
        }
        checkRoom(start);
        for (const Limit& limit : limits_) {
            const double centre = limit.isAcross ? start.centre().x : start.centre().y;
            if (limit.isLowSide ? centre >= limit.at : centre <= limit.at) continue;
            refuse(start,
                   fmt::format("starts beyond the camera's {} {} ({} {}), where the view cannot follow; "
                               "{}move the start",
                               limit.property, limit.written, limit.isAcross ? "x" : "y", limit.at, widening(limit)));
        }
    }

    // Only his feet may start in the ground, all at one depth, with room behind him to be lifted out.
    void checkRoom(const ObjectRecord& start) const {
        const Rect body = bodyAt(start);
        std::optional<double> depth;
        for (const ObjectRecord& wall : objects_) {
            if (!isWall(wall) || !overlaps(body, wall)) continue;
            const double feet = body.bottom() - wall.y;
            if (wall.y > body.y && (!depth || feet == *depth)) {
                depth = feet;
                continue;
            }
            refuse(start, fmt::format("stands in the wall \"{}\" at ({}, {}), {} by {}; move the start out of the "
                                      "ground, onto it",
                                      wall.name, wall.x, wall.y, wall.width, wall.height));
        }
        if (!depth) return;
        const bool facesLeft = level_.runsLeft() || start.properties.text("direction") == "left";
        const double back = kBackPerPixelUp * *depth;
        const Rect way{body.x - (facesLeft ? 0 : back), body.y - *depth, body.width + back, body.height};
        for (const ObjectRecord& wall : objects_) {
            if (!isWall(wall) || !overlaps(way, wall)) continue;
            refuse(start,
                   fmt::format("stands with his feet {} below the top of the ground, and the level, lifting him "
                               "out, would back him {:.0f} to the {}, into the wall \"{}\" at ({}, {}), {} by {}; "
                               "move the start up by {}, onto the ground",
                               *depth, back, facesLeft ? "right" : "left", wall.name, wall.x, wall.y, wall.width,
                               wall.height, *depth));
        }
    }

    // Whatever lies beyond the map, or where the camera never looks, was moved there by a slip, such as a resize of
    // the map with an offset. The walls that fence a map stand just beyond its sides, so a tile's margin is allowed.
    void checkPlace(const ObjectRecord& object, const ObjectRecord& camera) const {
        const double tile = area_.width / columns_;
        const Rect margined{area_.x - tile, area_.y - tile, area_.width + 2 * tile, area_.height + 2 * tile};
        if (!meets(object, margined)) {
            refuse(object,
                   fmt::format("lies outside the map of {} by {}; move it into the map", area_.width, area_.height));
        }
        for (const Limit& limit : limits_) {
            const double low = limit.isAcross ? object.x : object.y;
            const double high = low + (limit.isAcross ? object.width : object.height);
            if (limit.isLowSide ? high >= limit.at : low <= limit.at) continue;
            refuse(object, fmt::format("lies beyond the {} {} ({} {}) of {}, out of sight; {}move it into sight",
                                       limit.property, limit.written, limit.isAcross ? "x" : "y", limit.at,
                                       described(camera), widening(limit)));
        }
    }

    // The limits that a map's camera keeps to. A top that follows the screen's height is left out, as it differs from
    // one device to the next.
    std::vector<Limit> limitsOf(const ObjectRecord& camera) const {
        const Properties& properties = camera.properties;
        const auto sides = cameraLimitsOf(properties, level_.app.edges()).value_or(ostrel::Sides{});
        std::vector<Limit> limits;
        const auto add = [&](std::string property, std::optional<double> at, std::string mapsOwn, bool isAcross,
                             bool isLowSide) {
            if (!at) return;
            limits.push_back({.property = property,
                              .written = properties.text(property, ""),
                              .at = *at,
                              .mapsOwn = std::move(mapsOwn),
                              .isAcross = isAcross,
                              .isLowSide = isLowSide});
        };
        add(properties.has("constraintLeftPos") ? "constraintLeftPos" : "constraintLeft", sides.left,
            properties.has("constraintLeftPos") ? fmt::format("{}", area_.x) : "1", true, true);
        add("constraintRight", sides.right, std::to_string(columns_ + 1), true, false);
        if (properties.text("constraintTop", "").find("dynamic") == std::string::npos)
            add("constraintTop", sides.top, "1", false, true);
        add("constraintBottom", sides.bottom, std::to_string(rows_ + 1), false, false);
        return limits;
    }

    // A map made smaller, as a resize does, leaves the camera free to show beyond its fences what no tile covers.
    void checkLimit(const ObjectRecord& camera, const Limit& limit) const {
        const double edge =
            limit.isAcross ? (limit.isLowSide ? area_.x : area_.right()) : (limit.isLowSide ? area_.y : area_.bottom());
        if (limit.isLowSide ? limit.at >= edge : limit.at <= edge) return;
        refuse(camera, fmt::format("has the {} {} ({} {}), beyond the map of {} by {}, where the view would show "
                                   "what no tile covers; give it the {} {}, the map's edge",
                                   limit.property, limit.written, limit.isAcross ? "x" : "y", limit.at, area_.width,
                                   area_.height, limit.property, limit.mapsOwn));
    }

    // A cameraChange gives the rows on whose bottom edge the view comes to rest, counted from 0, and the view keeps to
    // the map, or to the camera's lower limit where that lies below the map.
    void checkCameraChanges(const ObjectRecord& camera) const {
        const std::optional<ostrel::Sides> sides = cameraLimitsOf(camera.properties, level_.app.edges());
        const double cell = area_.height / rows_;
        const double lowest =
            sides && sides->bottom ? std::max(*sides->bottom, area_.bottom()) : static_cast<double>(area_.bottom());
        const long last = std::lround((lowest - area_.y) / cell) - 1;
        for (const ObjectRecord& object : objects_) {
            if (!isOf(object, "cameraChange")) continue;
            for (const char* name : {"bottom", "minBottom", "maxBottom", "left", "minLeft", "right"}) {
                const std::optional<double> row = object.properties.number(name);
                if (!row) continue;
                const double bottom = area_.y + (*row + 1) * cell;
                if (bottom > area_.y && bottom <= lowest + 0.5) continue;
                refuse(object,
                       fmt::format("has the {} {}, which rests the view's bottom at y {}, {} the map of {} by {}, "
                                   "where the view would show what no tile covers; give it a row from 0 to {}",
                                   name, object.properties.text(name, ""), bottom, bottom > area_.y ? "below" : "above",
                                   area_.width, area_.height, last));
            }
        }
    }

    // A limit short of the map's edge may be one that a resize of the map left behind.
    static std::string widening(const Limit& limit) {
        if (limit.written == limit.mapsOwn) return "";
        return fmt::format("give the camera the {} {}, the map's edge, or ", limit.property, limit.mapsOwn);
    }

    int deathLineBelowMap() const {
        return static_cast<int>(std::lround(area_.bottom() + kDeathLineRows * area_.height / rows_));
    }

    std::string layerName(int number) const {
        const std::vector<std::string>& names = map_.layerNames;
        return number >= 1 && number <= static_cast<int>(names.size()) ? names[number - 1] : std::to_string(number);
    }

    const Level& level_;
    const MapOutline& map_;
    const std::vector<ObjectRecord>& objects_;
    std::vector<std::string> kinds_;
    const std::string& file_;
    Rect area_;
    int columns_ = 1;
    int rows_ = 1;
    std::vector<Limit> limits_;
};

} // namespace

void refuseWithoutEssentials(const Level& level, const std::vector<ObjectRecord>& objects) {
    const ostrel::MapRecord& map = *level.ostrel.getMap();
    MapOutline outline{.file = level.mapFileName(),
                       .area = map.area(map.extent()),
                       .columns = map.width,
                       .rows = map.height,
                       .playerLayer = level.layerOf(MapLayer::Player),
                       .extraLayer = level.layerOf(MapLayer::Extra)};
    for (const ostrel::LayerRecord* layer : level.ostrel.getLayers())
        outline.layerNames.push_back(layer->name);
    refuseWithoutEssentials(level, outline, objects);
    refuseMisplaced(level, objects);
}

void refuseWithoutEssentials(const Level& level, const MapOutline& map, const std::vector<ObjectRecord>& objects) {
    Essentials(level, map, objects).check();
}

} // namespace dz
