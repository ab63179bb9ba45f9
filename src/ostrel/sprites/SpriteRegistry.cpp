/*
 * Keeps the sprites of a map under unique names and sets up their layer, size, position and place
 * in the display tree. A node carries its own MapSprite; the registry holds plain pointers to them
 * by name, so a sprite must be forgotten before its node goes. add runs the full setup, while
 * adopt registers a node where it already stands. Both pass through enrol, which also takes the
 * sprite out of its former registry, and release gives names back for reuse.
 */
#include "ostrel/sprites/SpriteRegistry.h"

#include "ostrel/SpriteExtras.h"
#include "ostrel/light/SpriteLights.h"
#include "ostrel/map/MapQueries.h"
#include "ostrel/map/PropertyValues.h"
#include "ostrel/sprites/Paint.h"
#include "ostrel/view/MapView.h"
#include "platform/Runtime.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace dz::ostrel {
namespace {

// Extras are created when one of these settings calls for them. On a sprite that has them, the
// flags joined with |= can be switched on but not off by a later setup, and the height map and
// managePhysicsStates change when given.
void copyExtras(MapSprite& sprite, const SpriteSetup& setup) {
    const bool needsExtras = setup.sortSprite || setup.offscreenPhysics || setup.followHeightMap || setup.heightMap ||
                             setup.managePhysicsStates;
    if (!needsExtras && !sprite.findExtras()) return;
    SpriteExtras& extras = sprite.extras();
    extras.sortSprite = setup.sortSprite;
    extras.sortSpriteOnce |= setup.sortSpriteOnce;
    extras.depth = 0;
    extras.offscreenPhysics |= setup.offscreenPhysics;
    extras.followHeightMap |= setup.followHeightMap;
    if (setup.heightMap) extras.heightMap = setup.heightMap;
    extras.managePhysicsStates = setup.managePhysicsStates.value_or(extras.managePhysicsStates);
}

// A size of 64 from a source of 32 gives 2. A zero on either side gives 1, which avoids a division
// by zero and a sprite scaled to nothing.
double scaleFor(double levelSize, double sourceSize) {
    return levelSize != 0 && sourceSize != 0 ? levelSize / sourceSize : 1;
}

// A width of 40 with an offset of 10 gives (20 - 10) / 40 = 0.25; no offset gives the centre, 0.5.
double anchorFor(double levelSize, double offset) {
    return levelSize != 0 ? (levelSize / 2 - offset) / levelSize : 0.5;
}

// Whole positions end up from start + 1 to start + span, however many spans away they were. With
// start 0 and span 100, 0 becomes 100, 101 becomes 1 and -250 becomes 50.
double wrappedInto(double position, double start, double span) {
    if (position < start + 1) position += std::ceil((start + 1 - position) / span) * span;
    if (position > start + span) position -= std::ceil((position - start - span) / span) * span;
    return position;
}

// Picks the copy nearer the camera: with a span of 1000, a camera at 50 and a sprite at 950, the
// shift is -1000 and the sprite shows at -50.
double shiftTowards(double camera, double position, double span) {
    return camera - position < -span / 2 ? -span : camera - position > span / 2 ? span : 0;
}

} // namespace

// Position (32, 48.5) on layer 2 gives "32_48.5_2".
std::string nameByPlace(Vec2 position, int layer) {
    return fmt::format("{:.14g}_{:.14g}_{}", position.x, position.y, layer);
}

// A node that is already destroyed gets a record marked as destroyed too, which add checks before
// it does anything else.
MapSprite& SpriteRegistry::recordOf(Node& node) {
    if (!node.attachment) node.attachment = std::make_unique<MapSprite>(node);
    if (node.isDestroyed()) node.attachment->destroy();
    return *MapSprite::of(node);
}

MapSprite& SpriteRegistry::add(Node& node, const SpriteSetup& setup) {
    // Must be asked before recordOf, which attaches the record. Lighting is taken from the setup
    // for a new sprite alone.
    const bool isNew = !MapSprite::of(node);
    MapSprite& sprite = recordOf(node);
    if (sprite.isDestroyed()) return sprite;
    LayerView& layer = view_.layer(chooseLayer(node, setup));
    sprite.layer = layer.number;
    sprite.level = layer.record.level;
    sprite.kind = setup.kind;
    sprite.color = setup.color.value_or(sprite.color);
    if (isNew) sprite.lighting = setup.lighting;
    if (sprite.lighting) paint(sprite, layer.record.light);
    if (sprite.name.empty()) sprite.name = setup.name;
    // The layer is set by now, as a sprite without a name is named after it and the node's
    // position before placement.
    enrol(sprite);

    sprite.constrainToMap = setup.constrainToMap.value_or(sprite.constrainToMap.value_or(Edges{}));
    // A move still queued is dropped without its handler.
    sprite.move = {};
    sprite.isMoving = false;
    copyExtras(sprite, setup);
    overwrite(sprite.properties, setup.properties);
    resize(sprite, setup);
    place(sprite, setup);
    if (view_.map.isIsometric()) {
        // Needs the cell that place has just set. The row is counted from 1 at cell (1, 1), so
        // cell (3, 2) is in row 4.
        view_.rowOf(layer, sprite.loc()).group->insert(node);
        sprite.extras().row = sprite.locX + sprite.locY - 1;
    } else {
        layer.group.insert(node);
    }
    return sprite;
}

