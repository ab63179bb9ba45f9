/*
 * Makes a sprite's extras the first time they are asked for, and takes a destroyed sprite out of
 * its registry, if any.
 */
#include "ostrel/MapSprite.h"

#include "ostrel/SpriteExtras.h"
#include "ostrel/sprites/SpriteRegistry.h"

namespace dz::ostrel {

MapSprite::MapSprite(Node& owner) : Mortal(owner.runtime()), node(owner) {}

MapSprite::~MapSprite() = default;

SpriteExtras& MapSprite::extras() {
    if (!extras_) extras_ = std::make_unique<SpriteExtras>();
    return *extras_;
}

void MapSprite::onDestroy() {
    if (registry_) registry_->forget(*this);
}

} // namespace dz::ostrel
