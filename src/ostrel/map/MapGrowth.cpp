/*
 * Enlarges a map record, either by empty edges and layers or by laying another map over it.
 * `appendRecord` works out the growth and the layer plan and checks both before it changes
 * anything; then it grows the map, adds the layers and lets an `Appender` fill or merge them one
 * by one. That order matters: tiles need their cells and layers in place, and gids can be
 * renumbered only once the tilesets are adopted. Layer numbers count from 1 throughout.
 */
#include "ostrel/map/MapGrowth.h"

#include "ostrel/map/MapQueries.h"
#include "ostrel/map/Preparation.h"
#include "ostrel/map/PropertyValues.h"

namespace dz::ostrel {
namespace {

// Each part is cut off at zero by itself, so a bound that would shrink the map takes nothing from
// a push: -3 and 2 give 2, not -1. The sum is 64 bits wide, so that large ints cannot overflow it.
std::int64_t sumOfGains(std::int64_t toBound, int push) {
    return std::max<std::int64_t>(0, toBound) + std::max(0, push);
}

template <class Owner>
void resizeFactorGrids(Owner& owner, CellRect cells) {
    if (owner.heightMap) owner.heightMap->resize(cells);
    if (owner.perlinLighting) owner.perlinLighting->resize(cells);
}

// Which layer of the map each layer of the other goes to. One beyond the present count is a new layer.
std::vector<int> planLayers(const MapRecord& map, const MapRecord& other, int first) {
    const int present = map.layerCount();
    const auto levelOf = [&](int number) { return other.layer(number).properties.integer("level", 1); };
    std::vector<int> plan(other.layers.size());
    const auto planned = [&](int number) -> int& { return plan[static_cast<std::size_t>(number - 1)]; };

    // Runs from the top layer down, because a layer that must go on top renumbers the new ones
    // above it. With three layers of level 1 in the map, `first` 1 and levels 1, 2, 2 in the
    // other, layer 3 goes to 5, layer 2 to 4, and layer 1 stays at 1.
    for (int number = other.layerCount(); number >= 1; --number) {
        const int aim = first + number - 1;
        planned(number) = aim;
        // The count is tested first, since a layer beyond it has no level to ask for. Such aims
        // may skip numbers; `addLayersUpTo` fills the gap with empty layers.
        if (aim > present || map.layer(aim).level >= levelOf(number)) continue;

        // It belongs to a higher level than the layer it aims at, so it goes on top, below the other new ones.
        int higher = 0;
        for (int lower = 1; lower <= number; ++lower)
            higher += levelOf(lower) > map.layers.back().level ? 1 : 0;
        planned(number) = present + std::max(1, higher);
        for (int above = number + 1; above <= other.layerCount(); ++above) {
            if (planned(above) > present) planned(above) = planned(number) + above - number;
        }
    }
    return plan;
}

// Carries out one `appendRecord`, once the map has grown and has its new layers.
class Appender {
public:
    Appender(MapRecord& map, const MapRecord& other, const Appendage& appendage)
        : map_(map), other_(other), appendage_(appendage), ranges_(map.adjustGID[appendage.path]) {
        for (const TilesetRecord& tileset : other.tilesets) {
            const TilesetRecord& own = adoptTileset(tileset);
            if (own.firstgid == tileset.firstgid) continue;
            // Both ends belong to the range. A tileset of 100 frames that moves from gid 1 to 251
            // gives 1 to 100 with a delta of 250, so gid 5 becomes 255.
            ranges_.push_back(
                {tileset.firstgid, tileset.firstgid + own.numFrames() - 1, own.firstgid - tileset.firstgid});
        }
    }

    void merge(const LayerRecord& source, int number) {
        LayerRecord& layer = map_.layer(number);
        Properties offered = source.properties;
        // The objects may end up in another layer than this one; `copyObjects` marks the layer
        // that does receive them.
        offered.erase("objectLayer");
        addMissing(layer.properties, offered);

        if (source.kind == LayerRecord::Kind::Objects) {
            const int home = layer.isObjectLayer() ? number : objectLayerOf(map_, layer.level).value_or(number);
            copyObjects(source, map_.layer(home));
        } else if (source.width > 1) {
            // Tiles do not go into a layer of objects but into the nearest other layer below it.
            // If there is none, `number` reaches 0 and the reference layer takes them.
            while (number >= 1 && map_.layer(number).kind == LayerRecord::Kind::Objects)
                --number;
            copyTiles(source, number >= 1 ? number : appendage_.referenceLayer);
        }
    }

