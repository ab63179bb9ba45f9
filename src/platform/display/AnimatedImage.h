#pragma once

#include "platform/display/Image.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace dz {

struct Sequence {
    static constexpr int kEndless = 0;

    std::string name;
    std::vector<ImageFrame> frames;
    // For one pass, in milliseconds. With 0 each frame lasts one display frame.
    double time = 0;
    int loopCount = kEndless;
};

using Sequences = std::vector<Sequence>;

enum class AnimationPhase { Began, Next, Loop, Ended };

struct AnimationEvent {
    AnimationPhase phase = AnimationPhase::Began;
    std::string_view sequence; // the one the event is about, even if an earlier listener has switched
    int frame = 1;
};

// A picture that plays named sequences on the wall clock, whether or not it is visible. Every frame is reported once
// and in order, however many pass in one tick. A listener may switch sequence, which ends the old one's events, or
// destroy the image.
class AnimatedImage : public Image {
public:
    // Starts on the first frame of the first sequence, not playing.
    AnimatedImage(Runtime& runtime, Sequences sequences);
    AnimatedImage(Runtime& runtime, std::shared_ptr<const Sequences> sequences);
    ~AnimatedImage() override;

    Signal<const AnimationEvent&> animated;
    // Hears each event after every listener of `animated`, whenever those were connected.
    Signal<const AnimationEvent&> animatedLast;

    // Shows the sequence's first frame and stops. An unknown name rewinds the present sequence.
    void setSequence(std::string_view name);
    // Goes on from the frame shown; a sequence that has ended stays on its last frame. "Began" follows in the next
    // tick, once for each selection.
    void play();
    // Selects and plays.
    void play(std::string_view name);
    void pause();
    // Frames count from 1; the number is clamped to the sequence. The jump itself is not reported, and one made by a
    // listener costs no time: the tick goes on from the new frame.
    void setFrame(int frame);
    void setTimeScale(double scale);

    const std::string& sequence() const { return sequence_->name; }
    int frame() const { return frame_; }
    int numFrames() const { return static_cast<int>(sequence_->frames.size()); }
    bool isPlaying() const { return isPlaying_; }
    Snapping snapping() const override { return Snapping::Position; }

protected:
    void dismantle() override;

private:
    friend class Animator;

    const Sequence* find(std::string_view name) const;
    void show(int frame);
    void advance(double now);
    AnimationPhase stepFrame();
    // False when a listener has taken over, so that the rest of this tick is void.
    bool report(AnimationPhase phase);

    std::shared_ptr<const Sequences> sequences_;
    const Sequence* sequence_;
    int frame_ = 1;
    int passesDone_ = 0;
    double timeOnFrame_ = 0;
    double lastTick_ = 0;
    double timeScale_ = 1;
    unsigned selections_ = 0;
    bool isPlaying_ = false;
    bool hasBegun_ = false;
    bool hasEnded_ = false;
    std::optional<std::size_t> animatorSlot_;
};

} // namespace dz
