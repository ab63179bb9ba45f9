#pragma once

#include "game/sprite/Facing.h"
#include "game/sprite/SpriteTraits.h"
#include "model/Enums.h"
#include "model/Sounds.h"
#include "ostrel/MapSprite.h"
#include "ostrel/ObjectRecord.h"
#include "platform/boxes/BoxWorld.h"
#include "platform/display/AnimatedImage.h"
#include "platform/display/Group.h"
#include "spritesheets/Atlas.h"
#include "util/FpsTimer.h"

#include <cstdint>
#include <optional>
#include <string>

namespace dz {

class App;
class Level;
class Player;
class Sprite;

using ostrel::ObjectRecord;

inline constexpr double kTileSize = 24;
inline constexpr int kOnce = 1; // the loop count of a sequence that ends

// A blow struck at an enemy, a shot or something breakable.
struct DamageInfo {
    int damage = 1;
    bool isJumpAttack = false;
    std::optional<int> attackDirection;
};

// What has stopped an enemy: a box, the end of the ground, or else the level's left edge.
struct WallContact {
    const Sprite* wall = nullptr;
    bool isLedge = false;
};

// Where a sprite's picture goes on the tile map. Only the size must be given.
struct Placement {
    Size size;
    std::optional<Vec2> centre;     // by default the map object's
    std::optional<int> layer;       // by default the map object's
    std::optional<Size> sourceSize; // the picture is scaled from this to `size`
    Vec2 offset;
};

// The hooks whose mere presence changes what others do. A sprite has one when its class overrides the function and it
// has not been switched off.
enum class Hook : std::uint8_t { Update, UpdateSequence, UpdateAfterPlayer, OnCollision, OnTakeDamage, OnDeath };

// The base of every level object. Make one with `Level::spawn`; end it with `destroy`. A constructor that finds its
// object should not exist calls `destroy` itself.
//
// A sprite starts as an invisible box on its map object's rectangle. One of the `show...` calls gives it a picture and
// a place on the tile map, which also makes its name unique. It moves only through the level.
class Sprite : public Mortal, public BoxItem, public SpriteTraits {
public:
    Sprite(Level& owner, std::string typeName, ObjectRecord record);

    Level& level;
    const std::string type;
    std::string name;
    ObjectRecord object;
    Properties& properties; // the object's

    // Motion, in level units a frame. Walkers use the first pair; shots and track movers the second.
    double currentVelX = 0;
    double currentVelY = 0;
    double vx = 0;
    double vy = 0;
    double gravity = 0.25;
    double friction = 0.14;
    double maxVelY = 6;
    bool hasGravity = true;
    bool isGrounded = false;
    bool isJumping = false;

    // Fighting.
    int damage = 1; // dealt on contact
    int spoilLevel = 0;
    bool isDead = false;
    bool isInvincible = false;
    bool isGettingHit = false;

    // Contact with the hero, kept by the level.
    bool isOnCollision = false;
    std::optional<bool> playerIsOnTop; // tracked only for those that start it at false
    double onCollisionOffset = 1;      // how far below his feet the hero still touches this

    // When the main loop updates it. The first three are refreshed every tenth frame.
    bool isOnScreen = false;
    bool isNearScreen = false;
    bool isFarOffScreen = false;
    bool alwaysUpdate = false;
    bool updateNearScreen = false;
    bool movesFarOffScreen = false;
    bool dontPauseOffscreen = false;
    bool dontHideOffscreen = false;
    bool dontCheckOnScreen = false;
    bool isAnimated = false;
    // A member of an update group is updated by that group's updater alone.
    std::optional<std::string> updateGroupName;
    Handle<Sprite> groupUpdater;
    bool canShoot = true; // a cannon group holds its members' fire with this

    // Of a group of emitters, the one with `sfxGroup` sounds for those with `noSfx`.
    bool noSfx = false;
    bool sfxGroup = false;

