#pragma once

namespace dz {

// The swing of the grapple, in degrees at the anchor: 90 hangs straight down, smaller angles lie to the right, so a
// negative speed goes rightward. It is a toy with fixed rates, not scaled by the level's `dt`.
struct Pendulum {
    static constexpr double kBottom = 90;
    static constexpr double kDefaultMinAngle = 15;
    static constexpr double kDefaultMaxAngle = 165;

    // The sides that the player holds.
    struct Lean {
        bool left = false;
        bool right = false;
    };

    double angle = 0;
    double speed = 0;
    int direction = 1; // 1 while going right; kept at a standstill
    double minAngle = kDefaultMinAngle;
    double maxAngle = kDefaultMaxAngle;

    // Sets off towards `direction`, unless it hangs straight down.
    void startAt(double startAngle);
    // One frame. The limits are lopsided: it bounces off the left one, and stops dead at the right one, answering
    // false.
    bool step(Lean lean);
    // Leaning helps only the way it is already going.
    void pump(Lean lean);

private:
    void followSpeed();
    void settle();
};

} // namespace dz