    void fill(const LayerRecord& source, int number) {
        LayerRecord& layer = map_.layer(number);
        layer.name = source.name;
        layer.kind = source.kind;
        layer.image = source.image;
        overwrite(layer.properties, source.properties);
        layer.level = layer.properties.integer("level", 1);
        if (source.kind == LayerRecord::Kind::Objects)
            copyObjects(source, layer);
        else
            copyTiles(source, number);
    }

    std::vector<PlacedTile> placed;

private:
    // Answers the map's tileset of that name.
    const TilesetRecord& adoptTileset(const TilesetRecord& tileset) {
        auto& all = map_.tilesets;
        auto own = std::find_if(all.rbegin(), all.rend(), [&](const auto& one) { return one.name == tileset.name; });
        if (own == all.rend()) {
            // The new tileset follows the last one in the list. Even a tileset without frames
            // takes up one gid, or the next would get the same first gid.
            const Gid firstgid = all.empty() ? 1 : all.back().firstgid + std::max(1, all.back().numFrames());
            all.push_back(tileset);
            own = all.rbegin();
            own->firstgid = firstgid;
            // The copied entries still point at the other map's Properties. They are dropped here
            // and made anew below, so that a later change to one map does not reach the other.
            own->tileproperties.clear();
        }
        for (const auto& [id, properties] : tileset.tileproperties) {
            std::shared_ptr<Properties>& target = own->tileproperties[id];
            if (!target) target = std::make_shared<Properties>();
            addMissing(*target, *properties);
        }
        return *own;
    }

    Gid renumbered(Gid gid) const {
        const auto range = std::find_if(ranges_.begin(), ranges_.end(),
                                        [&](const GidRange& one) { return gid >= one.first && gid <= one.last; });
        return range == ranges_.end() ? gid : gid + range->delta;
    }

    Cell shift() const { return {appendage_.at.x - other_.extent().left, appendage_.at.y - other_.extent().top}; }

    void copyObjects(const LayerRecord& source, LayerRecord& layer) const {
        layer.properties.set("objectLayer", true);
        for (const auto& original : source.objects) {
            // The object itself is copied, not just the pointer, because it is moved and
            // renumbered here while the other map must keep its own.
            ObjectRecord& object = *layer.objects.emplace_back(std::make_shared<ObjectRecord>(*original));
            object.x += static_cast<double>(shift().x) * map_.tilewidth;
            object.y += static_cast<double>(shift().y) * map_.tileheight;
            object.wasDrawn = false;
            if (object.gid) object.gid = renumbered(*object.gid);
        }
    }

    void copyTiles(const LayerRecord& source, int number) {
        LayerRecord& layer = map_.layer(number);
        other_.extent().forEach([&](Cell from) {
            const Cell to{from.x + shift().x, from.y + shift().y};
            const Gid gid = renumbered(source.world.get(from));
            const bool isTaken = layer.world.get(to) != 0;
            // A taken cell stays as it is unless `overwrite` is set, and then even an empty source
            // cell replaces it and clears the tile. A free cell is written only when there is a
            // tile for it. Cleared cells are not reported in `placed`.
            if (isTaken ? !appendage_.overwrite : gid == 0) return;
            layer.world.set(to, gid);
            layer.flipRotation.set(to, source.flipRotation.get(from));
            if (gid != 0) placed.push_back({number, to});
        });
    }