// The level position is derived from where the node is displayed. Its parent, size and colour are
// left alone.
MapSprite& SpriteRegistry::adopt(Node& node, int layer) {
    MapSprite& sprite = recordOf(node);
    sprite.layer = layer;
    sprite.level = view_.map.layer(layer).level;
    const Vec2 position = view_.fromDisplay(node.position());
    sprite.levelPosX = position.x;
    sprite.levelPosY = position.y;
    enrol(sprite);
    return sprite;
}

void SpriteRegistry::remove(MapSprite& sprite, bool destroy) {
    // The sprite may belong to another registry, so its own one is asked. Forgetting comes before
    // destruction, while the record still exists.
    if (sprite.registry_) sprite.registry_->forget(sprite);
    if (destroy)
        sprite.node.destroy();
    else
        sprite.runtime().stage().insert(sprite.node);
}

// Clears what refers to the sprite: its lights, the camera focus, the point light source and its
// name. The queued move goes without its handler.
void SpriteRegistry::forget(MapSprite& sprite) {
    lights_.remove(sprite);
    for (Handle<MapSprite>* role : {&view_.engine.camera.focus, &pointLightSource_}) {
        if (role->is(&sprite)) *role = nullptr;
    }
    sprite.move = {};
    release(sprite.registeredName_);
    sprite.registry_ = nullptr;
}

void SpriteRegistry::destroyAll() {
    // Removal erases from the map, so the loop takes the first entry anew instead of holding an
    // iterator.
    while (!byName_.empty())
        remove(*byName_.begin()->second, true);
}

MapSprite* SpriteRegistry::find(std::string_view name) const {
    const auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : found->second;
}

void SpriteRegistry::changeLayer(MapSprite& sprite, int number) {
    LayerView* layer = view_.findLayer(number);
    if (!layer || sprite.isDestroyed()) return;
    sprite.layer = number;
    sprite.level = layer->record.level;
    // With the row at 0, a later unforced enterRow sees a change to a row such as 4, even if the
    // call below turns back because the sprite is moving.
    if (SpriteExtras* extras = sprite.findExtras()) extras->depth = extras->row = 0;
    if (view_.map.isIsometric())
        enterRow(sprite, true);
    else
        layer->group.insert(sprite.node);
    if (sprite.lighting && !sprite.node.asGroup()) sprite.node.setFillColor(layer->record.light);
    lights_.followToLayer(sprite);
}

// The level position is brought inside the layer's area, while the shift towards the camera
// touches the node alone. An axis takes part when both the layer and the sprite wrap on it.
void SpriteRegistry::wrapAround(MapSprite& sprite, const LayerView& layer) const {
    const Rect area = view_.map.area(view_.extent(layer));
    const CameraReport& camera = view_.engine.report;
    const bool isIsometric = view_.map.isIsometric();
    Vec2 shift;
    if (layer.wrap.x && sprite.wrapX) {
        sprite.levelPosX = wrappedInto(sprite.levelPosX, area.x, area.width);
        shift.x = shiftTowards(camera.cameraX, isIsometric ? sprite.levelPosX : sprite.node.x, area.width);
    }
    if (layer.wrap.y && sprite.wrapY) {
        sprite.levelPosY = wrappedInto(sprite.levelPosY, area.y, area.height);
        shift.y = shiftTowards(camera.cameraY, isIsometric ? sprite.levelPosY : sprite.node.y, area.height);
    }
    sprite.node.setPosition(isIsometric ? view_.toDisplay(sprite.levelPos() + shift) : sprite.node.position() + shift);
}

void SpriteRegistry::enterRow(MapSprite& sprite, bool isForced) const {
    const CellRect cells = view_.map.extent();
    const int row = sprite.locX + sprite.locY - 1;
    if (sprite.locX < cells.left || sprite.locY < cells.top || sprite.isMoving == true) return;
    // The exchange stands first so that the row is recorded even when the call is forced.
    if (std::exchange(sprite.extras().row, row) != row || isForced) {
        view_.rowOf(view_.layer(sprite.layer), sprite.loc()).group->insert(sprite.node);
    }
}

