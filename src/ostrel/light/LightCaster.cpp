/*
 * Works out which cells a light reaches and how strongly, and writes the results into the light
 * field. A cast first settles the light's home cell and its record in the field, then sends out
 * rays, either the light's own or an even fan. A ray steps from grid line to grid line and loses
 * strength with distance and at opaque tiles. The light's record gathers the cells written to, so
 * that the field can later take its values out again. A separate pass then corrects walls, and it
 * needs the values and the cell list of a finished fan.
 */
#include "ostrel/light/LightCaster.h"

#include "ostrel/map/PropertyValues.h"
#include "ostrel/view/MapView.h"

#include <cmath>

namespace dz::ostrel {
namespace {

// Just short of the true factor, so that a ray at a multiple of 90 degrees still lies in a quadrant.
constexpr double kRadiansPerDegree = 0.01745329251994;
// At exactly 0 degrees the sine is 0 and castRay turns the ray away, so a single ray gets this
// tiny slant instead.
constexpr double kInPlaceOfZeroDegrees = 0.00001;
constexpr double kRoughPi = 3.14;
// A cast costs the square of the range.
constexpr double kLongestRange = 256;
// How far, in falloffs, a wall may differ from its open neighbour before it is smoothed.
constexpr double kSmoothingTolerance = 1.5;

double rangeOf(const LightRecord& light) {
    return std::min(light.maxRange.value_or(*std::max_element(light.range.begin(), light.range.end())), kLongestRange);
}

double sumOf(const Rgb& light) {
    return light[0] + light[1] + light[2];
}

// The result may fall below zero. It is not clamped here, because castRay ends a ray on that sign.
Rgb fallen(Rgb light, const Rgb& loss, double times) {
    for (std::size_t channel = 0; channel < light.size(); ++channel)
        light[channel] -= loss[channel] * times;
    return light;
}

// The places where a ray crosses one family of grid lines: those between rows, or those between columns.
struct Crossings {
    int index = 0; // of the row or column entered
    int indexStep = 0;
    double along = 0; // the other coordinate there, in level units
    double alongStep = 0;
    double distance = 0; // in cells
    double distanceStep = 0;
    bool hasLeftMap = false;

    void advance() {
        index += indexStep;
        along += alongStep;
        distance += distanceStep;
    }
};

// The start and heading of a ray on one axis. Cells count from 1, so cell 2 of 32-unit tiles spans
// 32 to 64.
struct RayAxis {
    double position = 0;
    double direction = 0; // the cosine or sine
    int cell = 0;
    double tileSize = 0;

