/*
 * Turns map objects into registered sprites, and puts away and brings back those that leave the
 * camera's view. All drawing ends in draw(), which makes the figure, registers it, links the
 * sprite to its object, then adds body and light and calls the listeners. cull() removes a sprite
 * and files its state under the cells it covered, and bringBack() draws it again when given one of
 * those cells. The object's wasDrawn flag, shared by these paths, keeps it from being drawn twice.
 */
#include "ostrel/objects/ObjectDrawer.h"

#include "ostrel/SpriteExtras.h"
#include "ostrel/light/SpriteLights.h"
#include "ostrel/map/MapQueries.h"
#include "ostrel/map/PropertyValues.h"
#include "ostrel/objects/Figures.h"
#include "ostrel/physics/Bodies.h"
#include "ostrel/sprites/SpriteRegistry.h"
#include "ostrel/view/MapView.h"
#include "platform/core/Log.h"

namespace dz::ostrel {

// Stops at the first drawable object of that name, even if drawing it yields no sprite.
MapSprite* ObjectDrawer::drawNamed(std::string_view name) {
    for (const auto& object : drawable()) {
        if (object->name == name) return draw(object, object->layer);
    }
    return nullptr;
}

std::vector<MapSprite*> ObjectDrawer::drawAll(bool onlyNew) {
    std::vector<MapSprite*> sprites;
    // The loop has a list of its own, so a listener called by draw() may change the map's objects
    // without upsetting it.
    for (const auto& object : drawable()) {
        if (onlyNew && object->wasDrawn) continue;
        if (MapSprite* sprite = draw(object, object->layer)) sprites.push_back(sprite);
    }
    return sprites;
}

MapSprite* ObjectDrawer::redraw(std::string_view spriteName) {
    MapSprite* sprite = helpers_.sprites.find(spriteName);
    const SpriteExtras* extras = sprite ? sprite->findExtras() : nullptr;
    // Null for an unknown name, for a sprite that was not drawn from an object, and for one whose
    // object has since left its layer.
    if (!extras || !isInLayer(extras->object, extras->objectLayer)) return nullptr;
    helpers_.sprites.remove(*sprite, true);
    return draw(extras->object, extras->objectLayer);
}

// The sprite must have been drawn from an object, as its extras are used without a test. Isometric
// maps and layers without a camera cull nothing.
bool ObjectDrawer::isToBeCulled(const MapSprite& sprite) const {
    const LayerView& layer = view_.layer(sprite.layer);
    if (view_.map.isIsometric() || !layer.camera) return false;
    const bool asksForIt =
        sprite.findExtras()->object->properties.isTrueText("cull") || layer.record.properties.isTrueText("cullObjects");
    // The camera's cells are widened by one on each side, so a sprite goes only once it is a full
    // cell out of view.
    return asksForIt && !view_.cellsUnder(sprite.node, layer).overlaps(layer.camera->grownBy(1, 1));
}

void ObjectDrawer::cull(MapSprite& sprite) {
    const SpriteExtras& extras = sprite.extras();
    const Node& node = sprite.node;
    // One record is shared by all the cells the sprite covers. When bringBack() empties it through
    // one cell, the others see that too.
    const auto waiting =
        std::make_shared<Waiting>(Waiting{extras.object, node.position(), {node.xScale, node.yScale}, node.rotation});
    const CellRect cells = view_.extent(view_.layer(extras.objectLayer));
    view_.cellsUnder(node, view_.layer(sprite.layer)).clippedTo(cells.withFolds()).forEach([&](Cell cell) {
        // The key is the folded cell, the same that bringBack() looks up, so a sprite beyond the
        // edge of a wrapped layer is still found.
        cell = cells.fold(cell);
        auto& list = waiting_[extras.objectLayer][{cell.x, cell.y}];
        // Records already used through another cell are cleared out here, or they would pile up in
        // cells that are not revisited.
        std::erase_if(list, [](const auto& earlier) { return !earlier->object; });
        list.push_back(waiting);
    });
    // Lets drawAll() and bringBack() draw the object again. `extras` belongs to the sprite, so
    // this comes before the removal.
    extras.object->wasDrawn = false;
    helpers_.sprites.remove(sprite, true);
}

std::vector<std::shared_ptr<ObjectRecord>> ObjectDrawer::drawable() const {
    std::vector<std::shared_ptr<ObjectRecord>> objects = findObjects(view_.map, {}, view_.log());
    std::erase_if(objects, [](const auto& object) {
        const Properties& has = object->properties;
        // An object needs a tile, a body or some line or fill property to be drawn; others merely
        // mark a place in the map.
        return !object->gid && !has.has("physics") && !has.has("lineColor") && !has.has("fillColor") &&
               !has.has("lineWidth");
    });
    return objects;
}

bool ObjectDrawer::isInLayer(const std::shared_ptr<ObjectRecord>& object, int layer) const {
    if (!object) return false;
    const auto& objects = view_.map.layer(layer).objects;
    // Compares pointers, not names: another object of the same name does not count.
    return std::find(objects.begin(), objects.end(), object) != objects.end();
}

MapSprite* ObjectDrawer::draw(const std::shared_ptr<ObjectRecord>& object, int layer) {
    if (!view_.isAlive()) return nullptr;
    // The node is created in the group of the object's own layer, even if the "layer" property
    // registers the sprite on another.
    Figure figure =
        makeFigure(view_.map, helpers_.sheets, *object, view_.layer(layer).group, view_.engine.settings.isoScaleMod);
    if (!figure.node) return nullptr;

    const Properties& properties = object->properties;
    const bool isOnPhysicsLayer = helpers_.bodies.isOn(layer);
    const bool asksForBody = isOnPhysicsLayer && properties.isTrueText("physics");
    figure.setup.layer = properties.integer("layer", layer);
    figure.setup.name = object->name.empty() ? nameByPlace({object->x, object->y}, layer) : object->name;
    figure.setup.properties = properties;
    figure.setup.offscreenPhysics = asksForBody && properties.has("offscreenPhysics");
    MapSprite& sprite = helpers_.sprites.add(*figure.node, figure.setup);
    // Set before the body, the light and the listeners, so that whoever is called from here on can
    // find the object from its sprite.
    sprite.extras().object = object;
    sprite.extras().objectLayer = layer;
    object->wasDrawn = true;

    const bool isIsoEllipse =
        view_.map.isIsometric() && !object->gid && object->outline == ObjectRecord::Outline::Ellipse;
    // On a physics layer an isometric ellipse gets a body even without the "physics" property.
    if (asksForBody || (isOnPhysicsLayer && isIsoEllipse)) giveBody(sprite.node, std::move(figure), *object, layer);
    if (const auto light = lightFrom(properties, "lightLayerFalloff", "lightLevelFalloff"))
        helpers_.lights.add(sprite, *light);
    for (auto& [name, signal] : listeners_) {
        // Compares the object's own name, not the one made up from its place, so "*" is the way to
        // hear of unnamed objects.
        if (name == "*" || name == object->name) signal.emit(sprite, *object);
    }
    return &sprite;
}

void ObjectDrawer::giveBody(Node& node, Figure figure, const ObjectRecord& object, int layer) const {
    BodyPlan plan = helpers_.bodies.planFor(layer, object.properties);
    // A shape given in the properties takes the place of the automatic one, and the plan is
    // attached as it is.
    if (pointList(object.properties, "shape")) return helpers_.bodies.attach(node, std::move(plan));

    if (figure.outline) {
        // Bodies take convex pieces, so an outline is cut into triangles. If that fails the sprite
        // stays, without a body.
        std::optional<std::vector<Polygon>> triangles = triangulate(*figure.outline);
        if (!triangles) return view_.log().report("Cannot triangulate polygon (is the polygon intersecting itself?)");
        figure.pieces = std::move(*triangles);
    }
    // The plan's first fixture serves as the pattern, so there must be one. It is copied for each
    // piece: five slices of an ellipse give five fixtures that differ in shape alone.
    Fixture fixture = std::exchange(plan.fixtures, {}).front();
    fixture.radius = figure.radius;
    // A circle has no pieces; the single empty one makes the loop run once.
    if (figure.radius) figure.pieces = {Polygon{}};
    for (Polygon& piece : figure.pieces) {
        fixture.shape = std::move(piece);
        plan.fixtures.push_back(fixture);
    }
    if (!plan.fixtures.empty()) helpers_.bodies.attach(node, std::move(plan));
}

void ObjectDrawer::bringBack(int layer, Cell cell) {
    cell = view_.extent(view_.layer(layer)).fold(cell);
    // The entry is taken out before anything is drawn, so a listener that causes more culling
    // cannot change the list under the loop.
    auto entry = waiting_[layer].extract({cell.x, cell.y});
    if (entry.empty()) return;
    for (auto one = entry.mapped().rbegin(); one != entry.mapped().rend(); ++one) {
        Waiting& waiting = **one;
        // Moving the object out marks the shared record as used. If a sprite covered cells 4 and 5
        // and came back through 4, cell 5 finds a null object, which isInLayer() turns down.
        const std::shared_ptr<ObjectRecord> object = std::move(waiting.object);
        MapSprite* sprite = isInLayer(object, layer) && !object->wasDrawn ? draw(object, layer) : nullptr;
        if (!sprite) continue;
        // draw() starts from the object's record, so whatever moved, scaled or turned the sprite
        // before it was culled is put back here.
        sprite->node.setPosition(waiting.position);
        sprite->node.xScale = waiting.scale.x;
        sprite->node.yScale = waiting.scale.y;
        sprite->node.rotation = waiting.rotation;
    }
}

} // namespace dz::ostrel
