#pragma once

#include "ostrel/MapRecord.h"

#include <numbers>

// Between level units and the slanted picture of an isometric map: an eighth of a turn about the map's centre, then
// flattened by the map's `isoRatio`.
namespace dz::ostrel::iso {

inline constexpr double kScale = std::numbers::sqrt2 / 2;

inline Vec2 centreOf(const MapRecord& map) {
    return {(map.width - map.locOffsetX) * 0.5 * map.tilewidth, (map.height - map.locOffsetY) * 0.5 * map.tileheight};
}

inline Vec2 vector(const MapRecord& map, Vec2 step) {
    return {(step.x - step.y) * kScale, (step.x + step.y) * kScale / map.isoRatio};
}

inline Vec2 transform(const MapRecord& map, Vec2 point) {
    return centreOf(map) + vector(map, point - centreOf(map));
}

inline Vec2 untransform(const MapRecord& map, Vec2 point) {
    const double dx = point.x - centreOf(map).x;
    const double dy = (point.y - centreOf(map).y) * map.isoRatio;
    return centreOf(map) + Vec2{(dx + dy) * kScale, (dy - dx) * kScale};
}

} // namespace dz::ostrel::iso
