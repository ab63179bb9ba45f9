/*
 * Lays out a centred row of identical animated images over one shared set of sequences and passes
 * each command on to all of them.
 */
#include "game/sprite/obstacles/AnimatedStrip.h"

#include <algorithm>

namespace dz {

AnimatedStrip::AnimatedStrip(Runtime& runtime, Sequences sequences, int count, Vec2 step) : Group(runtime) {
    const auto shared = std::make_shared<const Sequences>(std::move(sequences));
    count = std::max(count, 1);
    for (int i = 0; i < count; ++i) {
        auto& piece = add<AnimatedImage>(shared);
        // Three pieces land at -1, 0 and 1 steps, four at -1.5, -0.5, 0.5 and 1.5.
        piece.setPosition(step * (i - (count - 1) / 2.0));
        pieces_.push_back(&piece);
    }
}

void AnimatedStrip::setSequence(std::string_view name) {
    for (AnimatedImage* piece : pieces_)
        piece->setSequence(name);
}

void AnimatedStrip::play() {
    for (AnimatedImage* piece : pieces_)
        piece->play();
}

void AnimatedStrip::pause() {
    for (AnimatedImage* piece : pieces_)
        piece->pause();
}

} // namespace dz
