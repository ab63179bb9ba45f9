/*
 * Turns a request for one cell into a change of what is drawn there. TileDrawer::update folds the
 * cell into the layer, takes off the present tile, writes the new number to the world and calls
 * draw, which places the tile, shows it, stores it in the layer's grid, gives it a body and tells
 * the listeners. The grid and the count of drawn tiles change together in draw and remove. A
 * tile's image handle is emptied when its picture goes, which is how other holders of the shared
 * tile learn of it.
 */
#include "ostrel/tiles/TileDrawer.h"

#include "ostrel/light/TileLighting.h"
#include "ostrel/map/MapQueries.h"
#include "ostrel/map/PropertyValues.h"
#include "ostrel/physics/Bodies.h"
#include "ostrel/sprites/SpriteRegistry.h"
#include "ostrel/tiles/TileAnimator.h"
#include "ostrel/tiles/TileSheets.h"
#include "ostrel/view/MapView.h"
#include "platform/display/AnimatedImage.h"

#include <fmt/core.h>

namespace dz::ostrel {
namespace {

// The turn, in degrees, and the mirroring for one flip code. The defaults leave a picture as it
// is.
struct Flip {
    double rotation = 0;
    double xScale = 1;
    double yScale = 1;
};

// By flip code.
constexpr std::array<Flip, 8> kFlips{
    {{0, 1, 1}, {90, 1, -1}, {0, 1, -1}, {270, 1, 1}, {0, -1, 1}, {90, 1, 1}, {180, 1, 1}, {-90, 1, -1}}};

void applyFlip(DrawnTile& tile, FlipCode code) {
    // The remainder keeps a code inside the table, so 9 acts as 1.
    const Flip& flip = kFlips[code % kFlips.size()];
    tile.image->rotation = flip.rotation;
    tile.image->scale(flip.xScale, flip.yScale);
    // An oblong tile laid on its side still stands in the corner of its cell, as the editor shows it.
    if (code % 2 == 0) return;
    // Odd codes are quarter turns about the centre. A picture 32 wide and 64 high then reaches 16
    // further to each side, and moving it 16 right and 16 down brings its left and bottom edges
    // back to where they were.
    const double shift = (tile.size.height - tile.size.width) / 2;
    tile.levelPos = tile.levelPos + Vec2{shift, shift};
    tile.image->setPosition(tile.levelPos);
}

// The cell must hold a tile. One without a picture was never counted, so it only leaves the grid.
void remove(LayerView& layer, Cell cell) {
    const std::shared_ptr<DrawnTile> tile = layer.drawn.take(cell);
    if (!tile->image) return;
    // During a culling pass the pictures are gathered, and the culler destroys them together at
    // its end. The handle is emptied at once all the same, so the tile already counts as gone.
    if (layer.isCulling)
        layer.culledImages.push_back(std::exchange(tile->image, nullptr).get());
    else
        tile->image.destroy();
    --layer.drawnTileCount;
}

// A large tile stays for as long as any of it is in view.
bool isLargeAndInView(const MapRecord& map, const LayerView& layer, Cell cell) {
    // The culler stores the new view in the layer before it culls, so this compares the tile with
    // what is coming into view, not with what was there.
    const CellRect covered = map.footprint(layer.record.world.get(cell), cell);
    return (covered.width() > 1 || covered.height() > 1) && layer.camera && covered.overlaps(*layer.camera);
}

// Of the copies of a cell in a layer that repeats, the one nearest to the camera.
int nearestCopy(int cell, int camera, int span) {
    // With a span of 100 and the camera at 3, cell 95 gives -184, which is below -100, so its copy
    // at -5 is used. Doubling the distance avoids halving an odd span.
    return 2 * (camera - cell) < -span ? cell - span : 2 * (camera - cell) > span ? cell + span : cell;
}

void applyCornerProperties(DrawnTile& tile) {
    if (auto path = pointList(*tile.properties, "path")) {
        // The list is made as long as the picture has corners: a short one is filled up with
        // default points, a long one cut.
        path->resize(tile.image->cornerOffsets.size());
        std::copy(path->begin(), path->end(), tile.image->cornerOffsets.begin());
    }
    if (auto heights = numberList(*tile.properties, "heightMap")) {
        heights->resize(CornerHeights().size());
        std::copy(heights->begin(), heights->end(), tile.heightMap.emplace().begin());
    }
}

bool matches(const DrawnTile& tile, const TileFilter& filter) {
    if (!tile.properties) return false;
    // Without a property to look for, only an otherwise empty filter matches, and then it takes
    // any tile that has properties.
    if (!filter.property) return !filter.value && !filter.level && !filter.layer;
    return tile.properties->has(*filter.property) &&
           (!filter.value || *tile.properties->find(*filter.property) == *filter.value);
}

} // namespace

// True only if a new tile was drawn. Clearing or culling a cell returns false even when a tile was
// taken off.
bool TileDrawer::update(const TileRequest& request) {
    LayerView* layer = view_.findLayer(request.layer);
    if (!layer || !view_.isAlive()) return false;
    const CellRect cells = view_.extent(*layer);
    // Only directions that wrap are folded; in the others a cell outside the layer stays outside
    // and is refused below.
    const Cell cell = cells.fold({request.locX, request.locY}, layer->wrap);
    if (!cells.contains(cell)) return false;

    const Gid gid = request.tile ? *request.tile : layer->record.world.get(cell);
    const bool isCull = request.tile == TileRequest::kCull;
    if (const DrawnTile* present = layer->tileAt(cell)) {
        // A request with an owner leaves tiles of other owners alone, and does not redraw its own
        // when the number is the same. An empty cell is open to any owner.
        if (request.owner && (present->owner != request.owner || gid == present->index())) return false;
        if (isCull && !request.forceCullLargeTile && isLargeAndInView(view_.map, *layer, cell)) return false;
        remove(*layer, cell);
    }
    // Zero clears the cell for good. A negative number takes the tile off the screen but leaves
    // the world as it was, so a later request without a tile brings it back.
    if (request.tile && gid >= 0) layer->record.world.set(cell, gid);
    return gid > 0 && draw(*layer, cell, gid, request);
}

// The tile stays where it is and the sprite is a copy beside it. A tile without a picture gives
// null.
MapSprite* TileDrawer::makeSprite(const DrawnTile& tile) const {
    if (!tile.image) return nullptr;
    MapSprite& sprite = spriteLike(tile, tile.layer, false);
    if (const Body* body = helpers_.bodies.bodyOf(*tile.image)) {
        // The plan is made afresh from the properties, but type and shapes come from the body the
        // tile has now.
        BodyPlan plan = helpers_.bodies.planFor(tile.layer, tile.properties ? *tile.properties : Properties{});
        plan.type = body->type();
        plan.fixtures = body->fixtures();
        helpers_.bodies.attach(sprite.node, std::move(plan));
    }
    return &sprite;
}

std::vector<DrawnTile*> TileDrawer::find(const TileFilter& filter) const {
    std::vector<DrawnTile*> found;
    for (const int number : filter.layer ? std::vector{*filter.layer} : layersOf(view_.map, filter.level)) {
        const LayerView* layer = view_.findLayer(number);
        if (!layer) continue;
        // Only cells in view are searched, so tiles elsewhere are not found.
        view_.cellsInView(*layer).forEach([&](Cell cell) {
            DrawnTile* tile = layer->tileAt(view_.extent(*layer).fold(cell, layer->wrap));
            if (tile && matches(*tile, filter)) found.push_back(tile);
        });
    }
    return found;
}

bool TileDrawer::draw(LayerView& layer, Cell cell, Gid gid, const TileRequest& request) {
    const MapRecord& map = view_.map;
    const std::optional<TileRef> source = map.findTile(gid);
    if (!source) return false;
    const std::shared_ptr<Properties> properties = map.propertiesOf(gid);
    if (request.onlyPhysics && !(properties && properties->has("physics"))) return false;

    const auto tile = std::make_shared<DrawnTile>();
    tile->layer = layer.number;
    tile->level = layer.record.level;
    tile->loc = cell;
    tile->tile = *source;
    tile->properties = properties;
    tile->owner = request.owner;
    locate(*tile, layer);

    // A hidden tile is still stored and announced to listeners, but has no picture or body and is
    // not counted.
    const bool isHidden = (properties && properties->has("noDraw")) ||
                          map.tileset(source->tileset).properties.has("noDraw") ||
                          layer.record.properties.has("noDraw");
    if (!isHidden && !show(*tile, layer)) return false;
    layer.drawn.put(tile);
    if (!isHidden) {
        ++layer.drawnTileCount;
        if (tile->animation) helpers_.animator.add(tile);
        // This has to follow the storing and counting above, because a body that can move makes
        // giveBody take the tile out again and lower the count.
        giveBody(*tile, layer);
    }
    for (auto& [property, signal] : propertyListeners_) {
        if (properties && properties->has(property)) signal.emit(*tile);
    }
    return true;
}

// The bottom-left corner of the picture lies on that of the cell.
void TileDrawer::locate(DrawnTile& tile, const LayerView& layer) const {
    const MapRecord& map = view_.map;
    const TilesetRecord& tileset = map.tileset(tile.tile.tileset);
    const CameraReport& camera = view_.engine.report;
    const double scale = map.isIsometric() ? view_.engine.settings.isoScaleMod : 1;
    const double overDraw = view_.engine.settings.overDraw;
    tile.size = {tileset.tilewidth / scale + overDraw, tileset.tileheight / scale + overDraw};

    // The camera's cell must have been published before this, or a tile of a wrapping layer may
    // land on a copy out of sight.
    const Cell place{layer.wrap.x ? nearestCopy(tile.loc.x, camera.cameraLocX, layer.record.width) : tile.loc.x,
                     layer.wrap.y ? nearestCopy(tile.loc.y, camera.cameraLocY, layer.record.height) : tile.loc.y};
    // At scale 1, a 64 by 64 picture on a map of 32 by 32 cells gets an overhang of 16 and -16: it
    // reaches one cell further right and one further up.
    const Vec2 overhang{(tileset.tilewidth - map.tilewidth) / 2.0, (map.tileheight - tileset.tileheight) / 2.0 / scale};
    tile.levelPos = view_.toDisplay(map.centreOf(place)) + overhang;
}

bool TileDrawer::show(DrawnTile& tile, LayerView& layer) const {
    const auto& animations = view_.map.tileset(tile.tile.tileset).animations;
    if (tile.properties && tile.properties->has("animFrames") && animations.contains(tile.tile.localId)) {
        tile.animation = animations.at(tile.tile.localId);
    }
    std::optional<ImageFrame> frame;
    if (tile.animation) frame = helpers_.sheets.frame({tile.tile.tileset, tile.animation->frames.front() - 1});
    // If the animation's first picture is not to be had, the tile's own stands in. With neither,
    // nothing has been added yet and the tile is given up.
    if (!frame) frame = helpers_.sheets.frame(tile.tile);
    if (!frame) return false;

    Group& container = layer.tiles ? *layer.tiles : *view_.rowOf(layer, tile.loc).tiles;
    Image& image = container.add<Image>(std::move(*frame), tile.size);
    tile.image = image;
    image.setPosition(tile.levelPos);
    if (view_.engine.settings.enableNormalMaps && !tile.animation) {
        // A tile that says nothing about normal maps uses those of its tileset; only an explicit
        // false turns them off.
        const bool usesTileset = !tile.properties || switchValue(*tile.properties, "normalMap") != false;
        if (auto normals = helpers_.sheets.normals(tile.tile, usesTileset)) image.effect = NormalMapEffect{*normals};
    }
    if (tile.properties) applyCornerProperties(tile);
    helpers_.lighting.paintNew(tile);
    // The flip comes last, since it shifts the position set above.
    if (view_.engine.tileFlipAndRotation) applyFlip(tile, layer.record.flipRotation.get(tile.loc));
    return true;
}

// A tile whose body can move leaves the grid and goes on as a sprite.
void TileDrawer::giveBody(DrawnTile& tile, LayerView& layer) const {
    std::optional<BodyPlan> plan = helpers_.bodies.planForTile(tile);
    if (!plan) return;
    // A static body sits on the tile's own picture, and the tile stays in the grid.
    if (plan->type == BodyType::Static) return helpers_.bodies.attach(*tile.image, std::move(*plan));

    const Properties properties = tile.properties ? *tile.properties : Properties{};
    MapSprite& sprite = spriteLike(tile, properties.integer("layer", tile.layer), properties.has("offscreenPhysics"));
    sprite.properties = properties;
    sprite.node.rotation = tile.image->rotation;
    sprite.node.scale(tile.image->xScale, tile.image->yScale);
    helpers_.bodies.attach(sprite.node, std::move(*plan));
    // The sprite is made while the tile still has its picture to copy from. Clearing the world's
    // cell keeps the next draw from making a second tile there.
    tile.sprite = sprite;
    remove(layer, tile.loc);
    layer.record.world.set(tile.loc, 0);
}

MapSprite& TileDrawer::spriteLike(const DrawnTile& tile, int layer, bool offscreenPhysics) const {
    Sequence sequence{.name = "null", .time = tile.animation ? tile.animation->time : 0};
    for (const int number : tile.animation ? tile.animation->frames : std::vector<int>{}) {
        // Frames without a picture are left out. If none remains, the sprite is a still image of
        // the tile's present picture, which must therefore exist.
        if (const auto frame = helpers_.sheets.frame({tile.tile.tileset, number - 1}))
            sequence.frames.push_back(*frame);
    }
    Group& home = view_.layer(tile.layer).group;
    const bool isAnimated = !sequence.frames.empty();
    Image* image = nullptr;
    if (isAnimated) {
        AnimatedImage& animated = home.add<AnimatedImage>(Sequences{std::move(sequence)});
        animated.play();
        image = &animated;
    } else {
        image = &home.add<Image>(tile.image->picture());
    }
    image->setSize(tile.size);

    const MapRecord& map = view_.map;
    const TilesetRecord& tileset = map.tileset(tile.tile.tileset);
    // A tile on layer 1 at column 12 and row 3 asks for the name 1123.
    return helpers_.sprites.add(*image, {.kind = isAnimated ? SpriteKind::Sprite : SpriteKind::ImageRect,
                                         .layer = layer,
                                         .locX = tile.loc.x,
                                         .locY = tile.loc.y,
                                         .levelWidth = tile.size.width,
                                         .levelHeight = tile.size.height,
                                         .offsetX = (tileset.tilewidth - map.tilewidth) / 2.0,
                                         .offsetY = (map.tileheight - tileset.tileheight) / 2.0,
                                         .name = fmt::format("{}{}{}", tile.layer, tile.loc.x, tile.loc.y),
                                         .offscreenPhysics = offscreenPhysics});
}

} // namespace dz::ostrel