    // Geometry. The position is the centre.
    Vec2 levelPos() const { return placement_ ? placement_->levelPos() : centre_; }
    double levelPosX() const { return levelPos().x; }
    double levelPosY() const { return levelPos().y; }
    double levelWidth() const { return size_.width; }
    double levelHeight() const { return size_.height; }
    Rect levelRect() const;
    int layer() const { return placement_ ? placement_->layer : object.layer; }
    // The collision box, from the top-left corner of the level rectangle.
    virtual Rect getBoundingBox() const { return boundingBox_.value_or(Rect{0, 0, size_.width, size_.height}); }
    // The collision box in level units: where it is, or where it would be with that centre.
    Rect box() const { return boxAt(levelPos()); }
    Rect boxAt(Vec2 centre) const;
    // An eased move is under way.
    virtual bool isMoving() const;
    // Where a stomp's spark shows.
    virtual Vec2 getHitPosition() const;
    // These follow the group's updater, where there is one.
    bool isSpriteNearScreen() const { return groupUpdater ? groupUpdater->isNearScreen : isNearScreen; }
    bool isSpriteFarOffScreen() const { return groupUpdater ? groupUpdater->isFarOffScreen : isFarOffScreen; }

    // These change the sprite alone; `Level::updateSprite` brings the collision world up to date.
    void setBoundingBox(Rect fromTopLeft) { boundingBox_ = fromTopLeft; }
    void setLevelSize(Size size);
    void placeAt(Vec2 centre);
    void changeLayer(MapLayer layer);

    // The picture, once shown.
    bool hasView() const { return view_ != nullptr; }
    Node& view() const;
    ostrel::MapSprite* placement() const { return placement_.get(); }
    void setVisible(bool isVisible);
    // While set, the tile map paints the picture in its layer's light on every update.
    void setLighting(bool isLit);

    // The animation, once shown.
    bool hasAnimation() const { return animation_ != nullptr; }
    AnimatedImage& animation() const;
    const std::string& sequence() const { return animation().sequence(); }
    // From its first frame.
    void play(std::string_view sequenceName) { animation().play(sequenceName); }
    // Plays it unless it is the one showing.
    void switchTo(std::string_view sequenceName);
    // The same, going on from the frame number that shows.
    void switchKeepingFrame(std::string_view sequenceName);
    // For the level's pause, and for when it is far off screen.
    void pauseAnimation(bool keepVisible);
    void unpauseAnimation();

    bool has(Hook hook) const { return (hooks_ & ~hooksOff_ & bitOf(hook)) != 0; }
    void switchOn(Hook hook) { hooksOff_ &= ~bitOf(hook); }
    void switchOff(Hook hook) { hooksOff_ |= bitOf(hook); }

    // Null when it is of another class. For look-ups; filters go by traits.
    template <class T>
    T* as() {
        return dynamic_cast<T*>(this);
    }

    // The frame.
    virtual void update() {}
    virtual void updateSequence() {}
    virtual void updateAfterPlayer() {}
    // Heard after everybody else who listens to the animation.
    virtual void onAnimation(const AnimationEvent& /*event*/) {}

    // The level's life.
    virtual void onSpriteInitialization() {}
    virtual void onGameStart() {}
    virtual void onPause() {}
    virtual void onUnpause() {}

    // The hero has moved into it; he has left it; he presses up or down inside it; his move came close to a trigger.
    virtual void onCollision(Player& /*hero*/, const Contact& /*contact*/) {}
    virtual void offCollision();
    virtual void onKeyUp() {}
    virtual void onKeyDown() {}
    virtual void onTrigger() {}
    // An enemy, a shot or a pick-up has moved into this kill volume.
    virtual void onVictim(Sprite& /*victim*/) {}

    // Its own moves. `filter` is asked about every box near the way, perhaps more than once.
    virtual Response filter(Sprite& /*other*/) { return Response::Ignore; }
    // Set by a class whose `filter` takes no box but the hero's and does nothing when asked about another: its own
    // moves then look at his box alone, however many others lie near.
    bool filtersHeroAlone = false;
    virtual void handleCollisions(const MoveResult& /*move*/) {}
    virtual void onWallCollision(WallContact /*contact*/) {}
    virtual void onLanding() {}

    virtual void onTakeDamage(const DamageInfo& /*blow*/) {}
    virtual void onDeath() {}