    bool isForward() const { return direction > 0; }
    // With 32-unit tiles and a start at 40 in cell 2, the next line is 64 - 40 = 24 units away
    // going forward and 40 - 32 = 8 going back.
    double gapToLine() const { return isForward() ? cell * tileSize - position : position - (cell - 1) * tileSize; }
};

// Going forward, a line belongs to the cell before it, so the next cell is reached one unit past the line.
Crossings crossingsOf(const RayAxis& across, const RayAxis& other, bool shiftsAlong) {
    // With 32-unit square tiles, a start at 40 in cell 2 and a direction of 0.5, the first
    // crossing is (24 + 1) / 0.5 / 32 = 1.5625 cells away, and the later ones follow every 1 / 0.5
    // = 2 cells. The direction across the lines must not be zero, since everything here is divided
    // by it.
    const double pastLine = across.isForward() ? 1 : 0;
    const double gap = across.gapToLine();
    const double slope = other.direction / std::abs(across.direction);
    const int step = across.isForward() ? 1 : -1;
    return {.index = across.cell + step,
            .indexStep = step,
            .along = other.position + slope * (gap + (shiftsAlong ? pastLine : 0)),
            .alongStep = slope * across.tileSize,
            .distance = (gap + pastLine) / std::abs(across.direction) / other.tileSize,
            .distanceStep = 1 / std::abs(across.direction)};
}

} // namespace

std::optional<LightRecord> lightFrom(const Properties& properties, const char* layerFalloff, const char* levelFalloff) {
    const std::optional<Rgb> source = rgbValue(properties, "lightSource");
    if (!source) return {};
    LightRecord light{.source = *source,
                      .range = rgbValue(properties, "lightRange").value_or(Rgb{}),
                      .falloff = rgbValue(properties, "lightFalloff").value_or(Rgb{}),
                      .rays = numberList(properties, "lightRays"),
                      .layer = properties.integer("lightLayer"),
                      .layerFalloff = rgbValue(properties, layerFalloff),
                      .levelFalloff = rgbValue(properties, levelFalloff)};
    // Numbers after the second are ignored, and a shorter list leaves the record's default arc in
    // place.
    if (const auto arc = numberList(properties, "lightArc"); arc && arc->size() >= 2)
        light.arc = {(*arc)[0], (*arc)[1]};
    return light;
}

void LightCaster::lightAllTiles() {
    for (int layer = 1; layer <= view_.layerCount(); ++layer)
        std::as_const(view_.map.layer(layer).world).forEachStored([&](Cell cell, Gid) { lightTile(layer, cell); });
}

void LightCaster::lightTile(int layer, Cell cell) {
    const MapRecord& map = view_.map;
    const std::shared_ptr<Properties> properties = map.propertiesOf(map.layer(layer).world.get(cell));
    std::optional<LightRecord> described;
    if (properties) described = lightFrom(*properties, "layerFalloff", "levelFalloff");
    if (!described) return;

    const auto light = std::make_shared<LightRecord>(std::move(*described));
    // An absolute layer wins over a relative one. A tile on layer 2 with a lightLayerRelative of 5
    // asks for layer 7, which a map of four layers turns into 4. The clamp comes before the cast
    // to int, so a huge number cannot overflow it.
    const double wanted = light->layer ? *light->layer : layer + properties->number("lightLayerRelative", 0);
    light->layer = static_cast<int>(std::clamp<double>(wanted, 1, map.layerCount()));
    light->level = map.layer(*light->layer).level;
    light->loc = cell;
    // Entered before the cast, so that begin finds the id and does not enter a second copy.
    field_.add(light);
    cast(*light);
    // The values stay in the field, but the list of cells is given up along with its memory. From
    // here on clearArea finds nothing to take out for this light.
    light->area = std::vector<Cell>();
}

void LightCaster::cast(LightRecord& light) {
    const int layer = light.layer.value_or(view_.referenceLayer);
    if (!light.rays) return processLight(layer, light);
    for (const double angle : *light.rays)
        processLightRay(layer, light, angle);
}

void LightCaster::processLight(int layer, LightRecord& light) {
    // This empties the list only. Values of an earlier cast stay in their cells unless
    // LightField::clearArea ran first, while the list still named them.
    light.area.clear();
    const std::optional<Cell> home = begin(layer, light);
    if (!home) return;
    light.loc = *home;

    // Roughly the circumference in cells, times the resolution. A range of 10 at resolution 1
    // gives 62.8, so rays 0 to 62 go out about 5.73 degrees apart.
    const double rayCount = 2 * rangeOf(light) * kRoughPi * view_.engine.settings.lightingData.resolution;
    // A range of zero would otherwise divide by zero below. Written this way round, the test also
    // stops a NaN.
    if (!(rayCount > 0)) return;
    for (int ray = 0; ray <= rayCount; ++ray) {
        const double angle = light.arc[0] + ray * (360 / rayCount);
        if (angle > light.arc[1]) break;
        castRay(light, *home, angle);
    }
}

void LightCaster::processLightRay(int layer, LightRecord& light, double angle) {
    // The area is not emptied here, since a light with several rays collects its cells over
    // several calls.
    if (const std::optional<Cell> home = begin(layer, light)) {
        castRay(light, *home, angle == 0 ? kInPlaceOfZeroDegrees : angle);
    }
}

std::optional<Cell> LightCaster::begin(int layer, LightRecord& light) {
    const MapRecord& map = view_.map;
    if (!field_.isOn() || !map.hasLayer(layer)) return {};
    light.layer = layer;
    if (!light.levelPos) light.levelPos = map.centreOf(light.loc);
    if (!light.id || !field_.find(*light.id)) {
        // The caller's own record; the field needs one that lasts.
        const auto kept = std::make_shared<LightRecord>(light);
        field_.add(kept);
        // Handing the id back lets the next cast of the same record find its entry instead of
        // adding another.
        light.id = kept->id;
    }

    // Unlike anything else, a light on a boundary belongs to the cell after it.
    const Cell mirrored = map.cellAt(*light.levelPos * -1);
    // With 32-unit tiles, a light at 32 is mirrored to -32, which lies in cell -1, and 1 + 1 gives
    // cell 2.
    const Cell home{1 - mirrored.x, 1 - mirrored.y};
    if (!map.extent().contains(home)) return {};
    // This overwrites whatever the light had here. Rays that come later can only raise a value,
    // never lower it.
    field_.setValue(layer, home, *light.id, light.source);
    light.area.push_back(home);
    return home;
}

void LightCaster::castRay(LightRecord& light, Cell home, double angle) {
    const MapRecord& map = view_.map;
    const RayAxis x{light.levelPos->x, std::cos(angle * kRadiansPerDegree), home.x, 1.0 * map.tilewidth};
    const RayAxis y{light.levelPos->y, std::sin(angle * kRadiansPerDegree), home.y, 1.0 * map.tileheight};
    // crossingsOf divides by both directions, so neither may be zero.
    if (x.direction == 0 || y.direction == 0) return;

    Crossings rows = crossingsOf(y, x, true);
    Crossings columns = crossingsOf(x, y, false);
    const CellRect cells = map.extent();
    const double range = rangeOf(light);
    Rgb strength = light.source;
    for (int step = 1; step <= 2 * range; ++step) {
        const Cell inRow = cells.wrapped({cellIndexOf(rows.along, x.tileSize), rows.index}, view_.engine.worldWrap);
        const Cell inColumn =
            cells.wrapped({columns.index, cellIndexOf(columns.along, y.tileSize)}, view_.engine.worldWrap);
        // Once a family of crossings has left the map it stays out and writes nothing more, even
        // if it is still the nearer one. The ray goes on until the other family has left too.
        rows.hasLeftMap |= !cells.contains(inRow);
        columns.hasLeftMap |= !cells.contains(inColumn);
        const bool takesRow = rows.distance < columns.distance;
        Crossings& nearer = takesRow ? rows : columns;
        if ((rows.hasLeftMap && columns.hasLeftMap) || nearer.distance > range) return;

        // The distance is counted afresh from the light each time, so strength holds only the
        // source less the opacities passed so far.
        Rgb value = fallen(strength, light.falloff, nearer.distance);
        if (const Cell cell = takesRow ? inRow : inColumn; !nearer.hasLeftMap) {
            // Neighbouring rays often cross the same cell, and the brightest value of each channel
            // is kept.
            if (const Rgb* earlier = field_.valueAt(*light.layer, cell, *light.id)) {
                for (std::size_t channel = 0; channel < value.size(); ++channel)
                    value[channel] = std::max(value[channel], (*earlier)[channel]);
            }
            field_.setValue(*light.layer, cell, *light.id, value);
            light.area.push_back(cell);
            // Lowered only after the cell has its value, so a wall is lit in full and shades what
            // lies behind it. With a source of 1, a falloff of 0.1 and a wall of opacity 0.5 at
            // distance 2, the wall gets 0.8 and a cell at distance 3 gets 1 - 0.5 - 0.3 = 0.2.
            if (const Rgb* opacity = opacityAt(*light.layer, cell)) strength = fallen(strength, *opacity, 1);
        }
        nearer.advance();
        // One channel above zero keeps the ray going.
        if (*std::max_element(value.begin(), value.end()) <= 0) return;
    }
}

// Run this after processLight, which sets the layer, the id, the home cell in loc and the area
// that are used here.
void LightCaster::smoothCorners(const LightRecord& light) {
    const int layer = *light.layer;
    const auto openSum = [&](Cell cell) {
        const Rgb* value = opacityAt(layer, cell) ? nullptr : field_.valueAt(layer, cell, *light.id);
        return value ? sumOf(*value) : 0.0;
    };
    // Only walls change and only open cells are consulted, so the order does not matter.
    for (const Cell cell : light.area) {
        const int dx = cell.x - light.loc.x;
        const int dy = cell.y - light.loc.y;
        const Rgb* own = field_.valueAt(layer, cell, *light.id);
        if (dx == 0 || dy == 0 || !own || !opacityAt(layer, cell)) continue;
        // The two neighbours on the side facing the light are compared, and the brighter one
        // counts. Walls and cells this light has not reached count as 0.
        const double open =
            std::max(openSum({cell.x - (dx > 0 ? 1 : -1), cell.y}), openSum({cell.x, cell.y - (dy > 0 ? 1 : -1)}));
        if (open > 0 && std::abs(open - sumOf(*own)) > kSmoothingTolerance * sumOf(light.falloff)) {
            // A wall 3 cells across and 4 down is 5 away, so a source of 1 with a falloff of 0.1
            // gives it 0.5 in each channel. Opacities on the way are not counted.
            field_.setValue(layer, cell, *light.id, fallen(light.source, light.falloff, std::hypot(dx, dy)));
        }
    }
}

// Null means that the tile in this cell does not hold light back.
const Rgb* LightCaster::opacityAt(int layer, Cell cell) const {
    const auto found = view_.map.opacity.find(view_.map.layer(layer).world.get(cell));
    return found == view_.map.opacity.end() ? nullptr : &found->second;
}

} // namespace dz::ostrel
