/*
 * Builds the world map and runs it frame by frame: it loads the map, puts the marker on the
 * current level, and moves marker, camera and land together. walkTo chooses how the camera behaves
 * and from which node the walk starts; after that, update steps the walk until it answers true.
 * selected_ changes as soon as a walk begins, and wasTouched_ remembers a touch on the draggable
 * map until the marker arrives.
 */
#include "levelSelect/MapView.h"

#include "app/App.h"
#include "game/level/MapPartChecks.h"
#include "levelSelect/MapRules.h"
#include "model/Enums.h"
#include "ostrel/MapRecord.h"
#include "ostrel/map/MapCache.h"
#include "platform/Runtime.h"
#include "platform/core/Failure.h"
#include "platform/display/Display.h"
#include "platform/display/Group.h"
#include "platform/display/Shapes.h"
#include "platform/display/Textures.h"
#include "platform/files/Files.h"

#include <cmath>

namespace dz {
namespace {

constexpr std::string_view kMapFile = "map/level-select.json";
constexpr double kCameraY = 216;
constexpr double kMiddleRow = 8;
constexpr double kHiddenColumnsOnTheLeft = 3;
constexpr double kLongWalk = 300;
// Walk needs speeds that divide the 24 units of a tile: at 4 a tile takes six frames, at 6 it
// takes four.
constexpr int kShortWalkSpeed = 4;
constexpr int kLongWalkSpeed = 6;
constexpr double kPanMillisecondsPerUnit = 6;

// The check is handed over before loadMap, so that it is in place when the record is read.
Group& loadWorldMap(const App& app, ostrel::Ostrel& ostrel, Group& parent) {
    ostrel.checkMapsWith([&app](ostrel::MapRecord& map) { checkMapParts(map, true, app.asks); });
    ostrel.toggleWorldWrapX(false);
    ostrel.toggleWorldWrapY(false);
    const ostrel::MapRecord& record = ostrel.loadMap(kMapFile);
    ostrel.setParentGroup(parent);
    // The land is a picture behind the map, so without this only the road could be dragged.
    const Rect area = record.area(record.extent());
    ostrel.addSprite(ostrel.getMapObj()->add<HitRect>(area.centre(), area.size()),
                     {.layer = ostrel.getSpriteLayer(levelOf(LevelSelectMapLayer::Sprites))});
    return *ostrel.getMapObj();
}

// Widens the screen by half a tile on each side, so a tile that is partly in view counts as
// visible. With a screen from x = 100 to 580, centres from 88 to 592 are near enough.
bool isOnScreen(Vec2 centre, const Rect& screen) {
    constexpr double kHalf = kMapTileSize / 2.0;
    return Rect{screen.x - kHalf, screen.y - kHalf, screen.width + 2 * kHalf, screen.height + 2 * kHalf}.contains(
        centre);
}

// These lie up side roads, so that a walk from one of them saves nothing.
bool isOnSideRoad(Stop stop) {
    return stop == Stop{2, 5} || stop == Stop{2, 6} || stop == Stop{3, 3} || stop == Stop{3, 5};
}

} // namespace

// land_ is declared before ostrel_ and map_, so its group joins the parent before the map is
// loaded.
MapView::MapView(App& app, Group& parent, const CompletionSummary* result)
    : app_(app), land_(parent.add<Group>()), ostrel_(app.runtime()), map_(loadWorldMap(app, ostrel_, parent)),
      marker_(app, ostrel_), nodes_(app, ostrel_, result), selected_{app.currentWorldNumber, app.currentLevelNumber} {
    const LevelNode& first = nodes_.all().front();
    // That is the intro's case.
    if (!nodes_.find(selected_)) selected_ = first.stop;

    constrainCamera();
    // The land follows the camera's moves, counted from the left end of the map.
    background_.emplace(app, land_);
    // Going by way of the first node gives the land a start at the left end before the jump to the
    // selected level. Both calls run update, which uses background_, so the land has to exist by
    // now.
    sendPlayerTo(first);
    sendPlayerTo(*nodes_.find(selected_));

    // Touches count only while the map is draggable. One is enough to stop walkTo from tying the
    // camera to the marker at the start of the next walk.
    map_.touched().connect(scope_, [this](TouchEvent&) { wasTouched_ = wasTouched_ || isDraggable_; });
}

// Reads the map through a cache of its own, without building a view. Tilesets without an image are
// passed over, and a failure is thrown again with the map's file name in front.
void MapView::checkFiles(const App& app) {
    Runtime& runtime = app.runtime();
    const Textures& textures = runtime.display().textures();
    ostrel::MapCache cache(runtime.files(), runtime.log);
    cache.checkWith([](ostrel::MapRecord& map) { checkMapParts(map, true, nullptr); });
    const auto record = cache.load(ostrel::MapPath::resolve(kMapFile), Folder::Resource, false, true);
    for (const ostrel::TilesetRecord& tileset : record->tilesets) {
        try {
            if (!tileset.image.empty()) textures.check(tileset.image);
        } catch (const Failure& failure) {
            throw Failure(fmt::format("{}: {}", kMapFile, failure.what()));
        }
    }
    WorldMap::checkPictures(textures);
}

// The left limit is 3 * 24 = 72. The right one depends on the player's progress and is read once,
// when the view is built.
void MapView::constrainCamera() {
    const double halfHeight = app_.edges().height / 2;
    ostrel_.setCamera({.levelPosX = 288, .levelPosY = kCameraY});
    ostrel_.constrainCamera({.levelPos = ostrel::Sides{.left = kHiddenColumnsOnTheLeft * kMapTileSize,
                                                       .top = kMiddleRow * kMapTileSize - halfHeight,
                                                       .right = lastVisibleColumn(app_) * kMapTileSize,
                                                       .bottom = kMiddleRow * kMapTileSize + halfHeight}});
}

// Places the marker without a walk, then runs a frame so that nodes, map and land agree with the
// new camera position.
void MapView::sendPlayerTo(const LevelNode& node) {
    ostrel_.sendSpriteToLoc(marker_.sprite(), node.cell);
    ostrel_.setCamera({.levelPosX = node.cell.x * kMapTileSize, .levelPosY = kCameraY});
    update();
}

void MapView::setDraggable(bool isDraggable) {
    // Touch scrolling is switched only on a real change, so repeated calls with the same value do
    // nothing.
    if (isDraggable == std::exchange(isDraggable_, isDraggable)) return;
    if (isDraggable) {
        ostrel_.enableTouchScroll();
    } else {
        ostrel_.disableTouchScroll();
    }
}

// The marker must be standing on the selected node: the first heading is looked up from that node,
// and Walk counts its steps from the centre of a cell.
void MapView::walkTo(const LevelNode& target) {
    ostrel::MapSprite& marker = marker_.sprite();
    const Vec2 corner = ostrel_.screenToLevelPos({}, marker.layer);
    const Rect screen{corner.x, corner.y, app_.edges().width, app_.edges().height};
    const bool isMarkerOnScreen = isOnScreen(marker.levelPos(), screen);

    if (isMarkerOnScreen && !wasTouched_) {
        ostrel_.setCameraFocus(&marker);
    } else {
        // This comes before any jump below, so distance and speed are measured from where the
        // marker really stood.
        aimCamera(target, screen);
    }

    Stop from = selected_;
    if (!isMarkerOnScreen) {
        // The search starts from selected_, which therefore may not be set to the target until
        // afterwards.
        const LevelNode& shortCut = hiddenNodeNearest(target, screen);
        from = shortCut.stop;
        ostrel_.sendSpriteToLoc(marker, shortCut.cell);
    }
    selected_ = target.stop;
    walk_.emplace(Journey{from, selected_}, marker.levelPos(), walkSpeed_);
    marker_.run();
}

// The camera goes ahead, or waits where the marker is going to pass it.
void MapView::aimCamera(const LevelNode& target, const Rect& screen) {
    const Vec2 from = marker_.sprite().levelPos();
    const Vec2 to = target.centre;
    ostrel_.setCameraFocus(nullptr);
    // Distance is counted along both axes, without the bends of the road. Twelve tiles make 288
    // and are walked at 4; thirteen make 312 and are walked at 6.
    walkSpeed_ = std::abs(to.x - from.x) + std::abs(to.y - from.y) < kLongWalk ? kShortWalkSpeed : kLongWalkSpeed;

    const double middle = screen.centre().x;
    // If the middle of the screen lies between start and target, the camera stays put and stepWalk
    // ties it to the marker when he gets there. The same goes for a camera that is already at his
    // column.
    const bool isOnHisWay = std::min(from.x, to.x) < middle && middle < std::max(from.x, to.x);
    if (isOnHisWay || ostrel_.cameraX == from.x) return;
    // The time grows with the distance, so the pan keeps one pace: 200 units take 1200 ms.
    ostrel_.moveCameraTo(
        {.levelPosX = to.x, .levelPosY = kCameraY, .time = std::abs(to.x - ostrel_.cameraX) * kPanMillisecondsPerUnit});
}

// Where a marker who is out of sight can jump to unseen, to shorten the wait for him.
const LevelNode& MapView::hiddenNodeNearest(const LevelNode& target, const Rect& screen) const {
    // The current node is the fallback. From column 10 to a target in column 40, with columns 30
    // to 50 on screen, nodes in 16, 22 and 28 each beat the one before, and 28 wins. If the target
    // is in the same column, no node qualifies and he starts from where he is.
    const LevelNode* best = nodes_.find(selected_);
    const int direction = best->cell.x < target.cell.x ? 1 : -1;
    for (const LevelNode& node : nodes_.all()) {
        if (isOnSideRoad(node.stop) || isOnScreen(node.centre, screen)) continue;
        const bool isShortOfTarget = (target.cell.x - node.cell.x) * direction > 0;
        if (isShortOfTarget && (node.cell.x - best->cell.x) * direction > 0) best = &node;
    }
    return *best;
}

// The walk is stepped before the map is updated, and the land comes last because it reads the
// map's camera.
bool MapView::update() {
    nodes_.update();
    const bool hasArrived = walk_ && stepWalk();
    ostrel_.update();
    background_->update(ostrel_);
    return hasArrived;
}

bool MapView::stepWalk() {
    ostrel::MapSprite& marker = marker_.sprite();
    const bool hasArrived = walk_->step([this](ostrel::Cell cell) { return roadCellAt(ostrel_, cell); });
    ostrel_.sendSpriteTo(marker, walk_->position());
    // He moves by at most walkSpeed_ in a frame, so he cannot step across a standing camera
    // without coming this close to it.
    if (std::abs(marker.levelPosX - ostrel_.cameraX) <= walkSpeed_) {
        // What is left of a pan would be added to the following, and carry the camera past him.
        ostrel_.cancelCameraMove();
        ostrel_.setCameraFocus(&marker);
    }
    if (!hasArrived) return false;
    // The position was taken from the walk above, so it can go now. Clearing the touch lets the
    // next walk start with the camera on the marker.
    walk_.reset();
    wasTouched_ = false;
    marker_.stop();
    return true;
}

} // namespace dz
