/*
 * Plays sequences by counting time on the frame shown. play() enlists the image with the display's
 * Animator, whose tick calls advance(); that adds the time passed, steps through each frame that
 * is due and reports each step to the listeners. Listeners may pause, switch or destroy the image
 * in the middle of a tick, so after each report the loop asks whether it may go on. isPlaying_,
 * hasEnded_ and selections_ carry that answer between the public methods and the tick.
 */
#include "platform/display/AnimatedImage.h"

#include "platform/Runtime.h"
#include "platform/display/Animator.h"
#include "platform/display/Display.h"

#include <algorithm>
#include <stdexcept>

namespace dz {
namespace {

// Checks every sequence, not just the first, because setSequence() may select any of them later
// and show() indexes its frames unchecked.
const Sequence& firstOf(const Sequences& sequences) {
    if (sequences.empty()) throw std::logic_error("an animated image needs a sequence");
    for (const Sequence& sequence : sequences) {
        if (sequence.frames.empty()) throw std::logic_error("the sequence \"" + sequence.name + "\" has no frames");
    }
    return sequences.front();
}

} // namespace

AnimatedImage::AnimatedImage(Runtime& runtime, Sequences sequences)
    : AnimatedImage(runtime, std::make_shared<const Sequences>(std::move(sequences))) {}

// The base class is built first, so firstOf() reads the argument before it is moved into
// sequences_, and bad data throws before anything is shown.
AnimatedImage::AnimatedImage(Runtime& runtime, std::shared_ptr<const Sequences> sequences)
    : Image(runtime, firstOf(*sequences).frames.front()), sequences_(std::move(sequences)),
      sequence_(&sequences_->front()) {}

AnimatedImage::~AnimatedImage() {
    if (animatorSlot_) runtime().display().animator().dismiss(*this);
}

void AnimatedImage::setSequence(std::string_view name) {
    if (const Sequence* named = find(name)) sequence_ = named;
    isPlaying_ = false;
    hasBegun_ = false;
    passesDone_ = 0;
    timeOnFrame_ = 0;
    // Counts even when the name is unknown or unchanged, so that report() notices a rewind made by
    // a listener.
    ++selections_;
    setFrame(1);
}

void AnimatedImage::play() {
    if (isPlaying_ || hasEnded_ || isDestroyed()) return;
    runtime().display().animator().enlist(*this);
    isPlaying_ = true;
    // Time spent paused does not count, as the clock restarts here.
    lastTick_ = runtime().now();
}

void AnimatedImage::play(std::string_view name) {
    setSequence(name);
    play();
}

void AnimatedImage::pause() {
    // The Animator's slot stays until the next compact(), so playing again before then keeps the
    // image's place.
    isPlaying_ = false;
}

void AnimatedImage::setFrame(int frame) {
    // Lets play() start again after an end, even when the frame is the last one.
    hasEnded_ = false;
    show(std::clamp(frame, 1, numFrames()));
}

void AnimatedImage::setTimeScale(double scale) {
    // At 0 the image counts as playing but gathers no time.
    timeScale_ = std::max(scale, 0.0);
}

void AnimatedImage::dismantle() {
    isPlaying_ = false;
    animated.disconnectAll();
    animatedLast.disconnectAll();
    Image::dismantle();
}

const Sequence* AnimatedImage::find(std::string_view name) const {
    for (const Sequence& sequence : *sequences_) {
        if (sequence.name == name) return &sequence;
    }
    return nullptr;
}

void AnimatedImage::show(int frame) {
    frame_ = frame;
    setPicture(sequence_->frames[static_cast<std::size_t>(frame - 1)]);
}

void AnimatedImage::advance(double now) {
    const bool isTimed = sequence_->time > 0;
    const double elapsed = now - std::exchange(lastTick_, now);
    // An untimed sequence gains one display frame per tick, however long the tick took.
    if (elapsed > 0) timeOnFrame_ += (isTimed ? elapsed : kFrameMilliseconds) * timeScale_;
    if (!std::exchange(hasBegun_, true) && !report(AnimationPhase::Began)) return;

    const double frameTime = isTimed ? sequence_->time / numFrames() : kFrameMilliseconds;
    // A sequence of 1000 ms with 10 frames has 100 ms a frame: a tick of 250 ms steps twice and
    // keeps 50 ms for the next one.
    while (timeOnFrame_ > frameTime - kClockTolerance) {
        timeOnFrame_ -= frameTime;
        if (!report(stepFrame())) return;
    }
}

AnimationPhase AnimatedImage::stepFrame() {
    if (frame_ < numFrames()) {
        show(frame_ + 1);
        return AnimationPhase::Next;
    }
    // With a loopCount of 2 the first pass ends with passesDone_ at 1 and loops, the second
    // reaches 2 and ends.
    if (sequence_->loopCount == Sequence::kEndless || ++passesDone_ < sequence_->loopCount) {
        show(1);
        return AnimationPhase::Loop;
    }
    isPlaying_ = false;
    hasEnded_ = true;
    return AnimationPhase::Ended;
}

bool AnimatedImage::report(AnimationPhase phase) {
    const unsigned selectionsBefore = selections_;
    // Built before any listener runs, so both signals tell of the same step even if the first
    // one's listeners move the image.
    const AnimationEvent event{phase, sequence_->name, frame_};
    animated.emit(event);
    animatedLast.emit(event);
    // Time left over from this tick must not rush a paused image on when it plays again.
    if (!isPlaying_) timeOnFrame_ = 0;
    // A listener that calls play(name) leaves isPlaying_ true, so only the changed count shows
    // that the old sequence's tick is over.
    return isPlaying_ && selections_ == selectionsBefore;
}

} // namespace dz
