#pragma once

#include "drive/Driver.h"
#include "pilot/Arena.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace dz {
class Level;
}

namespace dz::pilot {

// The keys held during one frame.
using Pad = std::uint8_t;
using Pads = std::vector<Pad>;

inline constexpr Pad kLeft = 1;
inline constexpr Pad kRight = 2;
inline constexpr Pad kUp = 4;
inline constexpr Pad kDown = 8;
inline constexpr Pad kJump = 16;
inline constexpr Pad kPunch = 32;
inline constexpr Pad kItem = 64;

// A game that is played only through its input, all of which is written down as an input file.
class Flight {
public:
    explicit Flight(const drive::DriverOptions& options);

    drive::Driver& driver() { return *driver_; }
    // Null outside a level and between two runs.
    Level* level();
    // The main loop runs and the pad steers the hero.
    bool isInControl();

    // One frame.
    void play(Pad pad);
    // With no key held. A condition that never comes true is a Failure.
    void wait(int frames);
    void playUntil(std::string_view what, FunctionRef<bool()> condition);
    void awaitControl();
    // Two frames each.
    void tap(Vec2 position);
    void pressBack();

    // Whatever `body` plays has not happened once it returns.
    void tryOut(FunctionRef<void()> body);

    void remark(std::string_view text);
    const std::string& recording() const { return recording_; }
    int frame() const { return frame_; }
    Pad held() const { return held_; }

private:
    void key(Key key, KeyPhase phase);
    void step();

    std::unique_ptr<drive::Driver> driver_;
    std::deque<arena::Snapshot> snapshots_; // one for each depth of `tryOut`
    std::size_t depth_ = 0;
    std::string recording_;
    int frame_ = 0;
    Pad held_ = 0;
};

// The keys of a recording, frame by frame, from the remark `from` on. Empty without that remark.
Pads padsOf(std::string_view recording, std::string_view from);

} // namespace dz::pilot
