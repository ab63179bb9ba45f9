#pragma once

#include "ostrel/Cell.h"
#include "ostrel/Steps.h"
#include "platform/core/Properties.h"
#include "platform/display/Node.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dz::ostrel {

class SpriteRegistry;
struct SpriteExtras;

// How a sprite takes its layer's light: as its own fill, as its children's fills, or as its children's strokes.
enum class SpriteKind { Sprite, ImageRect, Group, Vector };

// The map edges that hold a sprite in.
struct Edges {
    bool left = true;
    bool top = true;
    bool right = true;
    bool bottom = true;
};

// Heights of the top-left, bottom-left, bottom-right and top-right corner.
using CornerHeights = std::array<double, 4>;

struct SpriteSetup {
    SpriteKind kind = SpriteKind::Sprite;
    // Without either, the layer whose group holds the node, or else the reference layer.
    std::optional<int> layer;
    std::optional<int> level;
    // The centre; else the centre of a cell; else where the node stands.
    std::optional<double> levelPosX;
    std::optional<double> levelPosY;
    std::optional<int> locX;
    std::optional<int> locY;
    // The node is scaled from its source size (by default its own) to its level size.
    std::optional<double> levelWidth;
    std::optional<double> levelHeight;
    std::optional<double> sourceWidth;
    std::optional<double> sourceHeight;
    // From the position to the centre of the picture. Giving one sets the anchor.
    std::optional<double> offsetX;
    std::optional<double> offsetY;
    // Like `lighting`, it counts only when the node is registered for the first time.
    std::string name;
    std::optional<Color> color;
    bool lighting = true;
    std::optional<Edges> constrainToMap;
    Properties properties;
    bool sortSprite = false;
    bool sortSpriteOnce = false;
    bool offscreenPhysics = false;
    bool followHeightMap = false;
    std::optional<CornerHeights> heightMap;
    std::optional<bool> managePhysicsStates;
};

// An eased move. A coordinate that is not given stays as it is; a cell wins over a level position.
struct SpriteMoveRequest {
    std::optional<double> levelPosX;
    std::optional<double> levelPosY;
    std::optional<int> locX;
    std::optional<int> locY;
    double time = 0;
    easing::Curve transition = easing::linear;
    Callback onComplete;
    std::optional<Edges> constrainToMap;
    // Replaces a running move. Without it a request made during a move is dropped.
    bool override = false;
};

// What `getSprites` looks for; every field that is given must match.
struct SpriteFilter {
    std::optional<std::string> name;
    std::optional<int> locX;
    std::optional<int> locY;
    std::optional<double> levelPosX;
    std::optional<double> levelPosY;
    std::optional<int> layer;
    std::optional<int> level;
};

// What the tile map knows of a node that lives on it. The node owns the record, which ends when the node does.
class MapSprite final : public Mortal {
public:
    struct Move {
        Steps x;
        Steps y;
        Callback onComplete;
    };

    explicit MapSprite(Node& owner);
    ~MapSprite() override;

    // Null for a node that has never been on a map.
    static MapSprite* of(const Node& node) { return static_cast<MapSprite*>(node.attachment.get()); }

    Node& node;
    // The centre and its cell. On an orthogonal map every update reads them back from the node's position.
    double levelPosX = 0;
    double levelPosY = 0;
    int locX = 0;
    int locY = 0;
    int layer = 1;
    int level = 1;
    // False when registered or cancelled, true during a move, absent after its last step. Only a report: whether a
    // move runs is `hasQueuedMove`.
    std::optional<bool> isMoving;
    // While set, every update paints the node in its layer's light times `color`.
    bool lighting = false;
    bool wrapX = true;
    bool wrapY = true;
    std::optional<Edges> constrainToMap;
    SpriteKind kind = SpriteKind::Sprite;
    Color color;
    Move move;

    double levelWidth = 0;
    double levelHeight = 0;
    double offsetX = 0;
    double offsetY = 0;
    std::string name; // unique when registered
    Properties properties;
    // For each layer, how far from this sprite the camera stays while it follows it.
    std::vector<Vec2> cameraOffsets;

    Vec2 levelPos() const { return {levelPosX, levelPosY}; }
    Cell loc() const { return {locX, locY}; }
    void setLoc(Cell cell) {
        locX = cell.x;
        locY = cell.y;
    }
    bool hasQueuedMove() const { return !move.x.isEmpty(); }

    // Sorting, lights, bodies and height maps, which few sprites use; made on first use.
    SpriteExtras& extras();
    SpriteExtras* findExtras() const { return extras_.get(); }

private:
    friend class SpriteRegistry;
    friend class SpriteWalk;
    void onDestroy() override;

    unsigned lastWalk_ = 0;
    std::unique_ptr<SpriteExtras> extras_;
    SpriteRegistry* registry_ = nullptr;
    std::string registeredName_;
};

} // namespace dz::ostrel
