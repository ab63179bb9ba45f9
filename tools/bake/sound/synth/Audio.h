#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace dz::bake {

constexpr int kSampleRate = 44100;

// One instant of stereo sound; full scale is 1.
struct Sample {
    float left = 0;
    float right = 0;

    Sample& operator+=(Sample other) { return *this = {left + other.left, right + other.right}; }
    Sample operator*(float gain) const { return {left * gain, right * gain}; }
    Sample operator*(Sample gains) const { return {left * gains.left, right * gains.right}; }
    float peak() const { return std::max(std::abs(left), std::abs(right)); }
};

using Audio = std::vector<Sample>;

inline std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

inline float gainOf(double decibels) {
    return static_cast<float>(std::pow(10.0, decibels / 20));
}

// The gains of equal power for a place between -1 (left) and 1 (right).
inline Sample panGains(double pan) {
    return {static_cast<float>(std::sqrt(1 - pan)), static_cast<float>(std::sqrt(1 + pan))};
}

// Adds `from` to `into` from sample `start` on, lengthening `into` if need be.
inline void mixInto(Audio& into, const Audio& from, std::size_t start, Sample gains) {
    if (into.size() < start + from.size()) into.resize(start + from.size());
    for (std::size_t i = 0; i < from.size(); ++i)
        into[start + i] += from[i] * gains;
}

} // namespace dz::bake
