#pragma once

#include "ostrel/EngineState.h"
#include "ostrel/view/DrawnTiles.h"
#include "platform/display/Group.h"

namespace dz {
class Log;
}

namespace dz::ostrel {

struct Alignment {
    Align x = Align::Center;
    Align y = Align::Center;
};

// One layer as it is shown.
struct LayerView {
    // A diagonal of an isometric map: its tiles, and above them its sprites.
    struct Row {
        Group* group = nullptr;
        Group* tiles = nullptr;
    };

    int number;
    LayerRecord& record;
    Group& group;
    // An orthogonal layer holds its tiles, then under sprite sorting its depth groups, then its sprites.
    Group* tiles = nullptr;
    Group* depthBuffer = nullptr;
    std::deque<Row> rows;

    Wrap wrap;
    // The cells in view, not clipped to the map. Absent until the first update.
    std::optional<CellRect> camera;
    DrawnTiles drawn;
    int drawnTileCount = 0;
    // While the culler walks a block of cells, the pictures of removed tiles gather here, to leave their group in one
    // pass.
    bool isCulling = false;
    std::vector<Node*> culledImages;

    bool hasOwnLimits = false;
    std::optional<Alignment> alignment;
    double alpha = 1; // as fades left it
    Ramp fade;
    ColorRamp tint;

    DrawnTile* tileAt(Cell cell) const { return drawn.find(cell); }
    DrawnTile* shownTileAt(Cell cell) const {
        DrawnTile* tile = tileAt(cell);
        return tile && tile->image ? tile : nullptr;
    }
};

// What a screen rectangle shows of a layer, in level units.
struct Sight {
    Vec2 centre;
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

// The display groups of the loaded map, and the geometry between them and the screen.
class MapView {
public:
    MapView(EngineState& state, std::shared_ptr<MapRecord> record);

    EngineState& engine;
    MapRecord& map;
    Group& master;
    int referenceLayer = 1;
    std::vector<int> spriteLayers;

    // False once the master group is destroyed, as it may be by any handler that the engine calls.
    bool isAlive() const { return life_.isAlive(); }
    const Log& log() const;

    int layerCount() const { return static_cast<int>(layers_.size()); }
    LayerView& layer(int number) const { return *layers_[static_cast<std::size_t>(number - 1)]; }
    // The reference layer for none; null for a number that the map does not have.
    LayerView* findLayer(std::optional<int> number) const;
    LayerView& reference() const { return layer(referenceLayer); }
    CellRect extent(const LayerView& shown) const { return map.extent(shown.record); }
    // The part of the layer's culling rectangle that can hold or fold onto tiles, however far out the camera is.
    CellRect cellsInView(const LayerView& shown) const;
    CellRect cellsUnder(const Node& node, const LayerView& shown) const;
    const LayerView::Row& rowOf(const LayerView& shown, Cell cell) const;

    // Catches up with the record's growth in cells and layers.
    void fitToRecord();
    std::vector<int> detectSpriteLayers();

    // Between level units and a layer group's coordinates, which differ on an isometric map only.
    Vec2 toDisplay(Vec2 levelPos) const;
    Vec2 fromDisplay(Vec2 local) const;
    Vec2 stepToDisplay(Vec2 step) const;
    // Makes the camera's point on the reference layer the one that the two spaces agree on.
    void correctIsometry();
    Vec2 isoCorrection() const { return isoCorrection_; }

    Vec2 screenToLevel(Vec2 screen, const LayerView& shown) const;
    // What `toDisplay` lacks for a point to fall on the tile it belongs to: half a cell on an isometric map.
    Vec2 tileShift() const { return map.isIsometric() ? Vec2{map.tilewidth / 2.0, map.tileheight / 2.0} : Vec2{}; }

    Vec2 centreOf(const LayerView& shown) const;
    Sight measure(const LayerView& shown) const;
    // The screen as culling sees it: with the margins, and carried along by the master group's parent.
    Sight measureForCulling(const LayerView& shown) const;
    // Moves the layer's group so that the point at the screen centre changes by `step`.
    void scroll(LayerView& shown, Vec2 step) const;
    // How much of a camera step the layer takes.
    Vec2 parallaxShare(const LayerView& shown, Vec2 step) const;
    CameraPoint pointAt(Vec2 levelPos) const { return {levelPos, map.cellAt(levelPos)}; }
    void publishCamera(Vec2 levelPos) const;

private:
    void addLayer();
    void fitLayer(LayerView& shown) const;
    Sight sightOf(const LayerView& shown, Rect screen, Vec2 centre, const Transform& toContent) const;

    std::shared_ptr<MapRecord> record_;
    Watch life_;
    std::vector<std::unique_ptr<LayerView>> layers_;
    Vec2 isoCorrection_;
    int rowsBeforeFirst_ = 0;
};

} // namespace dz::ostrel
