#pragma once

#include "game/ControlTarget.h"
#include "game/sprite/player/PunchCombo.h"
#include "platform/display/AnimatedImage.h"

namespace dz {

class App;

// The little Kelvo on the tutorial's pictured phone. He obeys real controls, but belongs to no level: he runs a short
// way to either side of where he was put, and lands at that height.
class TutorialPlayer final : public AnimatedImage, public ControlTarget {
public:
    // Each is called for every event of its kind, whether or not he acts on it.
    struct Reports {
        Callback onDpadStart;
        Callback onJumpButton;
        Callback onPunchButton;
    };

    TutorialPlayer(Runtime& runtime, App& app, Vec2 home, Reports reports);

    // Until then he ignores left and right. He turns to the right, ready to go.
    void enableMovement();
    // He keeps this pose for good, whatever else he does.
    void celebrate();
    void update();

    void left() override { run(-1); }
    void right() override { run(1); }
    void up(bool horizToo) override;
    void down(bool horizToo) override;
    void stop() override { currentVelX_ = 0; }
    // These two act in every phase of a touch.
    void onJumpButton(ButtonPhase phase) override;
    void onPunchButton(ButtonPhase phase) override;
    void onDpadStart() override { reports_.onDpadStart(); }

private:
    void onDestroy() override;
    void run(int direction);
    void move();
    void updateSequence();
    std::string chooseSequence() const;
    void playFx(Sound sound) const;

    App& app_;
    Vec2 home_;
    Reports reports_;
    PunchCombo combo_;
    double currentVelX_ = 0;
    double currentVelY_ = 0;
    int directionX_ = 0;
    int punchDirection_ = 0;
    bool movementEnabled_ = false;
    bool isGrounded_ = true;
    bool isPunching_ = false;
    bool isCelebrating_ = false;
};

} // namespace dz
