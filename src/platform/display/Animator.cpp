/*
 * Ticks the enlisted images by index, since listeners may enlist or dismiss others meanwhile.
 * Slots are therefore only nulled during a tick and closed up after it, and each image's
 * animatorSlot_ must match its index here.
 */
#include "platform/display/Animator.h"

#include "platform/display/AnimatedImage.h"

namespace dz {

void Animator::enlist(AnimatedImage& image) {
    if (image.animatorSlot_) return;
    // Where memory runs out, the image is left out, and knows it.
    images_.push_back(&image);
    image.animatorSlot_ = images_.size() - 1;
}

void Animator::dismiss(AnimatedImage& image) {
    if (image.animatorSlot_) images_[*image.animatorSlot_] = nullptr;
    image.animatorSlot_.reset();
}

void Animator::advance(double nowMilliseconds) {
    // The count is fixed beforehand: an image enlisted during the tick waits for the next.
    for (std::size_t i = 0, count = images_.size(); i < count; ++i) {
        if (images_[i] && images_[i]->isPlaying()) images_[i]->advance(nowMilliseconds);
    }
    compact();
}

void Animator::compact() {
    std::size_t kept = 0;
    // Writing never overtakes reading. From A, null, paused B and C remain A and C; C's slot goes
    // from 3 to 1, and B enlists anew at the end.
    for (AnimatedImage* image : images_) {
        if (!image) continue;
        if (image->isPlaying()) {
            image->animatorSlot_ = kept;
            images_[kept++] = image;
        } else {
            image->animatorSlot_.reset();
        }
    }
    images_.resize(kept);
}

} // namespace dz
