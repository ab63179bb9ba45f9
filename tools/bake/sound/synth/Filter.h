#pragma once

#include "synth/Audio.h"

#include <numbers>

namespace dz::bake {

// Added inside feedback loops, so that a dying tail never reaches the tiny numbers that processors are slow at.
constexpr float kNoiseFloor = 1e-15F;

// A two-pole state-variable filter, which stays stable while its frequency sweeps.
class Filter {
public:
    struct Outputs {
        double low;
        double band;
        double high;
    };

    void tune(double hertz, double resonance) {
        slope_ = std::tan(std::numbers::pi * std::min(hertz / kSampleRate, 0.45));
        damping_ = 1 / resonance;
        scale_ = 1 / (1 + slope_ * (slope_ + damping_));
    }

    Outputs next(double input) {
        const double high = (input - (damping_ + slope_) * band_ - low_) * scale_;
        const double band = slope_ * high + band_;
        const double low = slope_ * band + low_;
        band_ = band + slope_ * high + kNoiseFloor;
        low_ = low + slope_ * band;
        return {low, band * damping_, high};
    }

private:
    double slope_ = 0;
    double damping_ = 1;
    double scale_ = 1;
    double band_ = 0;
    double low_ = 0;
};

} // namespace dz::bake
