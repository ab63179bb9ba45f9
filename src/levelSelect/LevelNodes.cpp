/*
 * Reads the level nodes from fixed cells of the loaded map, then puts a tap area and an icon on
 * each one that the player's progress reveals, with a lock where a level has just opened. A tap is
 * passed on through the tapped signal with its node. The locks wait for breakLocks, and after that
 * both their timer and their fall advance only through update, which the owner has to keep
 * calling.
 */
#include "levelSelect/LevelNodes.h"

#include "app/App.h"
#include "levelSelect/Lock.h"
#include "levelSelect/MapRules.h"
#include "model/Enums.h"
#include "ostrel/Ostrel.h"
#include "platform/core/Failure.h"
#include "platform/display/Group.h"
#include "platform/display/Shapes.h"
#include "spritesheets/Atlas.h"
#include "util/Sfx.h"

namespace dz {
namespace {

constexpr int kNodeLayer = 2;
// Of two nodes in one column, a marker who is out of sight jumps to the one that is listed first.
constexpr ostrel::Cell kNodeCells[] = {
    {7, 9},  {10, 7},  {13, 11}, {16, 7}, {19, 9}, {22, 11}, {28, 11}, {25, 7}, {28, 7},
    {34, 7}, {34, 11}, {40, 7},  {40, 9}, {43, 9}, {46, 7},  {49, 11}, {52, 7}, {52, 11},
    {58, 9}, {61, 7},  {61, 11}, {67, 9}, {70, 7}, {73, 7},  {73, 11}, {76, 9}, {82, 9},
};
constexpr Size kTapArea{48, 48};
constexpr double kLockDelay = 1000;
constexpr double kUnlockSoundDelay = 1000;

// The boss mark wins if a tile carries both.
NodeKind kindOf(const Properties& tile) {
    if (tile.has("isBossLevel")) return NodeKind::Boss;
    return tile.has("isTrainLevel") ? NodeKind::Train : NodeKind::Plain;
}

} // namespace

// Track and stop are looked up separately, so a cell may have either, both or neither.
RoadCell roadCellAt(const ostrel::Ostrel& ostrel, ostrel::Cell cell) {
    RoadCell found;
    if (const auto tile = trackAt(ostrel, ostrel.locToLevelPos(cell))) found.track = tile->shape;
    if (const Properties* node = ostrel.getTileProperties(cell, kNodeLayer); node && node->has("worldNumber"))
        found.stop = Stop{node->integer("worldNumber", 0), node->integer("levelNumber", 0)};
    return found;
}

LevelNodes::LevelNodes(App& app, ostrel::Ostrel& ostrel, const CompletionSummary* result) : app_(app), ostrel_(ostrel) {
    for (const ostrel::Cell cell : kNodeCells) {
        // A listed cell without a node on this map is passed over; only a map with none at all is
        // refused.
        if (const auto stop = roadCellAt(ostrel, cell).stop)
            nodes_.push_back({*stop, cell, ostrel.locToLevelPos(cell)});
    }
    if (nodes_.empty()) throw Failure(fmt::format("{}: has no level nodes", ostrel.mapPath()));
    // Placing waits until the list is complete, because the tap handlers keep references to its
    // elements, and a vector that grows may move them. For the same reason nodes_ must not change
    // later. Nodes that are not yet on the map stay in the list, so find still answers them.
    for (const LevelNode& node : nodes_) {
        if (isOnMap(app, node.stop)) place(node, result);
    }
}

void LevelNodes::place(const LevelNode& node, const CompletionSummary* result) {
    Group& map = *ostrel_.getMapObj();
    const auto addAt = [&](Node& picture, Vec2 centre) {
        ostrel_.addSprite(picture, {.layer = ostrel_.getSpriteLayer(levelOf(LevelSelectMapLayer::Sprites)),
                                    .levelPosX = centre.x,
                                    .levelPosY = centre.y});
    };

    HitRect& area = map.add<HitRect>(Vec2{}, kTapArea);
    addAt(area, node.centre);
    area.tapped().connect(scope_, [this, &node](TapEvent& event) {
        event.isHandled = true;
        tapped.emit(node);
    });

    // The tile is there to be read, as the constructor lists only cells in which roadCellAt found
    // a node.
    const NodeKind kind = kindOf(*ostrel_.getTileProperties(node.cell, kNodeLayer));
    addAt(map.add<Image>(app_.atlas(AtlasId::MapIcons).frame(iconOf(app_, node.stop, kind))), node.centre + Vec2{0, 1});

    if (!result || !hasJustOpened(app_, node.stop, *result)) return;
    locks_.push_back(&map.add<Lock>(app_, ostrel_, node.centre));
    addAt(*locks_.back(), node.centre);
}

const LevelNode* LevelNodes::find(Stop stop) const {
    for (const LevelNode& node : nodes_) {
        // The finale has no node of its own and is looked up as the last boss.
        if (node.stop == (stop == kFinale ? kLastBoss : stop)) return &node;
    }
    return nullptr;
}

void LevelNodes::breakLocks() {
    // With no locks the flag is left alone; otherwise exchange sets it and answers whether an
    // earlier call already had.
    if (locks_.empty() || std::exchange(areLocksBreaking_, true)) return;
    // The one timer slot serves both waits in turn: the locks start 1000 after the call, and the
    // sound follows 1000 after that.
    lockTimer_.start(kLockDelay, [this] {
        for (Lock* lock : locks_)
            lock->start();
        lockTimer_.start(kUnlockSoundDelay, [this] { app_.sfx().play(Sound::Unlock, {.isUiFx = true}); });
    });
}

void LevelNodes::update() {
    lockTimer_.update();
    for (Lock* lock : locks_)
        lock->update();
}

} // namespace dz