// A level beats a layer, and a layer beats the group that already holds the node. Levels count
// from 1 in spriteLayers: with 3 and 5 listed, level 2 is layer 5. A level outside the list is
// looked up in the map, and the reference layer is the last resort.
int SpriteRegistry::chooseLayer(const Node& node, const SpriteSetup& setup) const {
    if (setup.level) {
        const std::vector<int>& listed = view_.spriteLayers;
        if (*setup.level >= 1 && *setup.level <= std::ssize(listed))
            return listed[static_cast<std::size_t>(*setup.level - 1)];
        const std::vector<int> ofLevel = layersOf(view_.map, setup.level);
        return ofLevel.empty() ? view_.referenceLayer : ofLevel.front();
    }
    if (setup.layer) {
        if (view_.map.hasLayer(*setup.layer)) return *setup.layer;
        view_.log().print("Warning(addSprite): Layer out of bounds. Defaulting to {}.", view_.referenceLayer);
        return view_.referenceLayer;
    }
    for (int number = 1; number <= view_.layerCount(); ++number) {
        if (node.parent() == &view_.layer(number).group) return number;
    }
    return view_.referenceLayer;
}

// A name that is taken gets the first free number after it, counting from 1.
void SpriteRegistry::enrol(MapSprite& sprite) {
    // Within the same registry the old name alone is given up, so lights, camera focus and a
    // queued move survive. It must be free before the new name is tried, or the sprite would
    // collide with itself and gain a number.
    if (sprite.registry_ == this)
        release(sprite.registeredName_);
    else if (sprite.registry_)
        sprite.registry_->forget(sprite);

    const std::string base = sprite.name.empty() ? nameByPlace(sprite.node.position(), sprite.layer) : sprite.name;
    sprite.name = base;
    if (!byName_.try_emplace(base, &sprite).second) {
        // The next number is remembered for each base, so a second clash on "rock" tries "rock2"
        // without testing "rock1" again. Numbers already taken by explicit names are passed over.
        int& suffix = firstUntaken_.try_emplace(base, 1).first->second;
        while (!byName_.try_emplace(sprite.name = base + std::to_string(suffix), &sprite).second)
            ++suffix;
        ++suffix;
    }
    // The key is kept apart from the name, so that release finds the entry even if the name is
    // changed later.
    sprite.registeredName_ = sprite.name;
    sprite.registry_ = this;
}

// A name that ends in a number may be one that `enrol` gave, which is free again now.
void SpriteRegistry::release(const std::string& name) {
    // The argument must not refer to the map's own key, since it is still read after this line.
    byName_.erase(name);
    constexpr std::size_t kLongestNumber = 9;
    // The base may itself end in a digit, so each split is tried: "rock12" can be "rock1" with 2
    // or "rock" with 12. At least one character is left for the base.
    for (std::size_t start = name.size(); start > 1 && std::isdigit(static_cast<unsigned char>(name[start - 1]));) {
        --start;
        // Nine digits fit in an int, so stoi cannot overflow.
        if (name.size() - start > kLongestNumber) break;
        // Numbers given by enrol have no leading zero.
        if (name[start] == '0') continue;
        const auto found = firstUntaken_.find(std::string_view(name).substr(0, start));
        if (found != firstUntaken_.end()) found->second = std::min(found->second, std::stoi(name.substr(start)));
    }
}

void SpriteRegistry::resize(MapSprite& sprite, const SpriteSetup& setup) const {
    Node& node = sprite.node;
    // Read before scaling, as it is the default for both the level size and the source size.
    const Size own = node.size();
    sprite.levelWidth = setup.levelWidth.value_or(own.width);
    sprite.levelHeight = setup.levelHeight.value_or(own.height);
    // Groups on isometric maps keep their scale and just record the level size.
    if (!view_.map.isIsometric() || setup.kind != SpriteKind::Group) {
        if (setup.levelWidth) node.xScale = scaleFor(sprite.levelWidth, setup.sourceWidth.value_or(own.width));
        if (setup.levelHeight) node.yScale = scaleFor(sprite.levelHeight, setup.sourceHeight.value_or(own.height));
    }
    sprite.offsetX = setup.offsetX.value_or(0);
    sprite.offsetY = setup.offsetY.value_or(0);
    // Without an offset in the setup the node keeps the anchor it has.
    if (setup.offsetX) node.anchorX = anchorFor(sprite.levelWidth, sprite.offsetX);
    if (setup.offsetY) node.anchorY = anchorFor(sprite.levelHeight, sprite.offsetY);
}

void SpriteRegistry::place(MapSprite& sprite, const SpriteSetup& setup) const {
    const Vec2 ofCell = view_.map.centreOf({setup.locX.value_or(0), setup.locY.value_or(0)});
    // Here a level position beats a cell, the other way round from queueMove; with neither, the
    // node's own coordinate is taken as the level position.
    sprite.levelPosX = setup.levelPosX.value_or(setup.locX ? ofCell.x : sprite.node.x);
    sprite.levelPosY = setup.levelPosY.value_or(setup.locY ? ofCell.y : sprite.node.y);
    sprite.node.setPosition(view_.toDisplay(sprite.levelPos()));
    // Wrapping reads the node's position, so the node is placed first, and the cell is worked out
    // last from the wrapped level position.
    wrapAround(sprite, view_.layer(sprite.layer));
    sprite.setLoc(view_.map.cellAt(sprite.levelPos()));
}

} // namespace dz::ostrel
