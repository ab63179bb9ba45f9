#pragma once

#include "ostrel/CameraOptions.h"
#include "ostrel/MapSprite.h"
#include "ostrel/ObjectRecord.h"
#include "ostrel/Settings.h"
#include "ostrel/TileOptions.h"

#include <functional>
#include <memory>
#include <span>
#include <string_view>

namespace dz {
class Body;
enum class Folder;
} // namespace dz

namespace dz::ostrel {

class LoadedMap;
struct BodyDefaults;
struct Diagnostics;
struct DrawnTile;
struct Growth;
struct LayerRecord;
struct LayerTile;
struct LightEvent;
struct LightRecord;
struct MapRecord;
struct MapTouch;
struct NoiseOptions;
struct NoiseResult;

enum class Conversion {
    ScreenPosToLevelPos,
    ScreenPosToLoc,
    LevelPosToScreenPos,
    LevelPosToLoc,
    LocToScreenPos,
    LocToLevelPos
};

// The tile-map engine: one loaded map, the sprites that live on it and the camera that looks at it.
//
// Layers, levels and cells count from 1, and an absent layer means the reference layer. Without a loaded map every
// call but the loads and the switches does nothing and answers empty. Completion handlers run inside `update` and may
// do anything to the instance, even load another map.
class Ostrel : public Settings, public CameraReport {
public:
    using Layer = std::optional<int>;

    explicit Ostrel(Runtime& runtime);
    Ostrel(const Ostrel&) = delete;
    Ostrel& operator=(const Ostrel&) = delete;
    ~Ostrel();

    // Maps. A path without an extension gets ".json"; any other extension means the editor's XML form.

    // Replaces the loaded map and all its sprites; the new master group stands on the stage. A missing or faulty file
    // is a Failure and changes nothing. Tiles appear with the first `setCamera`.
    MapRecord& loadMap(std::string_view path);
    MapRecord& loadMap(std::string_view path, Folder folder, bool dropPrevious = false);
    // From now on, each map that is read from its file is held to `check` as well, which throws a Failure for a fault.
    void checkMapsWith(std::function<void(MapRecord& map)> check);
    // Reads a map into the cache. A fault is reported, and met again by the load.
    void preloadMap(std::string_view path);
    void preloadMap(std::string_view path, Folder folder);
    void unloadMap(std::string_view path);
    // Reads a map into the cache, as `loadMap` will find it, and refuses it as that would, with a Failure; null when
    // there is no such file. The map that is shown stays.
    const MapRecord* readMapAhead(std::string_view path);
    // Forgets the maps read ahead, so that a new start of the level reads them afresh.
    void forgetMapsReadAhead();
    std::vector<std::string> getLoadedMaps() const;
    void cleanup(bool dropCache);
    bool isLoaded() const { return loaded() != nullptr; }
    // The last JSON file that `loadMap` read.
    const std::string& mapPath() const;
    // Writes the loaded map, or the cached `source`, as JSON. What cannot be written is a Failure.
    void saveMap(std::optional<std::string> source = {}, std::optional<std::string> destination = {},
                 std::optional<Folder> folder = {}) const;
    std::vector<int> detectSpriteLayers();
    std::vector<int> detectObjectLayers() const;
    void expandMapBounds(const Growth& growth);
    void createLayer(int layer);
    void appendMap(std::string_view path, Folder folder, Cell at, int firstLayer = 1, bool overwrite = false);
    NoiseResult perlinNoise(const NoiseOptions& options);

    // The frame.

    void update(const CameraHook* camera = nullptr);
    // Draws the whole view anew.
    void refresh();
    Diagnostics debug(double callsPerSecond = kFramesPerSecond);

    // Switches. Without a flag a toggle inverts.

    void toggleWorldWrapX(std::optional<bool> flag = {}) { toggleWorldWrap(&Wrap::x, flag); }
    void toggleWorldWrapY(std::optional<bool> flag = {}) { toggleWorldWrap(&Wrap::y, flag); }
    void enableTouchScroll() { setTouchScroll(true); }
    void disableTouchScroll() { setTouchScroll(false); }
    void enablePinchZoom() { setPinchZoom(true); }
    void disablePinchZoom() { setPinchZoom(false); }
    // Every touch of the map while one of the two is on.
    Signal<const MapTouch&>& ostrelTouchScrollPinchZoom();
    void enableTileFlipAndRotation();
    void enableHeightMaps();
    void disableHeightMaps();
    void enableBox2DPhysics(PhysicsMode mode = PhysicsMode::All);
    BodyDefaults& physicsData();
    void toggleLayerPhysicsActive(int layer, bool flag);
    void toggleLayerPhysicsAwake(int layer, bool flag);
    // Of a tile or map object that has been given one.
    Body* bodyOf(const Node& node) const;
    void setScreenBounds(double left, double top, double right, double bottom);
    void setParentGroup(Group& group);

