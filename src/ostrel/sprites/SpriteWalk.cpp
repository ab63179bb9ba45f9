/*
 * Walks the nodes on the map's layers and brings each sprite's record in line with its node. Both
 * update and find go through forEachSprite, which takes the layers by rising number, looks into
 * their row and depth groups and has the registry adopt nodes it does not know, so even a search
 * may create records. The order within step matters: the queued move comes first, then position
 * and cell, then body and draw order, and light and culling last, because the later parts read
 * what the earlier ones settle.
 */
#include "ostrel/sprites/SpriteWalk.h"

#include "ostrel/SpriteExtras.h"
#include "ostrel/light/SpriteLights.h"
#include "ostrel/objects/ObjectDrawer.h"
#include "ostrel/physics/BodyStates.h"
#include "ostrel/sprites/Paint.h"
#include "ostrel/sprites/SpriteMotion.h"
#include "ostrel/sprites/SpriteRegistry.h"
#include "ostrel/view/HeightMaps.h"
#include "ostrel/view/MapView.h"

#include <cmath>

namespace dz::ostrel {
namespace {

// Handlers may add and remove children meanwhile, so each is looked up by its place when its turn comes.
template <class Visit>
void fromTheTop(const Group& group, Visit visit) {
    // With five children, if the visit to index 4 takes two away, index 3 no longer exists and is
    // passed over, and the walk goes on at 2.
    for (std::size_t i = group.childCount(); i-- > 0;) {
        if (i < group.childCount()) visit(group.child(i));
    }
}

template <class Visit>
void fromTheBottom(const Group& group, Visit visit) {
    for (std::size_t i = 0; i < group.childCount();) {
        Node& node = group.child(i);
        visit(node);
        // The index rises only if the same node still stands there. When a visit takes the node
        // away, the next one slides into its place and would otherwise be missed.
        if (i < group.childCount() && &group.child(i) == &node) ++i;
    }
}

bool matches(const MapSprite& sprite, const SpriteFilter& filter) {
    // An unset field fits anything. The level is not compared here, since find reads it from the
    // map's layer.
    const auto fits = [](const auto& wanted, const auto& actual) { return !wanted || *wanted == actual; };
    return fits(filter.name, sprite.name) && fits(filter.locX, sprite.locX) && fits(filter.locY, sprite.locY) &&
           fits(filter.levelPosX, sprite.levelPosX) && fits(filter.levelPosY, sprite.levelPosY) &&
           fits(filter.layer, sprite.layer);
}

} // namespace

template <class Visit>
void SpriteWalk::forEachSprite(Visit visit) {
    for (int number = 1; number <= view_.layerCount() && view_.isAlive(); ++number) {
        const LayerView& layer = view_.layer(number);
        const auto visitNode = [&](Node& node) {
            MapSprite* sprite = MapSprite::of(node);
            visit(sprite && sprite->registry_ == &helpers_.registry ? *sprite : helpers_.registry.adopt(node, number));
        };
        for (std::size_t i = layer.rows.size(); i-- > 0;) {
            const LayerView::Row row = layer.rows[i];
            fromTheTop(*row.group, [&](Node& node) {
                if (&node != row.tiles) visitNode(node);
            });
        }
        // The sprites of a layer with rows were met in the rows above, so its own group is not
        // walked.
        if (!layer.rows.empty()) continue;
        fromTheTop(layer.group, [&](Node& node) {
            if (&node == layer.depthBuffer)
                fromTheBottom(*layer.depthBuffer, [&](Node& depth) { fromTheBottom(*depth.asGroup(), visitNode); });
            else if (&node != layer.tiles)
                visitNode(node);
        });
    }
}

void SpriteWalk::update() {
    view_.publishCamera(view_.centreOf(view_.reference()));
    isLightingOn_ = helpers_.lights.isOn();
    area_ = view_.map.area(view_.map.extent());
    // In walk 7 a sprite marked 6 is stepped and marked 7; met again in a later group, it is left
    // alone.
    const unsigned walk = ++walk_;
    forEachSprite([&](MapSprite& sprite) {
        // A sprite that moves to a place still to be walked is not stepped again there.
        if (std::exchange(sprite.lastWalk_, walk) != walk) step(sprite);
    });
}

std::vector<MapSprite*> SpriteWalk::find(const SpriteFilter& filter) {
    std::vector<MapSprite*> found;
    forEachSprite([&](MapSprite& sprite) {
        const bool isOfLevel = !filter.level || view_.map.layer(sprite.layer).level == *filter.level;
        if (isOfLevel && matches(sprite, filter)) found.push_back(&sprite);
    });
    return found;
}

void SpriteWalk::step(MapSprite& sprite) {
    const MapRecord& map = view_.map;
    if (!helpers_.pointLightSource) helpers_.pointLightSource = sprite;
    if (isLightingOn_) helpers_.lights.liftLight(sprite);
    if (sprite.hasQueuedMove() && !view_.engine.camera.isHeld) {
        stepMove(sprite, map.isIsometric());
        // The move may have taken the sprite out of this registry, and then nothing below applies
        // to it.
        if (sprite.registry_ != &helpers_.registry) return;
    }
    if (SpriteExtras* extras = sprite.findExtras()) countDownTransition(*extras);

    const LayerView& layer = view_.layer(sprite.layer);
    sprite.level = layer.record.level;
    // On an isometric map the level position leads and the node follows. Otherwise the node leads,
    // so whatever moved it since the last update is picked up here.
    if (map.isIsometric()) {
        sprite.node.setPosition(view_.toDisplay(sprite.levelPos()));
    } else {
        sprite.levelPosX = sprite.node.x;
        sprite.levelPosY = sprite.node.y;
    }
    if (layer.wrap.x || layer.wrap.y) helpers_.registry.wrapAround(sprite, layer);
    keepInsideMap(sprite);
    sprite.setLoc(map.cellAt(sprite.levelPos()));

    const SpriteExtras* extras = sprite.findExtras();
    if (extras && extras->hasBody) helpers_.bodyStates.update(sprite);
    if (map.isIsometric()) {
        helpers_.registry.enterRow(sprite, false);
    } else if (extras) {
        sortByDepth(sprite);
        if (view_.engine.heightMapsEnabled) distortSprite(view_, sprite);
    }
    if (sprite.lighting) repaint(sprite, layer);
    if (!extras || sprite.isDestroyed()) return;
    helpers_.lights.castLight(sprite);
    if (extras->object && helpers_.objects.isToBeCulled(sprite)) {
        helpers_.bodyStates.releaseRegion(sprite);
        helpers_.objects.cull(sprite);
    }
}

void SpriteWalk::countDownTransition(SpriteExtras& extras) {
    // A running transition holds the countdown back. The update that finds it finished only lets
    // go of it, so counting starts one update later.
    if (extras.transition) {
        if (!extras.transition->isRunning()) extras.transition.reset();
    } else if (extras.transitionDelta) {
        --*extras.transitionDelta;
    }
}

// Only the picture is held back: the level position catches up at the next update.
void SpriteWalk::keepInsideMap(MapSprite& sprite) const {
    if (!sprite.constrainToMap) return;
    const Edges edges = *sprite.constrainToMap;
    Vec2 correction;
    // With the left edge at 0, a sprite at -4 gets a correction of 5 and shows at 1. With the
    // right edge at 640, one at 650 gets -10.
    if (edges.left && sprite.levelPosX < area_.left() + 1) correction.x = area_.left() + 1 - sprite.levelPosX;
    if (edges.top && sprite.levelPosY < area_.top() + 1) correction.y = area_.top() + 1 - sprite.levelPosY;
    if (edges.right && sprite.levelPosX > area_.right()) correction.x = area_.right() - sprite.levelPosX;
    if (edges.bottom && sprite.levelPosY > area_.bottom()) correction.y = area_.bottom() - sprite.levelPosY;
    if (correction != Vec2{}) sprite.node.setPosition(sprite.node.position() + view_.stepToDisplay(correction));
}

void SpriteWalk::sortByDepth(MapSprite& sprite) const {
    SpriteExtras& extras = sprite.extras();
    const Settings& settings = view_.engine.settings;
    const Group* depths = view_.layer(sprite.layer).depthBuffer;
    if (!extras.sortSprite || !settings.enableSpriteSorting || !depths) return;

    const MapRecord& map = view_.map;
    // For a levelPosY of 100.2, a locOffsetY of 0 and tiles 32 high, y is floor(100.2 - 32 + 0.5)
    // = 68. A resolution of 2 then makes bands 16 high.
    const double y = std::floor(sprite.levelPosY + (map.locOffsetY - 1.0) * map.tileheight + 0.5);
    const int unwrapped = cellIndexOf(y, 1.0 * map.tileheight / std::max(1, settings.spriteSortResolution));
    const int depth = CellRect{1, 1, 1, static_cast<int>(depths->childCount())}.wrapped({1, unwrapped}).y;
    // The node changes groups only when its depth does. Depths count from 1 and children from 0.
    if (std::exchange(extras.depth, depth) != depth) {
        depths->child(static_cast<std::size_t>(depth - 1)).asGroup()->insert(sprite.node);
    }
    if (extras.sortSpriteOnce) extras.sortSprite = false;
}

void SpriteWalk::repaint(MapSprite& sprite, const LayerView& layer) const {
    const MapRecord& map = view_.map;
    // Light by cell is used only off isometric maps; elsewhere the whole layer has one light.
    const bool hasFactors = (map.perlinLighting || layer.record.perlinLighting) && !map.isIsometric();
    const Color light = hasFactors ? map.lightAt(layer.record, sprite.loc()) : layer.record.light;
    if (isLightingOn_)
        helpers_.lights.repaint(sprite, light);
    else
        paint(sprite, light);
}

} // namespace dz::ostrel
