/*
 * Renders a note of a patch by synthesis. playNote strikes every layer as often as its repeat says
 * and mixes the strikes into one stereo buffer. strike works in blocks of 16 samples: it moves the
 * voice's pitch, width and filters to the block's time, reads the envelope, and multiplies the
 * voice's samples by a level that glides to its goal. A Voice carries its phases, filters and
 * random numbers from sample to sample. moveTo must come before the first next, which would
 * otherwise run on a step of 0 and untuned filters.
 */
#include "synth/Voice.h"

#include "synth/Filter.h"

#include <random>

namespace dz::bake {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kSixtyDecibels = 6.908;    // as a natural logarithm
constexpr std::size_t kControlSamples = 16; // curves and envelopes are read once in so many samples

double ratioOf(double semitones) {
    return std::exp2(semitones / 12);
}

double wrap(double phase) {
    return phase >= 1 ? phase - 1 : phase;
}

// What rounds off a jump at phase 0 over the two samples around it, so that it does not alias.
double jumpCorrection(double phase, double step) {
    // A saw falls from 1 to -1 here. The correction is -1 at phase 0 and nears 1 just before it,
    // so both sides meet at 0.
    if (phase < step) return -(1 - phase / step) * (1 - phase / step);
    if (phase > 1 - step) return (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
    return 0;
}

// The same for a corner.
double cornerCorrection(double phase, double step) {
    const double nearness = 1 - std::min(phase, 1 - phase) / step;
    return nearness > 0 ? nearness * nearness * nearness * step * 4 / 3 : 0;
}

double wobbleAt(const Wobble& wobble, double seconds) {
    if (wobble.depth == 0) return 0;
    const double share = seconds < wobble.onset ? seconds / wobble.onset : 1;
    return wobble.depth * share * std::sin(kTurn * wobble.hertz * seconds);
}

double lengthOf(const Envelope& envelope, double held) {
    return envelope.sustain > 0 ? held + envelope.release : envelope.attack + envelope.hold + envelope.decay;
}

double levelAt(const Envelope& envelope, double seconds, double held) {
    const double decaying = std::max(0.0, seconds - envelope.attack - envelope.hold);
    double level = seconds < envelope.attack ? seconds / envelope.attack : 1;
    level *= envelope.sustain + (1 - envelope.sustain) * std::exp(-kSixtyDecibels * decaying / envelope.decay);
    // The release scales whatever level has been reached, so letting go during the attack or decay
    // makes no jump.
    if (envelope.sustain > 0 && seconds > held)
        level *= std::exp(-kSixtyDecibels * (seconds - held) / envelope.release);
    return level;
}

// The signal path of one strike of a layer, up to its envelope.
class Voice {
public:
    Voice(const Layer& layer, double noteHertz, double transposition, unsigned seed)
        : layer_(layer), noteHertz_(noteHertz), transposition_(transposition), random_(seed) {
        // The first numbers from small neighbouring seeds are nearly alike: seed 1 begins with
        // 48271 out of some two thousand million, a noise value close to -1.
        random_.discard(4);
    }

    void moveTo(double seconds) {
        const double hertz = (layer_.hertz ? layer_.hertz->at(seconds) : noteHertz_) * layer_.ratio.at(seconds);
        // Staying below half a turn per sample keeps the pitch under half the sample rate and lets
        // wrap take off a single turn.
        step_ = std::min(hertz * transposition_ * ratioOf(wobbleAt(layer_.vibrato, seconds)) / kSampleRate, 0.49);
        width_ = std::min(layer_.width.at(seconds), 0.95);
        fmDepth_ = layer_.fmDepth.at(seconds);
        // The filters follow the transposition of a repeat, but not the note's pitch or the
        // vibrato.
        if (layer_.lowpass) lowpass_.tune(layer_.lowpass->at(seconds) * transposition_, layer_.resonance);
        if (layer_.bandpass) bandpass_.tune(layer_.bandpass->at(seconds) * transposition_, layer_.resonance);
        if (layer_.highpass) highpass_.tune(layer_.highpass->at(seconds) * transposition_, 0.707);
    }

    double next() {
        double value = oscillate();
        phase_ = wrap(phase_ + step_);
        if (layer_.drive > 0) value = std::tanh(value * layer_.drive);
        if (layer_.lowpass) value = lowpass_.next(value).low;
        if (layer_.bandpass) value = bandpass_.next(value).band;
        if (layer_.highpass) value = highpass_.next(value).high;
        return value;
    }

private:
    double oscillate() {
        switch (layer_.wave) {
        case Wave::Sine: return std::sin(kTurn * phase_ + modulation());
        case Wave::Triangle:
            return 1 - 4 * std::abs(phase_ - 0.5) + cornerCorrection(phase_, step_) -
                   cornerCorrection(wrap(phase_ + 0.5), step_);
        case Wave::Saw: return saw(phase_);
        // Two saws a width apart leave a pulse that averages 0: at width 0.25 it is -0.5 for three
        // quarters of a turn and 1.5 for the rest.
        case Wave::Pulse: return saw(phase_) - saw(wrap(phase_ + width_));
        case Wave::Noise: return noise();
        case Wave::Grit: return phase_ < step_ ? grain_ = noise() : grain_;
        }
        return 0;
    }

    double modulation() {
        if (layer_.fmRatio == 0) return 0;
        fmPhase_ += step_ * layer_.fmRatio;
        return fmDepth_ * std::sin(kTurn * fmPhase_);
    }

    double saw(double phase) const { return 2 * phase - 1 - jumpCorrection(phase, step_); }
    double noise() { return 2 * static_cast<double>(random_()) / std::minstd_rand::max() - 1; }

    const Layer& layer_;
    double noteHertz_;
    double transposition_;
    std::minstd_rand random_;
    Filter lowpass_;
    Filter bandpass_;
    Filter highpass_;
    double phase_ = 0;
    double step_ = 0;
    double width_ = 0;
    double fmPhase_ = 0;
    double fmDepth_ = 0;
    double grain_ = 0;
};

Audio strike(const Layer& layer, Voice voice, double held) {
    // 0.302 s is 13318 samples, or 832 full blocks; the one added covers the rest and is where the
    // level falls to 0.
    const std::size_t blocks = samplesIn(lengthOf(layer.envelope, held)) / kControlSamples + 1;
    Audio audio;
    audio.reserve(blocks * kControlSamples);
    double level = 0;
    for (std::size_t block = 1; block <= blocks; ++block) {
        const double seconds = static_cast<double>(block * kControlSamples) / kSampleRate;
        // Dividing by the highest swing means that tremolo only lowers the level: a depth of 0.5
        // moves it between a third and 1.
        const double tremolo = (1 + wobbleAt(layer.tremolo, seconds)) / (1 + layer.tremolo.depth);
        const double goal = block == blocks ? 0 : levelAt(layer.envelope, seconds, held) * tremolo;
        const double rise = (goal - level) / kControlSamples;
        voice.moveTo(seconds);
        for (std::size_t i = 0; i < kControlSamples; ++i) {
            level += rise;
            const auto value = static_cast<float>(voice.next() * level);
            audio.push_back({value, value});
        }
    }
    return audio;
}

} // namespace

Audio playNote(const Patch& patch, int pitch, double seconds) {
    const double hertz = 440 * ratioOf(pitch - 69);
    Audio note;
    // Counting up per strike gives each its own noise, while the same note still comes out the
    // same every time.
    unsigned seed = 0;
    for (const Layer& layer : patch) {
        const Repeat& repeat = layer.repeat;
        for (int i = 0; i < repeat.count; ++i) {
            const Voice voice(layer, hertz, ratioOf(i * repeat.semitones), ++seed);
            mixInto(note, strike(layer, voice, seconds), samplesIn(layer.start + i * repeat.seconds),
                    panGains(layer.pan) * gainOf(layer.decibels + i * repeat.decibels));
        }
    }
    return note;
}

} // namespace dz::bake