    MapRecord& map_;
    const MapRecord& other_;
    Appendage appendage_;
    std::vector<GidRange>& ranges_;
};

} // namespace

void growMap(MapRecord& map, const Growth& growth) {
    const CellRect now = map.extent();
    using Wide = std::int64_t;
    const Wide left = sumOfGains(Wide{1} - growth.leftBound.value_or(1), growth.pushLeft);
    const Wide up = sumOfGains(Wide{1} - growth.topBound.value_or(1), growth.pushUp);
    const Wide columns = left + sumOfGains(Wide{growth.rightBound.value_or(now.right)} - now.right, growth.pushRight);
    const Wide rows = up + sumOfGains(Wide{growth.bottomBound.value_or(now.bottom)} - now.bottom, growth.pushDown);
    if (columns == 0 && rows == 0) return;
    // Checked while the numbers are still 64 bits wide and before the first change, so that a
    // Failure leaves the map as it was.
    checkSize(map, columns, rows);

    const auto grow = [&](int& width, int& height) {
        width += static_cast<int>(columns);
        height += static_cast<int>(rows);
    };
    map.locOffsetX += static_cast<int>(left);
    map.locOffsetY += static_cast<int>(up);
    grow(map.width, map.height);
    resizeFactorGrids(map, map.extent());
    for (LayerRecord& layer : map.layers) {
        grow(layer.width, layer.height);
        grow(layer.fullWidth, layer.fullHeight);
        const CellRect cells = map.extentOf(layer.fullWidth, layer.fullHeight);
        layer.world.resize(cells);
        layer.flipRotation.resize(cells);
        resizeFactorGrids(layer, map.extent());
    }
    // Large tiles that reached round an edge now have room beside it.
    indexLargeTiles(map);
}

void addLayersUpTo(MapRecord& map, int count, int referenceLayer) {
    if (count <= map.layerCount()) return;
    checkSize(map, 0, 0, count - map.layerCount());
    const LayerRecord& reference = map.layer(referenceLayer);
    while (map.layerCount() < count)
        map.layers.push_back(emptyLayer(map, reference.width, reference.height));
}

std::vector<PlacedTile> appendRecord(MapRecord& map, const MapRecord& other, const Appendage& appendage) {
    // A map appended to itself is read from a copy, since its extent, layers and objects change
    // while they are being read.
    if (&other == &map) return appendRecord(map, MapRecord(other), appendage);

    const CellRect now = map.extent();
    // Keeps the sums below within an int. With columns up to 10, a map 5 wide placed at 8 needs 8
    // + 5 - 1 - 10 = 2 more on the right.
    const CellRect reach = now.grownBy(kMostCellsAcross, kMostCellsAcross);
    if (!reach.contains(appendage.at)) failField("the place of an appended map", "is too far away");
    wholeNumber(appendage.firstLayer, "the first layer of an appended map", 1, kMostLayers);
    const Growth growth{.pushLeft = std::max(0, now.left - appendage.at.x),
                        .pushRight = std::max(0, appendage.at.x + other.width - 1 - now.right),
                        .pushUp = std::max(0, now.top - appendage.at.y),
                        .pushDown = std::max(0, appendage.at.y + other.height - 1 - now.bottom)};
    const int present = map.layerCount();
    const std::vector<int> plan = planLayers(map, other, appendage.firstLayer);
    const int layerCount = std::max(present, *std::max_element(plan.begin(), plan.end()));
    // Columns, rows and layers are checked together here. The two calls below check only their own
    // share, and a Failure in the second would leave the map half grown.
    checkSize(map, growth.pushLeft + growth.pushRight, growth.pushUp + growth.pushDown, layerCount - present);

    growMap(map, growth);
    addLayersUpTo(map, layerCount, appendage.referenceLayer);
    addMissing(map.properties, other.properties);
    Appender appender(map, other, appendage);
    // `present` is the count from before the growth, so it still tells new layers from old.
    // Without `overwrite`, when two source layers end in the same target, the higher one is copied
    // first and keeps the cell.
    for (int number = other.layerCount(); number >= 1; --number) {
        const int target = plan[static_cast<std::size_t>(number - 1)];
        if (target > present)
            appender.fill(other.layer(number), target);
        else
            appender.merge(other.layer(number), target);
    }
    // The tiles are all in place only now; what `growMap` indexed did not include them.
    deriveTileData(map);
    indexLargeTiles(map);
    // A member of a local object is not moved out on its own, so without the move the list would
    // be copied.
    return std::move(appender.placed);
}

} // namespace dz::ostrel
