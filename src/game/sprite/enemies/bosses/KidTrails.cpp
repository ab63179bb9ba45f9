/*
 * Draws two tinted copies of the boss's picture that either trail his dashes or fade in beside him
 * as crystals. `trail`, `becomeCrystals` and `reset` set their places, while `update` runs the
 * fade and coarsens the crystals. Neither `trail` nor the end of a fade leaves the crystal state;
 * `reset` does, and it also restores the alphas that a dash needs.
 */
#include "game/sprite/enemies/bosses/KidTrails.h"

#include "platform/display/Group.h"

namespace dz {
namespace {

struct Look {
    double distance;
    double alpha;
    Color tint;
    Vec2 asCrystal;
};

constexpr Look kLooks[] = {{20, 0.5, {0.9, 0.75, 0.85}, {40, -50}}, {40, 0.2, {0.8, 0.65, 0.85}, {-40, -50}}};
constexpr double kBrightness = 0.8;
constexpr int kFinestCells = 2048;
constexpr int kCellStep = 16;
constexpr double kCrystalAlpha = 0.7;
constexpr double kFadeStep = 0.05;

} // namespace

KidTrails::KidTrails(Group& group, const std::shared_ptr<const Sequences>& sequences) : cells_(kFinestCells) {
    // Backwards, so that the far image is added first and the near one lies over it.
    for (std::size_t i = images_.size(); i-- > 0;) {
        images_[i] = &group.add<AnimatedImage>(sequences);
        images_[i]->setFillColor(kLooks[i].tint);
        images_[i]->effect = BrightnessEffect{kBrightness};
    }
    reset();
}

void KidTrails::switchTo(std::string_view sequence) {
    for (AnimatedImage* image : images_) {
        // Playing a sequence that is already running would start it again, so repeated calls with
        // the same name must do nothing.
        if (image->sequence() != sequence) image->play(sequence);
    }
}

void KidTrails::setPlaying(bool isPlaying) {
    for (AnimatedImage* image : images_)
        isPlaying ? image->play() : image->pause();
}

void KidTrails::setVisible(bool isVisible) {
    for (AnimatedImage* image : images_)
        image->isVisible = isVisible;
}

void KidTrails::trail(int directionX) {
    setVisible(true);
    for (std::size_t i = 0; i < images_.size(); ++i)
        images_[i]->setPosition({-directionX * kLooks[i].distance, 0});
}

void KidTrails::becomeCrystals() {
    setVisible(true);
    for (std::size_t i = 0; i < images_.size(); ++i) {
        images_[i]->setPosition(kLooks[i].asCrystal);
        images_[i]->setAlpha(0);
        images_[i]->effect = CrystallizeEffect{static_cast<double>(cells_)};
    }
    fade_ = Fade::In;
    isCrystal_ = true;
}

void KidTrails::reset() {
    setVisible(false);
    for (std::size_t i = 0; i < images_.size(); ++i) {
        images_[i]->setPosition({0, kLooks[i].distance});
        images_[i]->setAlpha(kLooks[i].alpha);
    }
    cells_ = kFinestCells;
    isCrystal_ = false;
}

void KidTrails::update() {
    // While crystals fade out, both calls to `coarsen` run, so the cells drop by 32 an update
    // instead of 16.
    if (isCrystal_) coarsen();
    if (fade_ == Fade::In) {
        fadeTowards(kCrystalAlpha, kFadeStep);
    } else if (fade_ == Fade::Out) {
        coarsen();
        fadeTowards(0, -kFadeStep);
    }
}

void KidTrails::coarsen() {
    cells_ -= kCellStep;
    for (AnimatedImage* image : images_) {
        // An image that has not yet been a crystal carries a brightness effect, which has no cells
        // to set.
        if (auto* crystals = std::get_if<CrystallizeEffect>(&image->effect)) crystals->numTiles = cells_;
    }
}

void KidTrails::fadeTowards(double limit, double step) {
    // The product with `step` lets one test serve both directions: 0.68 + 0.05 passes 0.7, and
    // 0.03 - 0.05 passes 0. The near image decides for both, and it is read before the loop
    // changes it.
    const bool hasArrived = (images_[0]->alpha() + step - limit) * step >= 0;
    for (AnimatedImage* image : images_)
        image->setAlpha(hasArrived ? limit : image->alpha() + step);
    if (!hasArrived) return;
    fade_ = Fade::None;
    cells_ = kFinestCells;
}

} // namespace dz