    // News from elsewhere in the level: the lights, a floor button, a secret wall of that group.
    virtual void onBlack() {}
    virtual void onColor() {}
    virtual void onButton(bool /*isOn*/) {}
    // A moving platform has passed a track script that names this sprite; a wall bursts in that direction.
    virtual void onTrackCue(int /*direction*/) {}
    virtual void onSecretAreaBreak() {}
    // A floor button is told what it switches.
    virtual void onButtonGroup(const std::vector<Handle<Sprite>>& /*group*/) {}
    std::optional<std::string> secretAreaGroupName;

    // Leaves the level a moment later, outside the move or the update that asks for it.
    void removeSoon();

protected:
    App& app() const;
    Player& hero() const;
    double dt() const;
    const Atlas& atlas(AtlasId id) const;
    int layerOf(MapLayer layer) const;
    void playSound(Sound sound) const;
    // Tells of a fault in the map object, naming the map and the object.
    void report(std::string_view problem) const;

    // A sprite shows one thing, once.
    AnimatedImage& showAnimation(Sequences sequences, const Placement& placement);
    Image& showImage(const ImageFrame& frame, const Placement& placement);
    Group& showGroup(const Placement& placement);
    // A place on the tile map, for eased moves and a unique name, with nothing to see.
    void showNothing(const Placement& placement);
    // The tile map holds a picture's centre inside the map unless told this.
    void allowOutsideMap();
    // Makes one part of a group the sprite's `animation`.
    void useAnimation(AnimatedImage& body);

    // For whatever else must end with it. Its timers, picture and box go by themselves.
    virtual void destroySprite() {}

private:
    friend class Level;

    static constexpr unsigned bitOf(Hook hook) { return 1U << static_cast<unsigned>(hook); }
    template <class T>
    static constexpr unsigned hooksOf();

    void onDestroy() final;
    void place(Node& node, ostrel::SpriteKind kind, const Placement& placement);

    Vec2 centre_;
    Size size_;
    std::optional<Rect> boundingBox_;
    Handle<ostrel::MapSprite> placement_;
    Node* view_ = nullptr;
    AnimatedImage* animation_ = nullptr;
    unsigned hooks_ = ~0U;
    unsigned hooksOff_ = 0;
    bool isAnimationPaused_ = false;
    bool isHiddenOffScreen_ = false;
    bool isLeaving_ = false;
};

// A function that T merely inherits is still a member of Sprite.
template <class T>
constexpr unsigned Sprite::hooksOf() {
    using Plain = void (Sprite::*)();
    using Touched = void (Sprite::*)(Player&, const Contact&);
    using Struck = void (Sprite::*)(const DamageInfo&);
    // clang-format off
    return (requires { { &T::update } -> std::same_as<Plain>; } ? 0 : bitOf(Hook::Update)) |
           (requires { { &T::updateSequence } -> std::same_as<Plain>; } ? 0 : bitOf(Hook::UpdateSequence)) |
           (requires { { &T::updateAfterPlayer } -> std::same_as<Plain>; } ? 0 : bitOf(Hook::UpdateAfterPlayer)) |
           (requires { { &T::onCollision } -> std::same_as<Touched>; } ? 0 : bitOf(Hook::OnCollision)) |
           (requires { { &T::onTakeDamage } -> std::same_as<Struck>; } ? 0 : bitOf(Hook::OnTakeDamage)) |
           (requires { { &T::onDeath } -> std::same_as<Plain>; } ? 0 : bitOf(Hook::OnDeath));
    // clang-format on
}

// The sprite that a move has met.
inline Sprite& otherOf(const Contact& contact) {
    return static_cast<Sprite&>(*contact.other);
}

// Whether the event is the end of either side's form of that sequence.
inline bool endsSided(const AnimationEvent& event, std::string_view stem, std::string_view suffix = {}) {
    return event.phase == AnimationPhase::Ended && isSided(event.sequence, stem, suffix);
}

// A map object for a sprite that is made while the level runs.
ObjectRecord objectAt(Vec2 centre, Size size, int layer, Properties properties = {});

} // namespace dz
