#pragma once

#include "model/Sounds.h"
#include "util/FpsTimer.h"

#include <array>

namespace dz {

// The three punch sounds, which take turns while punches follow each other within a second.
class PunchCombo {
public:
    // The position in the round of the sound that comes next.
    std::size_t count() const { return count_; }

    Sound next() {
        const Sound sound = kSounds[count_];
        count_ = (count_ + 1) % kSounds.size();
        reset_.start(kWindow, [this] { count_ = 0; });
        return sound;
    }
    void update() { reset_.update(); }

private:
    static constexpr std::array kSounds{Sound::Punch1, Sound::Punch2, Sound::Punch3};
    static constexpr double kWindow = 1000;

    std::size_t count_ = 0;
    TimerSlot reset_;
};

} // namespace dz
