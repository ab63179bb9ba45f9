#pragma once

#include "ostrel/camera/Camera.h"
#include "ostrel/light/SpriteLights.h"
#include "ostrel/light/TileLighting.h"
#include "ostrel/objects/ObjectDrawer.h"
#include "ostrel/physics/Bodies.h"
#include "ostrel/physics/BodyStates.h"
#include "ostrel/sprites/SpriteRegistry.h"
#include "ostrel/sprites/SpriteWalk.h"
#include "ostrel/tiles/TileAnimator.h"
#include "ostrel/tiles/TileCuller.h"
#include "ostrel/tiles/TileDrawer.h"
#include "ostrel/tiles/TileSheets.h"
#include "ostrel/view/MapView.h"
#include "ostrel/view/TimedChanges.h"

namespace dz::ostrel {

struct Appendage;
struct Growth;

// Everything that begins with a load and ends with the next load or a clean-up. Being a Mortal, it can be ended by a
// handler in the middle of its own update.
class LoadedMap final : public Mortal {
public:
    LoadedMap(EngineState& engine, std::shared_ptr<MapRecord> record, const std::string& path);

    // Each knows only those above it.
    MapView view;
    TileSheets sheets;
    LightField lightField{view};
    LightCaster lightCaster{view, lightField};
    SpriteLights spriteLights{view, lightField, lightCaster};
    TileLighting tileLighting{view, lightField};
    SpriteRegistry sprites{view, spriteLights, tileLighting.pointLightSource};
    Bodies bodies{view};
    TileAnimator animator{view.map, sheets};
    TileDrawer tiles{view, {sheets, animator, tileLighting, bodies, sprites}};
    ObjectDrawer objects{view, {sheets, sprites, bodies, spriteLights}};
    TileCuller culler{view, tiles, objects};
    BodyStates bodyStates{view, bodies, tiles, objects};
    SpriteWalk walk{view, {sprites, spriteLights, bodyStates, objects, tileLighting.pointLightSource}};
    Camera camera{view};
    TimedChanges changes{view};

    // The phases of a frame, in their order.
    void update(const CameraHook* hook);
    // Works out again what follows from the properties, and removes the tiles in view for the next update to redraw.
    void invalidate();
    void deriveTiles();
    void setLayerProperties(int layer, Properties properties);
    // The number, or with a warning the nearest layer that exists.
    int nearestLayer(int layer, const char* tooLow, const char* tooHigh) const;
    // The highest tile layer that is showing and has a tile there, else the top layer.
    int visibleLayerAt(Cell cell) const;
    std::vector<int> detectObjectLayers() const;

    void grow(const Growth& growth);
    void createLayer(int layer);
    void append(const MapRecord& other, Appendage appendage);

private:
    void onDestroy() override;
    void fitToRecord();
};

} // namespace dz::ostrel
