/*
 * Ties a level object to its picture, its animation and its place on the tile map. Until one of
 * the show functions runs, position and size live in the sprite itself; place then registers the
 * node with the tile map, and from there on the placement holds the true position. Off-screen
 * pausing records what it stopped or hid, so that resuming restores just that. Destruction runs
 * through onDestroy, which takes the sprite out of the level, lets the subclass clean up, and only
 * then removes the picture.
 */
#include "game/sprite/Sprite.h"

#include "app/App.h"
#include "game/Level.h"
#include "game/sprite/Player.h"
#include "ostrel/Ostrel.h"
#include "util/Sfx.h"

#include <cctype>
#include <stdexcept>

namespace dz {
namespace {

constexpr double kRemovalDelay = 10;
constexpr double kHitSparkRise = 3;

void logLife(const Sprite& sprite, std::string_view event) {
    const Log& log = sprite.runtime().log;
    // An empty type has no first letter to take, so it is left out. Otherwise "player" is logged
    // as "Player: new".
    if (!log.isPrinting || sprite.type.empty()) return;
    const auto initial = static_cast<char>(std::toupper(static_cast<unsigned char>(sprite.type.front())));
    log.print("{}{}: {}", initial, sprite.type.substr(1), event);
}

} // namespace

// The name is read from the record before the record is moved into object; members are initialised
// in the order the class declares them, so moving name below object there would break this.
// properties refers to the sprite's own copy, not to the caller's record.
Sprite::Sprite(Level& owner, std::string typeName, ObjectRecord record)
    : Mortal(owner.runtime()), level(owner), type(std::move(typeName)), name(record.name.empty() ? type : record.name),
      object(std::move(record)), properties(object.properties), spoilLevel(properties.integer("spoilLevel", 0)),
      alwaysUpdate(properties.has("alwaysUpdate")), updateGroupName(properties.text("updateGroupName")),
      centre_(object.centre()), size_{object.width, object.height} {
    logLife(*this, "new");
}

void Sprite::onDestroy() {
    logLife(*this, "destroy");
    level.forget(*this);
    destroySprite();
    // Keeps the last position in the sprite, so that levelPos() still has an answer once the
    // placement is gone.
    centre_ = levelPos();
    if (placement_) view_->destroy();
}

Rect Sprite::levelRect() const {
    const Vec2 centre = levelPos();
    return {centre.x - size_.width / 2, centre.y - size_.height / 2, size_.width, size_.height};
}

// The box is measured from the top-left corner, not the centre. A 48 x 48 sprite with the box {12,
// 0, 24, 48} and its centre at (100, 100) has its corner at (76, 76) and its box at (88, 76).
Rect Sprite::boxAt(Vec2 centre) const {
    const Rect own = getBoundingBox();
    return {centre.x - size_.width / 2 + own.x, centre.y - size_.height / 2 + own.y, own.width, own.height};
}

bool Sprite::isMoving() const {
    return placement_ && placement_->isMoving == true;
}

Vec2 Sprite::getHitPosition() const {
    // Measured from the top of the collision box, which may lie below the top of the picture.
    return {levelPosX(), box().top() - kHitSparkRise};
}

// The placement has its own copy of the size, and both have to agree.
void Sprite::setLevelSize(Size size) {
    size_ = size;
    if (!placement_) return;
    placement_->levelWidth = size.width;
    placement_->levelHeight = size.height;
}

// Before a picture is shown, centre_ is the position; afterwards levelPos() reads the placement,
// so that has to be moved too.
void Sprite::placeAt(Vec2 centre) {
    centre_ = centre;
    if (placement_) level.ostrel.sendSpriteTo(*placement_, centre);
}

void Sprite::changeLayer(MapLayer layer) {
    if (placement_) level.ostrel.changeSpriteLayer(*placement_, layerOf(layer));
}

Node& Sprite::view() const {
    if (view_ == nullptr) throw std::logic_error("the sprite \"" + name + "\" has no picture");
    return *view_;
}

void Sprite::setVisible(bool isVisible) {
    view().isVisible = isVisible;
    // Whoever hides a sprite while it is far away wants it hidden on its return too.
    if (!isVisible) isHiddenOffScreen_ = false;
}

void Sprite::setLighting(bool isLit) {
    if (placement_) placement_->lighting = isLit;
}

AnimatedImage& Sprite::animation() const {
    if (animation_ == nullptr) throw std::logic_error("the sprite \"" + name + "\" has no animation");
    return *animation_;
}

void Sprite::switchTo(std::string_view sequenceName) {
    if (sequence() != sequenceName) play(sequenceName);
}

void Sprite::switchKeepingFrame(std::string_view sequenceName) {
    if (sequence() == sequenceName) return;
    // Read before play, which goes back to the first frame. Frame 3 of one sequence goes on as
    // frame 3 of the next, so both need that many frames.
    const int frame = animation().frame();
    play(sequenceName);
    animation().setFrame(frame);
}

// With keepVisible, as for the level's pause, the animation stops even if dontPauseOffscreen is
// set, and nothing is hidden. Without it, the sprite is also hidden unless dontHideOffscreen
// forbids that.
void Sprite::pauseAnimation(bool keepVisible) {
    if (!keepVisible) {
        if (dontPauseOffscreen) return;
        if (view_ != nullptr && view_->isVisible && !dontHideOffscreen) {
            runtime().log.print("Level: hiding {}", name);
            view_->isVisible = false;
            isHiddenOffScreen_ = true;
        }
    }
    // Only a running animation is marked, so one that had already been paused for another reason
    // is not started by unpauseAnimation.
    if (animation_ != nullptr && animation_->isPlaying()) {
        isAnimationPaused_ = true;
        animation_->pause();
    }
}

void Sprite::unpauseAnimation() {
    // Far off screen it waits to come into view, unless being far away never pauses it.
    if (!isOnScreen && !isNearScreen && !dontPauseOffscreen) return;
    if (std::exchange(isAnimationPaused_, false)) animation_->play();
    // The flag is set only where a view exists, so view_ needs no check here.
    if (isHiddenOffScreen_ && !dontHideOffscreen) {
        isHiddenOffScreen_ = false;
        view_->isVisible = true;
    }
}

void Sprite::offCollision() {
    // Leaving a solid sprite takes the ground from under the hero.
    if (isSolid) hero().isGrounded = false;
}

// Later calls find isLeaving_ set and start no second timer.
void Sprite::removeSoon() {
    if (!std::exchange(isLeaving_, true)) after(kRemovalDelay, [this] { destroy(); });
}

App& Sprite::app() const {
    return level.app;
}

Player& Sprite::hero() const {
    return level.player();
}

double Sprite::dt() const {
    return level.dt;
}

const Atlas& Sprite::atlas(AtlasId id) const {
    return app().atlas(id);
}

int Sprite::layerOf(MapLayer layer) const {
    return level.layerOf(layer);
}

void Sprite::playSound(Sound sound) const {
    app().sfx().play(sound);
}

void Sprite::report(std::string_view problem) const {
    level.report(object, problem);
}

AnimatedImage& Sprite::showAnimation(Sequences sequences, const Placement& placement) {
    auto& image = runtime().stage().add<AnimatedImage>(std::move(sequences));
    // Connected before place, which may destroy the node at once when the level has ended.
    useAnimation(image);
    place(image, ostrel::SpriteKind::Sprite, placement);
    return image;
}

Image& Sprite::showImage(const ImageFrame& frame, const Placement& placement) {
    auto& image = runtime().stage().add<Image>(frame, placement.sourceSize.value_or(placement.size));
    place(image, ostrel::SpriteKind::ImageRect, placement);
    return image;
}

Group& Sprite::showGroup(const Placement& placement) {
    auto& group = runtime().stage().add<Group>();
    place(group, ostrel::SpriteKind::Group, placement);
    return group;
}

// A hidden group still gets a placement, which is what eased moves and the unique name need.
// Lighting is switched off because there is nothing to paint.
void Sprite::showNothing(const Placement& placement) {
    showGroup(placement).isVisible = false;
    setLighting(false);
}

void Sprite::allowOutsideMap() {
    if (placement_) placement_->constrainToMap.reset();
}

void Sprite::useAnimation(AnimatedImage& body) {
    animation_ = &body;
    body.animatedLast.connect(scope(), [this](const AnimationEvent& event) { onAnimation(event); });
}

void Sprite::place(Node& node, ostrel::SpriteKind kind, const Placement& placement) {
    view_ = &node;
    centre_ = placement.centre.value_or(object.centre());
    size_ = placement.size;
    // A shot may still burst in the frame in which its level ends; there is no map left to put the burst on.
    if (level.isDestroyed()) {
        // placement_ stays empty on this path, which is how onDestroy knows not to destroy the
        // node a second time.
        node.destroy();
        return;
    }
    const Size source = placement.sourceSize.value_or(placement.size);
    placement_ = level.ostrel.addSprite(node, {.kind = kind,
                                               .layer = placement.layer.value_or(object.layer),
                                               .levelPosX = centre_.x,
                                               .levelPosY = centre_.y,
                                               .levelWidth = size_.width,
                                               .levelHeight = size_.height,
                                               .sourceWidth = source.width,
                                               .sourceHeight = source.height,
                                               .offsetX = placement.offset.x,
                                               .offsetY = placement.offset.y,
                                               .name = name});
    // Takes back the name the tile map settled on, which can differ from the one asked for.
    name = placement_->name;
}

// Turns a centre into the top-left corner that records use: a 24 x 24 object around (100, 100)
// starts at (88, 88). The name stays empty, so a sprite made from it is named after its type.
ObjectRecord objectAt(Vec2 centre, Size size, int layer, Properties properties) {
    return {.x = centre.x - size.width / 2,
            .y = centre.y - size.height / 2,
            .width = size.width,
            .height = size.height,
            .properties = std::move(properties),
            .layer = layer};
}

} // namespace dz
