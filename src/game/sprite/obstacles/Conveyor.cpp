#include "game/sprite/obstacles/Conveyor.h"

#include "game/sprite/Player.h"

#include <algorithm>
#include <cmath>

namespace dz {
namespace {

constexpr double kDefaultSpeed = 2;
constexpr double kSpeedScale = 2.25;
constexpr double kCycleTime = 500;

// A width of the middle pieces, and its word in their frames' names. The first is the default.
struct Block {
    double width;
    std::string_view word;
};
constexpr Block kBlocks[] = {{96, ""}, {48, "Small"}, {24, "XSmall"}};

} // namespace

Conveyor::Conveyor(Level& level, const ObjectRecord& object) : Sprite(level, "conveyor", object) {
    isSolid = isWall = true;
    surfaceSpeed = properties.number("speed", kDefaultSpeed) * kSpeedScale * dt();

    const double asked = properties.number("blockSize", kBlocks[0].width);
    const Block* block = std::find_if(std::begin(kBlocks), std::end(kBlocks),
                                      [asked](const Block& each) { return each.width == asked; });
    if (block == std::end(kBlocks)) {
        report("has a blockSize that is not 24, 48 or 96");
        block = kBlocks;
    }

    const double middles = std::max(std::ceil((object.width - 2 * kTileSize) / block->width), 0.0);
    const double half = middles * block->width / 2 + kTileSize;
    Group& belt = showGroup({.size = {2 * half, kTileSize}});
    addPiece(belt, "EndLeft", -half + kTileSize / 2);
    for (int i = 0; i < middles; ++i)
        addPiece(belt, block->word, -half + kTileSize + block->width * (i + 0.5));
    addPiece(belt, "EndRight", half - kTileSize / 2);
}

void Conveyor::addPiece(Group& belt, std::string_view part, double x) {
    // The belt runs whatever "isOn" says, but a text there keeps the picture from running backwards.
    const bool isReversed = surfaceSpeed < 0 && (!properties.has("isOn") || properties.isTrueBoolean("isOn"));
    const Atlas& art = atlas(AtlasId::ObstaclesSheet);
    auto frames = isReversed ? art.frames("LeftConveyorBelt" + std::string(part), 3, 1)
                             : art.frames("ConveyorBelt" + std::string(part), 1, 3);
    auto& piece = belt.add<AnimatedImage>(Sequences{{"run", std::move(frames), kCycleTime}});
    piece.setPosition({x, 0});
    piece.play();
    pieces_.push_back(&piece);
}

void Conveyor::onCollision(Player& hero, const Contact& /*contact*/) {
    hero.baseSpeedX = surfaceSpeed;
}

void Conveyor::offCollision() {
    hero().baseSpeedX = 0;
    hero().isGrounded = false;
}

void Conveyor::onPause() {
    for (AnimatedImage* piece : pieces_)
        piece->pause();
}

void Conveyor::onUnpause() {
    for (AnimatedImage* piece : pieces_)
        piece->play();
}

} // namespace dz
