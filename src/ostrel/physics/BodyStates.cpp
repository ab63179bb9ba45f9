/*
 * Adjusts a sprite's body to the camera. Once per call, update finds the cells under the sprite,
 * gives up tiles it no longer needs, builds the cells around it, and then sets the active and
 * awake flags. The sprite's physicsRegion ties the steps together: buildCell lists there what it
 * had built, and releaseRegion culls from that list.
 */
#include "ostrel/physics/BodyStates.h"

#include "ostrel/SpriteExtras.h"
#include "ostrel/objects/ObjectDrawer.h"
#include "ostrel/physics/Bodies.h"
#include "ostrel/tiles/TileDrawer.h"
#include "ostrel/view/MapView.h"

namespace dz::ostrel {

void BodyStates::update(MapSprite& sprite) {
    SpriteExtras& extras = sprite.extras();
    const LayerView& layer = view_.layer(sprite.layer);
    const Body* before = bodies_.bodyOf(sprite.node);
    if (!before || !view_.engine.settings.managePhysicsStates || !extras.managePhysicsStates || !layer.camera) return;

    const bool isIsometric = view_.map.isIsometric();
    const CellRect inView = *layer.camera;
    const CellRect cells = view_.cellsUnder(sprite.node, layer);
    // On an isometric map a sprite must ask for ground with offscreenPhysics; elsewhere any body
    // that is not static gets it.
    if (isIsometric ? extras.offscreenPhysics : before->type() != BodyType::Static) {
        const CellRect bounds = cells.grownBy(1, 1);
        // Outside isometric maps the bounds kept are those of the previous update, so a cell is
        // given up one update after the body has left it. The new bounds must be stored after this
        // call.
        releaseRegion(sprite, isIsometric ? bounds : extras.physicsBounds);
        extras.physicsBounds = bounds;
        buildRegion(sprite, bounds);
    }

    // Building tiles calls listeners, which may have removed the sprite.
    Body* body = sprite.isDestroyed() ? nullptr : bodies_.bodyOf(sprite.node);
    // A body with its own ground needs no sleep out of view.
    if (!body || extras.offscreenPhysics) return;
    // Awake cells lie within the active ones. Outside isometric maps, a body wholly in the first
    // column past the view's edge is still active but asleep.
    const bool isAwake = isIsometric ? inView.grownBy(-1, -1).contains(sprite.loc()) : cells.overlaps(inView);
    const bool isActive = isIsometric ? inView.contains(sprite.loc()) : cells.overlaps(inView.grownBy(1, 1));
    if (!sprite.properties.find("isBodyActive")) body->setActive(isActive);
    if (isActive && !sprite.properties.find("isAwake")) body->setAwake(isAwake);
}

// The predicate culls as it goes, so the tile update must not change this sprite's region
// meanwhile. Visibility is judged by the camera of the entry's layer, not the sprite's.
void BodyStates::releaseRegion(MapSprite& sprite, std::optional<CellRect> kept) {
    std::erase_if(sprite.extras().physicsRegion, [&](const SpriteExtras::RegionCell& entry) {
        const std::optional<CellRect>& inView = view_.layer(entry.layer).camera;
        if ((kept && kept->contains(entry.cell)) || (inView && inView->contains(entry.cell))) return false;
        tiles_.update({entry.cell.x, entry.cell.y, entry.layer, TileRequest::kCull, &sprite});
        return true;
    });
}

void BodyStates::buildRegion(MapSprite& sprite, CellRect bounds) {
    for (int number = 1; number <= view_.layerCount(); ++number) {
        const LayerView& layer = view_.layer(number);
        const CellRect cells = view_.extent(layer);
        bounds.clippedTo(cells.withFolds()).forEach([&](Cell cell) {
            buildCell(sprite, layer, cell);
            // This return ends the work for one cell, so isometric maps skip large tiles and
            // waiting objects.
            if (view_.map.isIsometric()) return;
            for (const Cell anchor : layer.record.largeTiles.at(cells.fold(cell, layer.wrap)))
                buildCell(sprite, layer, anchor);
            objects_.drawWaitingAt(number, cell);
        });
    }
}

void BodyStates::buildCell(MapSprite& sprite, const LayerView& layer, Cell cell) {
    // A tile that is already there is not claimed, and so releaseRegion will not cull it on the
    // sprite's behalf.
    if (layer.tileAt(view_.extent(layer).fold(cell, layer.wrap))) return;
    if (!tiles_.update({.locX = cell.x, .locY = cell.y, .layer = layer.number, .owner = &sprite, .onlyPhysics = true}))
        return;
    auto& region = sprite.extras().physicsRegion;
    const SpriteExtras::RegionCell entry{layer.number, cell};
    // A large tile's anchor can come up from several cells, but is listed once.
    if (std::find(region.begin(), region.end(), entry) == region.end()) region.push_back(entry);
}

} // namespace dz::ostrel
