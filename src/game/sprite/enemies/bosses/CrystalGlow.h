#pragma once

#include "platform/display/Color.h"

namespace dz {

// The violet of crystal power, which swells and fades once in two seconds.
class CrystalGlow {
public:
    Color color() const { return {0.75 + 0.005 * swell_, 0.45 + 0.002 * swell_, 0.85}; }
    double brightness() const { return 0.4 + 0.002 * swell_; }

    void update() {
        swell_ += step_;
        if (swell_ == 0 || swell_ == kFramesToPeak) step_ = -step_;
    }

private:
    static constexpr int kFramesToPeak = 30;

    int swell_ = 0;
    int step_ = 1;
};

} // namespace dz
