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
    // The belt runs whatever "isOn" says, but off it keeps the picture from running backwards.
    const bool isReversed = surfaceSpeed < 0 && properties.text("isOn", "true") != "false";
    Group& belt = showGroup({.size = {2 * half, kTileSize}});
    addPiece(belt, looksOf("left", "EndLeft"), isReversed, -half + kTileSize / 2);
    const auto middle = looksOf("middle", block->word);
    for (int i = 0; i < middles; ++i)
        addPiece(belt, middle, isReversed, -half + kTileSize + block->width * (i + 0.5));
    addPiece(belt, looksOf("right", "EndRight"), isReversed, half - kTileSize / 2);
}

// Each piece runs one way or the other; the frames of a part have its word in their names.
std::shared_ptr<const Sequences> Conveyor::looksOf(std::string_view piece, std::string_view part) const {
    const Atlas& art = atlas(AtlasId::ObstaclesSheet);
    const std::string stem = "ConveyorBelt" + std::string(part);
    return std::make_shared<const Sequences>(
        Sequences{{std::string(piece) + "Positive", art.frames(stem, 1, 3), kCycleTime},
                  {std::string(piece) + "Negative", art.frames("Left" + stem, 3, 1), kCycleTime}});
}

void Conveyor::addPiece(Group& belt, std::shared_ptr<const Sequences> looks, bool isReversed, double x) {
    const std::string sequence = looks->at(isReversed ? 1 : 0).name;
    auto& piece = belt.add<AnimatedImage>(std::move(looks));
    piece.setPosition({x, 0});
    piece.play(sequence);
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
