#pragma once

namespace dz {

class Level;

// The jolt of a boss's crash: three swings about the arena's resting view, each smaller than the last. It ends a little
// off centre, and the next one starts from there.
class CameraShake {
public:
    enum class Axis { X, Y };

    CameraShake(Level& level, Axis axis, double centre) : level_(level), axis_(axis), centre_(centre) {}

    // Does nothing while one runs.
    void start();
    void update();
    bool isRunning() const { return isRunning_; }

private:
    Level& level_;
    Axis axis_;
    double centre_;
    // Where the camera is meant to be. A camera limit may hold it back, but cannot keep the shake from ending.
    double position_ = 0;
    int direction_ = 1;
    int swing_ = 1;
    bool isRunning_ = false;
};

} // namespace dz
