#pragma once

#include "scripts/SceneScript.h"

#include <optional>

namespace dz {

class Bodyguard;
class BrokenRobot;
class Item;
class KidScientist;
class PlayerNPC;

// The opening story. The kid scientist has a captive robot beaten and kicks Kelvo out of the way; the dying robot
// leaves Kelvo his errand. The real hero, hidden, only carries the camera. The scene never completes: it ends in level
// 1-1.
class JunkyardIntro final : public SceneScript {
public:
    JunkyardIntro(Level& owner, ScriptArgs arguments);

private:
    // Kelvo's flight after the kick. He hangs at the top of the first arc until `isHeld` is cleared.
    struct Bounce {
        double baseY = 0;
        double velocity = 0;
        int landings = 0;
        bool hasPeaked = false;
        bool isHeld = false;
    };

    void setStage();
    void begin() override;
    void onFrame() override;
    void onSkip() override;
    void giveUp() override { startLevel(); }

    // In story order.
    void panDown();
    void pace();
    void startText();
    void robotText1();
    void bgText1();
    void punchFromTheRight();
    void punchFromTheLeft();
    void startKSText2();
    void kick();
    void startKSText3();
    void walkOff();
    void bounce();
    void kelvoText1();
    void walkToRobot();
    void afterKelvoBesideRobotText();
    void afterKelvoBesideRobotText3();
    void raiseGear();
    void afterKelvoBesideRobotText5();
    void afterKelvoBesideRobotText6();
    void robotDeath(int flashes = 0);
    void explodeRobot();
    void afterKelvoBesideRobotText7();
    void kelvoWalkOff();
    void startLevel();

    // Plays the sequence through, then goes on.
    void perform(Sprite& actor, std::string_view sequence, Callback then);
    // When the sequence that the actor is playing reaches that frame, or ends. Each is played only once in the story.
    void atFrame(Sprite& actor, int frame, Callback then);
    void atEnd(Sprite& actor, Callback then);
    void hitRobot(int direction, Callback then);
    void tintRobot(bool isRed);
    // By the next update of the tile map, through whatever is in the way.
    void shift(Sprite& actor, double dx, double dy = 0);

    Handle<KidScientist> kid_;
    Handle<Bodyguard> leftGuard_;
    Handle<Bodyguard> rightGuard_;
    Handle<BrokenRobot> robot_;
    Handle<Sprite> gear_;
    Handle<PlayerNPC> kelvo_;
    Handle<Item> parts_;

    double playerLevelPosY_ = 0;
    int kidTurns_ = 0;
    int kidDirection_ = -1;
    bool isKidPacing_ = true;
    bool isKidLeaving_ = false;
    bool areGuardsLeaving_ = false;
    std::optional<Bounce> bounce_;
    bool willFade_ = false;
};

} // namespace dz
