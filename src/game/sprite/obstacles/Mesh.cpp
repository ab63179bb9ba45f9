/*
 * Lets the hero grip a mesh from the front and ends the climb when he passes an open edge or loses
 * contact. tryClimb and endClimb set and clear the hero's flag, and call the hooks by which a
 * derived mesh can react.
 */
#include "game/sprite/obstacles/Mesh.h"

#include "game/Controls.h"
#include "game/Level.h"
#include "game/sprite/Player.h"

namespace dz {
namespace {

// How far above his feet the hero's hands grip.
constexpr double kGripHeight = 37;

} // namespace

Mesh::Mesh(Level& level, const ObjectRecord& object, OwnPicture) : Climbable(level, "mesh", object) {
    isMesh = true;
}

Mesh::Mesh(Level& level, const ObjectRecord& object) : Mesh(level, object, OwnPicture{}) {
    showNothing({.size = {object.width, object.height}});
}

void Mesh::update() {
    watchHero(hero().isClimbingMesh);
}

void Mesh::tryClimb(Way way) {
    // With the mesh's top at 100, his feet must be lower than 137 for his hands to reach it.
    const bool isAbove = hero().box().bottom() - kGripHeight <= levelRect().top();
    if (hero().isClimbingMesh || !canStart() || isAbove || isHeroLeftOf() || isHeroRightOf() || isHeroBelow()) return;
    prepareHero(way);
    takeHold();
    hero().isClimbingMesh = true;
    onClimbStart();
}

void Mesh::endClimb() {
    Player& climber = hero();
    // Contact also ends for a hero who was not climbing, and he must keep his speed.
    if (!isClimbing && !climber.isClimbingMesh) return;
    release();
    climber.isClimbingMesh = false;
    onClimbEnd();
    // A hero who is steering keeps his sideways speed as he lets go.
    const bool isSteering = level.controls && (level.controls->leftPressed || level.controls->rightPressed);
    if (!isSteering) climber.currentVelX = climber.acc = 0;
    climber.accY = 0;
}

// There is no way out at the top but to lose touch with the mesh.
void Mesh::onCollision(Player& hero, const Contact& /*contact*/) {
    if (!hero.isClimbingMesh) return;
    if ((isHeroLeftOf() && !properties.has("noLeftCheck")) || (isHeroRightOf() && !properties.has("noRightCheck")) ||
        (isHeroBelow() && !properties.has("noBottomCheck")))
        endClimb();
}

void Mesh::offCollision() {
    // Where meshes adjoin, the climb goes on while he overlaps one of another name.
    if (!level.query(hero().box(), [this](Sprite& other) { return other.isMesh && other.name != name; }).empty())
        return;
    endClimb();
    hero().setIsOnSprite(false);
}

bool Mesh::isHeroLeftOf() const {
    return hero().levelPosX() <= levelRect().left();
}

bool Mesh::isHeroRightOf() const {
    return hero().levelPosX() >= levelRect().right();
}

} // namespace dz
