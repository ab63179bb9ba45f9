/*
 * Makes echo and reverb from a stereo input. Both first fold it to mono without its bass and
 * lengthen it with silence for the tail, then run it through delay lines that feed back into one
 * another. The output holds only the effect, so the caller adds it to the dry sound.
 */
#include "synth/Ambience.h"

#include "synth/Filter.h"

#include <array>

namespace dz::bake {
namespace {

// Gives back what it was given a fixed number of samples ago.
class Delay {
public:
    // At least one sample, so that the position is always valid.
    explicit Delay(std::size_t samples) : line_(std::max<std::size_t>(samples, 1)) {}

    float seconds() const { return static_cast<float>(line_.size()) / kSampleRate; }
    // Must be read before push, which overwrites this sample.
    float oldest() const { return line_[position_]; }

    void push(float value) {
        line_[position_] = value + kNoiseFloor;
        if (++position_ == line_.size()) position_ = 0;
    }

    // As an all-pass filter: smears the input in time and leaves its colour alone.
    float diffuse(float input) {
        constexpr float kFeedback = 0.6F;
        // A lone 1 comes out at once as -0.6, and one delay later as 1 - 0.6 * 0.6 = 0.64.
        const float fed = input + kFeedback * oldest();
        const float output = oldest() - kFeedback * fed;
        push(fed);
        return output;
    }

private:
    std::vector<float> line_;
    std::size_t position_ = 0;
};

// Bass is kept out of echoes and rooms, where it turns to mud.
std::vector<float> withoutBass(const Audio& input, double tailSeconds) {
    Filter filter;
    filter.tune(220, 0.707);
    std::vector<float> mono(input.size() + samplesIn(tailSeconds));
    for (std::size_t i = 0; i < mono.size(); ++i) {
        mono[i] = static_cast<float>(filter.next(i < input.size() ? (input[i].left + input[i].right) / 2 : 0).high);
    }
    return mono;
}

} // namespace

Audio echoOf(const Audio& input, double seconds) {
    constexpr float kFeedback = 0.45F;
    constexpr float kBrightness = 0.4F;
    // After nine repeats at 0.45 the echo is about 62 dB down.
    constexpr int kAudibleRepeats = 9;
    Delay left(samplesIn(seconds));
    Delay right(samplesIn(seconds));
    Audio output;
    float dulled = 0;
    for (const float value : withoutBass(input, seconds * kAudibleRepeats)) {
        // The input enters on the left, and each side feeds the other, so echoes alternate: left
        // at 1, right at 0.45, left at about 0.2, each also dulled on its way into the left line.
        // Both lines are read before either is pushed.
        output.push_back({left.oldest(), right.oldest()});
        dulled += kBrightness * (value + kFeedback * right.oldest() - dulled);
        right.push(kFeedback * left.oldest());
        left.push(dulled);
    }
    return output;
}

// A network of eight delay lines of prime lengths, each of which feeds all the others.
Audio reverbOf(const Audio& input, double seconds) {
    constexpr std::size_t kLines = 8;
    constexpr float kBrightness = 0.55F;
    constexpr float kOutputGain = 0.4F;
    std::array diffusers{Delay(142), Delay(379), Delay(107), Delay(277)};
    std::array lines{Delay(1123), Delay(1327), Delay(1559), Delay(1801),
                     Delay(2099), Delay(2411), Delay(2767), Delay(3163)};
    std::array<float, kLines> losses{};
    std::array<float, kLines> dulled{};
    for (std::size_t i = 0; i < kLines; ++i)
        losses[i] = gainOf(-60 * lines[i].seconds() / seconds);

    Audio output;
    for (float value : withoutBass(input, seconds)) {
        for (Delay& diffuser : diffusers)
            value = diffuser.diffuse(value);
        float sum = 0;
        // All lines are read before the next loop pushes to them, so each hears the others at the
        // same moment.
        for (std::size_t i = 0; i < kLines; ++i) {
            dulled[i] += kBrightness * (lines[i].oldest() * losses[i] - dulled[i]);
            sum += dulled[i];
        }
        for (std::size_t i = 0; i < kLines; ++i)
            lines[i].push(value + dulled[(i + 3) % kLines] - sum * 2 / kLines);
        // Even lines go left and odd ones right, so the two sides differ.
        output.push_back(
            Sample{dulled[0] - dulled[2] + dulled[4] - dulled[6], dulled[1] - dulled[3] + dulled[5] - dulled[7]} *
            kOutputGain);
    }
    return output;
}

} // namespace dz::bake