    // Sprites.

    // Puts the node on top of its layer. Registering a node again answers the same record.
    MapSprite& addSprite(Node& node, const SpriteSetup& setup);
    // A node that is not destroyed moves to the stage, and keeps its record.
    void removeSprite(MapSprite& sprite, bool destroy = true);
    MapSprite* findSprite(std::string_view name) const;
    std::vector<MapSprite*> getSprites(const SpriteFilter& filter = {});
    void changeSpriteLayer(MapSprite& sprite, int layer);
    void sendSpriteTo(MapSprite& sprite, Vec2 levelPos);
    void sendSpriteToLoc(MapSprite& sprite, Cell loc);
    void moveSpriteTo(MapSprite& sprite, SpriteMoveRequest request);
    void moveSprite(MapSprite& sprite, double dx, double dy);
    void cancelSpriteMove(MapSprite& sprite, bool fire = true);

    // The camera.

    Group* setCamera(const CameraPlacement& placement);
    CameraPoint getCamera(Layer layer = {});
    void setCameraFocus(MapSprite* sprite, double offsetX = 0, double offsetY = 0);
    // Changes the focus and keeps the offsets that the sprite has.
    void updateCameraFocus(MapSprite* sprite);
    MapSprite* getCameraFocus() const;
    // Dropped while a layer it would move is still moving. With a focus, the move is added to the follow offsets.
    void moveCameraTo(CameraMoveRequest request);
    void moveCamera(double dx, double dy, Layer layer = {});
    void cancelCameraMove(Layer layer = {});
    // Answers every layer's limits, or nothing when it has set none.
    std::vector<Sides> constrainCamera(const CameraConstraint& constraint = {});
    void removeCameraConstraints(Layer layer = {});
    void alignParallaxLayer(int layer, Align xAlign = Align::Center, Align yAlign = Align::Center);
    std::optional<CellRect> getCullingBounds(int layer) const;

    // Coordinates: on the screen, in level units, and in cells.

    Vec2 screenToLevelPos(Vec2 screen, Layer layer = {}) const;
    double screenToLevelPosX(double x, Layer layer = {}) const { return screenToLevelPos({x, 0}, layer).x; }
    double screenToLevelPosY(double y, Layer layer = {}) const { return screenToLevelPos({0, y}, layer).y; }
    Cell screenToLoc(Vec2 screen, Layer layer = {}) const { return levelToLoc(screenToLevelPos(screen, layer)); }
    int screenToLocX(double x, Layer layer = {}) const { return screenToLoc({x, 0}, layer).x; }
    int screenToLocY(double y, Layer layer = {}) const { return screenToLoc({0, y}, layer).y; }
    Vec2 levelToScreenPos(Vec2 levelPos, Layer layer = {}) const;
    double levelToScreenPosX(double x, Layer layer = {}) const;
    double levelToScreenPosY(double y, Layer layer = {}) const;
    Cell levelToLoc(Vec2 levelPos) const;
    int levelToLocX(double x) const { return levelToLoc({x, 0}).x; }
    int levelToLocY(double y) const { return levelToLoc({0, y}).y; }
    Vec2 locToScreenPos(Cell loc, Layer layer = {}) const { return levelToScreenPos(locToLevelPos(loc), layer); }
    double locToScreenPosX(int x, Layer layer = {}) const { return levelToScreenPosX(locToLevelPosX(x), layer); }
    double locToScreenPosY(int y, Layer layer = {}) const { return levelToScreenPosY(locToLevelPosY(y), layer); }
    Vec2 locToLevelPos(Cell loc) const;
    double locToLevelPosX(int x) const { return locToLevelPos({x, 0}).x; }
    double locToLevelPosY(int y) const { return locToLevelPos({0, y}).y; }
    Vec2 convert(Conversion conversion, Vec2 point, Layer layer = {}) const;
    Vec2 isoTransform(Vec2 point) const;
    Vec2 isoTransform2(Vec2 point) const;
    Vec2 isoUntransform(Vec2 point) const;
    Vec2 isoUntransform2(Vec2 point) const;
    Vec2 isoVector(Vec2 vector) const;
    static Vec2 isoVector2(Vec2 vector);

    // The live records and groups. A cell up to one map size outside reads the other side, wrap or no wrap.

