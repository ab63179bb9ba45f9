#pragma once

#include "game/LevelScript.h"
#include "game/backgrounds/Background.h"
#include "game/level/Haul.h"
#include "game/level/LevelHost.h"
#include "game/level/LevelSettings.h"
#include "game/level/Responses.h"
#include "game/level/SpriteList.h"
#include "game/sprite/Sprite.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dz {

namespace ostrel {
class Ostrel;
}

class Camera;
class Controls;
class EffectFactory;
class Hud;

// What a sub-scene takes over from the level it was entered from.
struct LevelCarryOver {
    Haul haul;
    double dt = 1;
    int directionX = 1;
    std::optional<BackgroundDetails> backgroundDetails;
};

// Something that wants a step each frame without being a level object. It is dropped once it is destroyed.
class UpdateListener : public Mortal {
public:
    using Mortal::Mortal;

    virtual void update() {}
    virtual void onPause() {}
    virtual void onUnpause() {}
};

// The world of one level, or of one of its sub-scenes, while it is played: the objects, their boxes, the camera, the
// background and the running script. A restart or a scene exit builds a new one.
class Level final : public Mortal {
public:
    // Names the response to a box near the mover's way.
    using Filter = FunctionRef<Response(Sprite& other)>;
    using Test = FunctionRef<bool(Sprite& sprite)>;
    using Found = SmallVector<Sprite*, 16>;

    // Counts an attempt at the App's current level.
    Level(App& owner, ostrel::Ostrel& tileMap, LevelHost& scene, std::optional<LevelCarryOver> carryOver);
    ~Level() override;

    App& app;
    ostrel::Ostrel& ostrel;
    LevelHost& host;
    const int worldNumber;
    const int levelNumber;
    const bool isBossLevel;
    // One train ride goes from right to left.
    bool runsLeft() const { return worldNumber == 3 && levelNumber == 5; }

    // Most speeds are multiplied by this. It is 1 while the objects are built; the start animation makes it 2.
    double dt = 1;
    Haul haul;
    SpriteList sprites;
    BoxWorld boxWorld{kTileSize};
    LevelSettings levelSettings;
    Owned<Camera> camera;
    Owned<Background> background;
    // The scene's, from the end of the load on.
    Handle<Controls> controls;
    Handle<Hud> hud;
    Signal<Sprite&> spriteAdded;

    bool isBlack = false;
    // Stops the updates of the sprites and the hero; the rest of the main loop goes on.
    bool disableUpdates = false;
    bool systemEventsDisabledDuringScript = false;
    // A beaten boss sets these to hand the frames to its director, for good.
    bool disableSystemRuntime = false;
    bool disableGameLoop = false;
    // By chain number: how many switches it has, and how many of them are on.
    std::map<int, int> switchChains;
    std::map<int, int> activeSwitchChains;

    // Loading.

    // Builds everything from the map, inside `parent`. `sceneProperties` are those of the exit that led here. A map
    // that is missing, damaged or without a hero is a Failure.
    void loadMap(const Properties& sceneProperties, Group& parent);
    const std::string& mapFileName() const { return mapFileName_; }
    // The last of the map's objects that has this name, while the load is on.
    const ObjectRecord* builtObjectNamed(std::string_view name) const;
    // The tile map's layer for objects of that kind.
    int layerOf(MapLayer layer) const;
    void report(const ObjectRecord& object, std::string_view problem) const;
    // The pieces that the pictures of objects drawn in pieces have taken so far.
    std::int64_t piecesMade = 0;

    // Objects.

    // Makes a sprite, lists it and gives it its box. The reference is good for this frame; to keep it, take a Handle.
    template <class T, class... Args>
    T& spawn(Args&&... args) {
        auto sprite = std::make_unique<T>(*this, std::forward<Args>(args)...);
        T& made = *sprite;
        addSprite(std::move(sprite), Sprite::hooksOf<T>());
        return made;
    }
    // During the load, only the objects after the hero's own can ask for him.
    Player& player() const;
    bool hasPlayer() const { return player_ != nullptr; }
    EffectFactory& effectFactory() const { return *effectFactory_; }
    void addUpdateListener(Owned<UpdateListener> listener) { updateListeners_.push_back(std::move(listener)); }

    // Movement. Goals are centres; the position that a move answers is the corner of the box.

