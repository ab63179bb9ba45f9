#include "game/sprite/obstacles/Button.h"

#include "game/Level.h"
#include "game/Track.h"

namespace dz {
namespace {

constexpr Size kArtSize{24, 24};
constexpr Size kSidewaysSize{15, 24};

} // namespace

Button::Button(Level& level, const ObjectRecord& object)
    : Sprite(level, "button", object), face_(properties.has("direction") ? startHeading(properties) : heading::kUp) {
    isSolid = true;
    const Atlas& art = atlas(AtlasId::ObstaclesSheet);
    showAnimation({{"stationaryUp", art.frames("SpringAnimation", {1}), 200, kOnce},
                   {"bounceUp", art.frames("SpringAnimation", {1, 5, 4, 3, 2, 3, 4, 5, 1}), 400, kOnce}},
                  {.size = face_.x == 0 ? kArtSize : kSidewaysSize, .sourceSize = kArtSize});
}

void Button::onCollision(Player& /*hero*/, const Contact& contact) {
    if (contact.normal != face_) return;
    switchTo("bounceUp");
    // The hero touches the face again on every frame that he stays, so only the first contact sounds and presses.
    if (std::exchange(isPressed_, true)) return;
    playSound(Sound::Bounce);
    if (face_ == heading::kUp) onToggle();
}

// The level lets go of the hero once he overlaps nothing a unit below his feet, which beside a face that is not on top
// happens on every frame that he pushes it. He stays until he leaves the face.
void Button::offCollision() {
    if (isHeroAtFace()) {
        isOnCollision = true;
        return;
    }
    isPressed_ = false;
    Sprite::offCollision();
}

bool Button::isHeroAtFace() const {
    return !level.query(box().movedBy(face_), [](Sprite& other) { return other.isPlayer; }).empty();
}

void Button::onAnimation(const AnimationEvent& event) {
    if (event.sequence == "bounceUp" && event.phase == AnimationPhase::Ended) play("stationaryUp");
}

void Button::onToggle() {
    toggle_ = !toggle_;
    for (const Handle<Sprite>& member : group_) {
        if (member) member->onButton(toggle_);
    }
}

} // namespace dz
