/*
 * Measures how loud audio is and reshapes it in place. For both loudness measures, windowPowers
 * turns the sound into a list of mean powers, one for each 10 ms start; they differ in the
 * window's length and in how they sum up the list. The other functions change the samples directly
 * and share no state, so the caller settles their order.
 */
#include "synth/Mastering.h"

#include "synth/Filter.h"

#include <numeric>

namespace dz::bake {
namespace {

constexpr std::size_t kSliceSamples = kSampleRate / 100;

// The K-weighting of broadcast loudness meters: deaf to deep bass, and 4 dB keener above 1.7 kHz.
class EarWeighting {
public:
    EarWeighting() {
        shelf_.tune(1682, 0.707);
        lowCut_.tune(38, 0.5);
    }

    double power(double input) {
        const auto [low, band, high] = shelf_.next(input);
        const double weighted = lowCut_.next(low + 1.259 * band + 1.585 * high).high;
        return weighted * weighted;
    }

private:
    Filter shelf_;
    Filter lowCut_;
};

// The mean weighted power of a window of so many slices, for each slice at which it can start.
std::vector<double> windowPowers(const Audio& audio, std::size_t slices) {
    // The extra slot takes the samples after the last full slice and keeps the list from being
    // empty, even for empty audio.
    std::vector<double> powers(audio.size() / kSliceSamples + 1);
    EarWeighting left;
    EarWeighting right;
    for (std::size_t i = 0; i < audio.size(); ++i) {
        powers[i / kSliceSamples] += left.power(audio[i].left) + right.power(audio[i].right);
    }
    // Summing in place works because slot i reads only later slots, which still hold single
    // slices. Windows that run past the end count the rest as silence.
    for (std::size_t i = 0; i < powers.size(); ++i) {
        for (std::size_t j = i + 1; j < std::min(i + slices, powers.size()); ++j)
            powers[i] += powers[j];
        powers[i] /= static_cast<double>(slices * kSliceSamples);
    }
    return powers;
}

double loudnessOf(double power) {
    // The small addend keeps silence finite, at about -200.7.
    return 10 * std::log10(power + 1e-20) - 0.691;
}

double meanFrom(std::vector<double> powers, double gate) {
    std::erase_if(powers, [gate](double power) { return power < gate; });
    return std::accumulate(powers.begin(), powers.end(), 0.0) / static_cast<double>(powers.size());
}

} // namespace

double averageLoudness(const Audio& audio) {
    const std::vector<double> powers = windowPowers(audio, 40);
    // The inner mean, gated at 0, covers every window. Windows more than 10 dB below it are then
    // dropped, so pauses do not pull the result down.
    return loudnessOf(meanFrom(powers, meanFrom(powers, 0) / 10));
}

double peakLoudness(const Audio& audio) {
    const std::vector<double> powers = windowPowers(audio, 10);
    return loudnessOf(*std::max_element(powers.begin(), powers.end()));
}

void removeRumble(Audio& audio) {
    Filter left;
    left.tune(30, 0.707);
    Filter right = left;
    for (Sample& sample : audio) {
        sample = {static_cast<float>(left.next(sample.left).high), static_cast<float>(right.next(sample.right).high)};
    }
}

void limit(Audio& audio, float ceiling) {
    constexpr float kAttack = 1.0F / (0.002F * kSampleRate);
    constexpr float kRelease = 1.0F / (0.05F * kSampleRate);
    // A cut is the share taken off: a peak of 2 under a ceiling of 1 needs 0.5, a quiet sample 0.
    std::vector<float> cuts;
    cuts.reserve(audio.size());
    for (const Sample sample : audio)
        cuts.push_back(1 - ceiling / std::max(sample.peak(), ceiling));

    // The second round carries a cut across the seam.
    const auto spread = [](auto begin, auto end, float rate) {
        float cut = 0;
        for (int round = 0; round < 2; ++round) {
            for (auto at = begin; at != end; ++at)
                cut = *at = std::max(*at, cut * (1 - rate) - kNoiseFloor);
        }
    };
    // Forwards, a cut fades out after its peak; backwards, it builds up before it. Spreading only
    // raises cuts, so peaks stay under the ceiling.
    spread(cuts.begin(), cuts.end(), kRelease);
    spread(cuts.rbegin(), cuts.rend(), kAttack);
    for (std::size_t i = 0; i < audio.size(); ++i)
        audio[i] = audio[i] * (1 - cuts[i]);
}

void wrapTail(Audio& audio, std::size_t length) {
    // With a length of 100, sample 250 is added to sample 50. Audio shorter than `length` skips
    // the loop and is padded with silence.
    for (std::size_t i = length; i < audio.size(); ++i)
        audio[i % length] += audio[i];
    audio.resize(length);
}

void trimTail(Audio& audio) {
    const float audible = gainOf(-54);
    while (audio.size() > 1 && audio.back().peak() < audible)
        audio.pop_back();
    const std::size_t fade = std::min(audio.size(), kSliceSamples);
    for (std::size_t i = 0; i < fade; ++i) {
        Sample& sample = audio[audio.size() - 1 - i];
        sample = sample * (static_cast<float>(i) / static_cast<float>(fade));
    }
}

} // namespace dz::bake