    // One step with collision and all its consequences. Without a filter the sprite's own is asked.
    MoveResult moveSprite(Sprite& sprite, Vec2 goal, Filter filter = {});
    // The box steps at once, with responses but no consequences; the picture and the position follow over `time`.
    MoveResult sendSprite(Sprite& sprite, Vec2 goal, Filter filter, double time, Callback onComplete = {});
    void sendSpriteNow(Sprite& sprite, Vec2 centre);
    // Brings the box up to date with the sprite's position and size.
    void updateSprite(Sprite& sprite);
    // The contacts that a move would make. Responses run, but nothing moves.
    MoveResult checkMove(Sprite& sprite, Vec2 goal, Filter filter);
    // The sprites whose boxes overlap the rectangle, oldest first.
    Found query(const Rect& area, Test test = {}) const;
    // Those whose boxes the line crosses, nearest to `from` first.
    Found querySegment(Vec2 from, Vec2 to, Test test = {}) const;

    // Contact with the hero.

    // Ends the contact if the hero no longer touches any box of that name, or in any case when forced.
    void offCollision(Sprite& sprite, bool force = false);
    bool isSpriteOnCollision(const Sprite& sprite) const;
    void onKeyUp();
    void onKeyDown();

    // The screen.

    // The visible area in level units, on the hero's layer.
    Rect screenRect() const;
    static bool isSpriteOnScreen(const Sprite& sprite, const Rect& screen, Vec2 margin = {});
    bool shouldSpritesSoundPlay(const Sprite& sprite) const;
    void updateBackground();

    // What has been picked up or broken stays so when the hero comes back from a sub-scene.

    bool isItemCollected(std::string_view name) const;
    bool isItemNameLikeCollected(std::string_view prefix) const;
    void onCollectItem(std::string_view name);

    // Scripts.

    // Replaces the running script. Null when the name is unknown or the level has had its outcome.
    LevelScript* loadScript(std::string_view name, ScriptArgs args = {});
    // Loads and executes.
    LevelScript* runScript(std::string_view name, ScriptArgs args = {});
    // A script that runs beside the level's own, and that the caller pauses and destroys. Empty for an unknown name.
    Owned<LevelScript> makeScript(std::string_view name, ScriptArgs args);
    LevelScript* currentScript() const { return currentScript_.get(); }

    // The end. The first outcome wins.

    std::optional<LevelOutcome> outcome() const { return outcome_; }
    // Settles the outcome ahead of `onLevelComplete`, and has the won level stored. False if there is one already.
    bool claimCompletion();
    void onLevelComplete(const LevelCompleteOptions& options);
    // A win that goes straight on to another level: no tally, but the level is stored as completed all the same.
    void recordCompletion();
    void onLevelFailed(LevelOutcome outcome);
    void onSceneChange(const Properties& sceneProperties);

    // For the scene and its main loop.

    void stepUpdateListeners();
    void update();
    void pause();
    void unpause();
    bool isPaused() const { return isPaused_; }
    void bringToFront();
    // Random parts, hearts and gears, for debugging and for recording trailers.
    void randomizePlayer();

private:
    friend class Player;
    friend class Sprite;

    void onDestroy() override;
    void addSprite(std::unique_ptr<Sprite> sprite, unsigned hooks);
    void forget(Sprite& sprite);
    void initializeSprites(const Properties& sceneProperties);
    void buildBackground();
    void onPlayerMove();
    std::string keyOf(std::string_view itemName) const;

    std::optional<LevelCarryOver> carryOver_;
    std::string mapFileName_;
    std::vector<ObjectRecord> buildList_;
    mutable std::map<std::string_view, const ObjectRecord*> buildListByName_; // made when first asked
    Player* player_ = nullptr;
    ScopedNode<Group> backgroundGroup_;
    std::unique_ptr<EffectFactory> effectFactory_;
    std::vector<Owned<UpdateListener>> updateListeners_;
    Owned<LevelScript> currentScript_;
    std::optional<LevelOutcome> outcome_;
    bool isOutcomeReported_ = false;
    bool isPaused_ = false;
    bool hasDestroyedSprites_ = false;
};

// The filter of a move that meets nothing.
inline constexpr auto kIgnoreAll = [](Sprite& /*other*/) { return Response::Ignore; };

} // namespace dz
