/*
 * Builds the display groups of a loaded map, a group for each layer under one master group, and
 * converts between screen, layer and level coordinates. fitToRecord creates what the record has
 * and the view lacks, and can run again once the record has grown. On an isometric map, positions
 * also pass through the slant and a correction that correctIsometry ties to the centre of the
 * screen. The measuring methods use these conversions to find which part of the level a layer
 * shows, and scroll moves a layer by a step given in level units.
 */
#include "ostrel/view/MapView.h"

#include "ostrel/map/MapQueries.h"
#include "ostrel/map/Preparation.h"
#include "ostrel/map/PropertyValues.h"
#include "ostrel/view/Isometry.h"
#include "platform/Runtime.h"

#include <cmath>

namespace dz::ostrel {
namespace {

LayerView::Row makeRow(Group& layerGroup) {
    Group& group = layerGroup.add<Group>();
    return {&group, &group.add<Group>()};
}

// Any angle is first brought into 0 to 360: -90 becomes 270 and gives 3, 450 becomes 90 and gives
// 1.
std::size_t quarterOf(double degrees) {
    if (degrees == 0) return 0;
    const double turned = std::fmod(std::fmod(degrees, 360) + 360, 360);
    return turned >= 270 ? 3 : turned >= 180 ? 2 : turned >= 90 ? 1 : 0;
}

} // namespace

MapView::MapView(EngineState& state, std::shared_ptr<MapRecord> record)
    : engine(state), map(*record), master(state.runtime.stage().add<Group>()), record_(std::move(record)),
      life_(master.scope().watch()) {
    deriveForLoad(map);
    master.setPosition(engine.screen.centre());
    engine.worldWrap = wrapValue(map.properties, engine.worldWrap);
    // addLayer reads this and the engine's worldWrap, so both must be settled before fitToRecord.
    referenceLayer = chooseReferenceLayer(map);
    // Set beforehand, so that the first fitToRecord finds no rows to put in front.
    rowsBeforeFirst_ = map.locOffsetX + map.locOffsetY;
    fitToRecord();
    correctIsometry();
}

const Log& MapView::log() const {
    return engine.runtime.log;
}

// Without a number this is the reference layer. A number outside 1 to layerCount() gives null.
LayerView* MapView::findLayer(std::optional<int> number) const {
    const int wanted = number.value_or(referenceLayer);
    return wanted >= 1 && wanted <= layerCount() ? &layer(wanted) : nullptr;
}

CellRect MapView::cellsInView(const LayerView& shown) const {
    return shown.camera ? shown.camera->clippedTo(extent(shown).withFolds()) : CellRect{};
}

// The box may lie slanted in level space, so all four corners are converted and the rectangle
// around their cells is returned. It can hold cells that the node does not touch.
CellRect MapView::cellsUnder(const Node& node, const LayerView& shown) const {
    const Rect box = node.contentBounds();
    std::optional<CellRect> cells;
    for (const Vec2 corner : box.corners()) {
        const Cell cell = map.cellAt(fromDisplay(shown.group.contentToLocal(corner)));
        const CellRect before = cells.value_or(CellRect{cell.x, cell.y, cell.x, cell.y});
        cells = {std::min(before.left, cell.x), std::min(before.top, cell.y), std::max(before.right, cell.x),
                 std::max(before.bottom, cell.y)};
    }
    return *cells;
}

// Cells with the same x + y share a row: with no rows before the first, cell (3, 2) is in row 4.
// Cells beyond either end use the nearest row. The layer must have rows, which only an isometric
// map gives it.
const LayerView::Row& MapView::rowOf(const LayerView& shown, Cell cell) const {
    const int row = std::clamp(cell.x + cell.y - 1 + rowsBeforeFirst_, 1, static_cast<int>(shown.rows.size()));
    return shown.rows[static_cast<std::size_t>(row - 1)];
}

void MapView::fitToRecord() {
    // When the offsets grow by one, rowOf counts one row further for the same cell. A new row at
    // the front, drawn behind the others, keeps each cell in the group it had.
    for (; rowsBeforeFirst_ < map.locOffsetX + map.locOffsetY; ++rowsBeforeFirst_) {
        for (const auto& shown : layers_) {
            if (map.isIsometric()) shown->rows.emplace_front(makeRow(shown->group)).group->toBack();
        }
    }
    while (layerCount() < map.layerCount())
        addLayer();
    for (const auto& shown : layers_)
        fitLayer(*shown);
}

void MapView::addLayer() {
    const int number = layerCount() + 1;
    LayerRecord& record = map.layer(number);
    LayerView& shown = *layers_.emplace_back(new LayerView{number, record, master.add<Group>()});
    shown.group.xScale = record.scaleX;
    shown.group.yScale = record.scaleY;
    // A layer above the reference layer starts where that one stands now, which matters when it is
    // added after scrolling. The reference layer has a lower number and so exists already.
    if (number > referenceLayer) shown.group.setPosition(reference().group.position());
    shown.wrap = wrapValue(record.properties, engine.worldWrap);
    if (!map.isIsometric()) {
        shown.tiles = &shown.group.add<Group>();
        if (engine.settings.enableSpriteSorting && record.isSpriteLayer())
            shown.depthBuffer = &shown.group.add<Group>();
    }

    // Only ever enlarged, so that camera settings made for a layer beforehand are kept.
    if (engine.camera.layers.size() < layers_.size()) engine.camera.layers.resize(layers_.size());
    if (record.isParallax()) engine.camera.layer(number).usesParallax = true;
}

void MapView::fitLayer(LayerView& shown) const {
    // A map of 10 x 8 gets 18 rows, and its last cell (10, 8) uses row 17. A layer larger than the
    // map counts by its own size.
    const int diagonals = std::max(map.width + map.height, shown.record.width + shown.record.height);
    while (map.isIsometric() && std::ssize(shown.rows) < diagonals)
        shown.rows.push_back(makeRow(shown.group));
    // A map 20 cells high with a resolution of 2 gets 40 depth groups. A resolution below 1 counts
    // as 1.
    const auto depths = static_cast<std::size_t>(map.height * std::max(1, engine.settings.spriteSortResolution));
    while (shown.depthBuffer && shown.depthBuffer->childCount() < depths)
        shown.depthBuffer->add<Group>();
}

std::vector<int> MapView::detectSpriteLayers() {
    std::vector<int> found = layersOf(map);
    std::erase_if(found, [&](int number) { return !map.layer(number).isSpriteLayer(); });
    if (found.empty()) {
        log().print("WARNING(detectSpriteLayers): No Sprite Layers Found. Defaulting to all map layers.");
        found = layersOf(map);
        // The mark is written to the records too, so that they agree with the list returned.
        for (LayerRecord& record : map.layers)
            record.properties.set("spriteLayer", "true");
    }
    spriteLayers.insert(spriteLayers.end(), found.begin(), found.end());
    return found;
}

Vec2 MapView::toDisplay(Vec2 levelPos) const {
    return map.isIsometric() ? iso::transform(map, levelPos) - isoCorrection_ : levelPos;
}

Vec2 MapView::fromDisplay(Vec2 local) const {
    return map.isIsometric() ? iso::untransform(map, local + isoCorrection_) : local;
}

// A step is the difference of two positions, so the isometric correction cancels out and is left
// out here.
Vec2 MapView::stepToDisplay(Vec2 step) const {
    return map.isIsometric() ? iso::vector(map, step) : step;
}

void MapView::correctIsometry() {
    if (!map.isIsometric()) return;
    const Vec2 centre = reference().group.contentToLocal(engine.screen.centre());
    // With this correction, toDisplay leaves the point at the centre of the screen where it is.
    const Vec2 correction = iso::transform(map, centre) - centre;
    // Old correction less new: toDisplay subtracts the correction, so going from 10 to 4 moves a
    // drawn tile by +6.
    const Vec2 shift = std::exchange(isoCorrection_, correction) - correction;
    // Tiles are placed once, so those already drawn must be told.
    for (const auto& shown : layers_) {
        for (DrawnTile* tile : shown->drawn.all()) {
            tile->levelPos = tile->levelPos + shift;
            if (tile->image) tile->image->translate(shift.x, shift.y);
        }
    }
}

Vec2 MapView::screenToLevel(Vec2 screen, const LayerView& shown) const {
    return fromDisplay(shown.group.contentToLocal(screen)) - tileShift();
}

Vec2 MapView::centreOf(const LayerView& shown) const {
    return fromDisplay(shown.group.contentToLocal(engine.screen.centre()));
}

Sight MapView::measure(const LayerView& shown) const {
    return sightOf(shown, engine.screen, engine.screen.centre(), shown.group.toContent());
}

// Margins not set count as 0. The centre stays that of the real screen, even when the margins are
// unequal. Only the transforms of the layer and of master are applied, not those of groups above
// master.
Sight MapView::measureForCulling(const LayerView& shown) const {
    const Sides& margin = engine.cullingMargin;
    const Rect& screen = engine.screen;
    const Rect widened{screen.x - margin.left.value_or(0), screen.y - margin.top.value_or(0),
                       screen.width + margin.left.value_or(0) + margin.right.value_or(0),
                       screen.height + margin.top.value_or(0) + margin.bottom.value_or(0)};
    return sightOf(shown, widened, screen.centre(), master.toParent() * shown.group.toParent());
}

Sight MapView::sightOf(const LayerView& shown, Rect screen, Vec2 centre, const Transform& toContent) const {
    const Transform back = toContent.inverse();
    // The layer's origin is subtracted first, so only the turning and scaling are left to undo.
    const auto toLevel = [&](Vec2 point) { return fromDisplay(back.applyToStep(point - toContent.origin)); };
    std::array<Vec2, 4> corners = screen.corners();
    for (Vec2& corner : corners)
        corner = toLevel(corner);
    // Which corner of the screen shows the map's top left depends on how the map is turned.
    const std::size_t quarter = quarterOf(master.rotation + shown.group.rotation);
    // At a quarter of 1, the second corner of the screen shows the map's top left, and the others
    // follow in turn.
    const Vec2 topLeft = corners[quarter];
    const Vec2 topRight = corners[(quarter + 1) % 4];
    const Vec2 bottomRight = corners[(quarter + 2) % 4];
    const Vec2 bottomLeft = corners[(quarter + 3) % 4];
    // In the slanted picture level x grows to the right and down, and level y to the left and
    // down. So each limit lies at a single corner: the least x at the top left, the least y at the
    // top right.
    if (map.isIsometric()) return {toLevel(centre), topLeft.x, topRight.y, bottomRight.x, bottomLeft.y};
    return {toLevel(centre), std::min(topLeft.x, bottomLeft.x), std::min(topLeft.y, topRight.y),
            std::max(topRight.x, bottomRight.x), std::max(bottomRight.y, bottomLeft.y)};
}

// The group moves against the step, in its parent's units: at a scaleX of 2, a step of 5 to the
// right moves it by -10.
void MapView::scroll(LayerView& shown, Vec2 step) const {
    const Vec2 moved = stepToDisplay(step);
    shown.group.translate(-moved.x * shown.record.scaleX, -moved.y * shown.record.scaleY);
}

Vec2 MapView::parallaxShare(const LayerView& shown, Vec2 step) const {
    const LayerRecord& record = shown.record;
    const Vec2 share{step.x * record.parallaxX, step.y * record.parallaxY};
    // scroll multiplies by the scale again, so where both scales are equal they cancel: a step of
    // 8 at parallax 0.5 and scale 2 gives 2 here and 4 there.
    return map.isIsometric() ? Vec2{share.x / record.scaleX, share.y / record.scaleY} : share;
}

// distortSprite takes its centre from this report, so publish before distorting sprites.
void MapView::publishCamera(Vec2 levelPos) const {
    const Cell loc = map.cellAt(levelPos);
    engine.report = {levelPos.x, levelPos.y, loc.x, loc.y};
}

} // namespace dz::ostrel