    MapRecord* getMap() const;
    Group* getMapObj() const;
    Group* getLayerObj(int layer) const;
    // Of one level, or all.
    std::vector<Group*> getLayerObjs(std::optional<int> level = {}) const;
    std::vector<LayerRecord*> getLayers(std::optional<int> level = {}) const;
    std::optional<int> getLevel(int layer) const;
    Layer getSpriteLayer(int level) const;
    Layer getObjectLayer(int level) const;
    Layer getVisibleLayer(Cell loc) const;
    std::optional<int> getVisibleLevel(Cell loc) const;
    std::optional<Gid> getTileAt(Cell loc, int layer) const;
    std::vector<std::optional<Gid>> getTileAt(Cell loc) const;
    Properties* getTileProperties(Gid tile) const;
    Properties* getTileProperties(Cell loc, int layer) const;
    std::vector<LayerTile> getTilePropertiesByLayer(Cell loc, std::optional<int> level = {}) const;
    Properties* getLayerProperties(Layer layer = {}) const;
    Properties* getMapProperties() const;
    void setTileProperties(Gid tile, std::optional<Properties> properties);
    void setLayerProperties(Layer layer, Properties properties);
    void setMapProperties(Properties properties);

    // Drawn tiles.

    // True when it has made a tile.
    bool updateTile(const TileRequest& request);
    DrawnTile* getTileObj(Cell loc, Layer layer = {}) const;
    // Hidden tiles included.
    std::vector<DrawnTile*> getTileObjsInLayer(Layer layer = {}) const;
    std::vector<DrawnTile*> getTileObjects() const;
    std::vector<DrawnTile*> getTilesWithProperty(const TileFilter& filter = {}) const;
    // A sprite that looks like the tile, which stays.
    MapSprite* makeSprite(const DrawnTile& tile);
    void loadTileSet(std::string name, std::string image, std::optional<std::string> propertiesFile = {});
    std::vector<std::string> getTileSetNames() const;
    // Listeners last as long as their scope and the loaded map.
    void addPropertyListener(std::string property, const Scope& scope, std::function<void(DrawnTile&)> listener);

    // Map objects.

    // The live records; they stay good after `removeObject`.
    std::vector<std::shared_ptr<ObjectRecord>> getObject(const ObjectQuery& query = {}) const;
    void addObject(int layer, ObjectRecord object);
    void removeObject(std::string_view name, Layer layer = {});
    // As removing each in turn, in one pass over each layer.
    void removeObjects(std::span<const ObjectName> names);
    void setObjectProperties(std::string_view name, const ObjectRecord& object, Layer layer = {});
    MapSprite* drawObject(std::string_view name);
    std::vector<MapSprite*> drawObjects(bool onlyNew = false);
    MapSprite* redrawObject(std::string_view name);
    // The name "*" stands for every object.
    void addObjectDrawListener(std::string name, const Scope& scope,
                               std::function<void(MapSprite&, ObjectRecord&)> listener);

    // Fades, tints and zoom, one step an update.

    void fadeTile(Cell loc, Layer layer, double alpha, Timing timing = {});
    void fadeLayer(Layer layer, double alpha, Timing timing = {});
    void fadeLevel(std::optional<int> level, double alpha, Timing timing = {});
    void fadeMap(double alpha, Timing timing = {});
    void tintTile(Cell loc, Layer layer, Color color, Timing timing = {});
    void tintLayer(Layer layer, Color color, Timing timing = {});
    void tintLevel(std::optional<int> level, Color color, Timing timing = {});
    void tintMap(Color color, Timing timing = {});
    void zoom(double scale, Timing timing = {});
    bool isTileFading(Cell loc, int layer) const;
    bool isLayerFading(int layer) const;
    bool isLevelFading(int level) const;
    bool isMapFading() const;
    bool isTileTinting(Cell loc, int layer) const;
    bool isLayerTinting(int layer) const;
    bool isLevelTinting(int level) const;
    bool isMapTinting() const;
    bool isZooming() const;

    // Dynamic lighting, while `enableLighting` is set.

    // The live light, which the next refresh casts.
    LightRecord* addLight(MapSprite& sprite, const LightRecord& light);
    void removeLight(MapSprite& sprite);
    void addLightingListener(MapSprite& sprite, int lightId, const Scope& scope,
                             std::function<void(const LightEvent&)> listener);
    void processLight(int layer, LightRecord& light);
    void processLightRay(int layer, LightRecord& light, double angle);
    void setPointLightSource(MapSprite* sprite);

private:
    struct State;

    // Null too when somebody else has destroyed the master group.
    LoadedMap* loaded() const;
    void checkScreen();
    void toggleWorldWrap(bool Wrap::*axis, std::optional<bool> flag);
    void setTouchScroll(bool isOn);
    void setPinchZoom(bool isOn);
    void listenForTouches();

    std::unique_ptr<State> state_;
};

} // namespace dz::ostrel
