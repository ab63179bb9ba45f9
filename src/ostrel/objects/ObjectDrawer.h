#pragma once

#include "ostrel/MapRecord.h"
#include "ostrel/MapSprite.h"

namespace dz::ostrel {

class Bodies;
class MapView;
class SpriteLights;
class TileSheets;
struct Figure;

// Turns map objects into sprites on request, puts away those that ask for it when they leave the view, and brings them
// back when they return.
class ObjectDrawer {
public:
    struct Helpers {
        TileSheets& sheets;
        SpriteRegistry& sprites;
        Bodies& bodies;
        SpriteLights& lights;
    };
    using Drawn = Signal<MapSprite&, ObjectRecord&>;

    ObjectDrawer(MapView& view, Helpers helpers) : view_(view), helpers_(helpers) {}

    MapSprite* drawNamed(std::string_view name);
    std::vector<MapSprite*> drawAll(bool onlyNew);
    MapSprite* redraw(std::string_view spriteName);
    // Emitted for every object of that name, or with "*" for all.
    Drawn& drawnAs(std::string name) { return listeners_[std::move(name)]; }

    bool isToBeCulled(const MapSprite& sprite) const;
    void cull(MapSprite& sprite);
    void drawWaitingAt(int layer, Cell cell) {
        if (!waiting_.empty()) bringBack(layer, cell);
    }

private:
    // A culled object, listed in every cell that it covered.
    struct Waiting {
        std::shared_ptr<ObjectRecord> object; // null once it is back
        Vec2 position;
        Vec2 scale;
        double rotation = 0;
    };
    using WaitingCells = std::map<std::pair<int, int>, std::vector<std::shared_ptr<Waiting>>>;

    std::vector<std::shared_ptr<ObjectRecord>> drawable() const;
    bool isInLayer(const std::shared_ptr<ObjectRecord>& object, int layer) const;
    MapSprite* draw(const std::shared_ptr<ObjectRecord>& object, int layer);
    void giveBody(Node& node, Figure figure, const ObjectRecord& object, int layer) const;
    void bringBack(int layer, Cell cell);

    MapView& view_;
    Helpers helpers_;
    std::map<std::string, Drawn> listeners_;
    std::map<int, WaitingCells> waiting_; // by object layer
};

} // namespace dz::ostrel
